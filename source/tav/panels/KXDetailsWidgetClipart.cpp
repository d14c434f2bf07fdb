/*
 * Builds a details page with two entries: a configuration widget for the selection and a tool box
 * with the actions 516 and 523. The configuration widget gets each selection change straight from
 * the dock manager, so the page itself passes nothing on.
 */
#include "KXDetailsWidgetClipart.h"

#include "KXClipartConfigurationWidget.h"
#include "KXDetailsDockWidgetManager.h"

#include <QVBoxLayout>

KXDetailsWidgetClipart::KXDetailsWidgetClipart(QWidget* parent) : KXDetailsWidgetMaskableArea(parent)
{
    addColorization();
    addFindClipart();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetClipart"));
}

void KXDetailsWidgetClipart::addColorization()
{
    QWidget* content = createItem(KXDisclosureClipartColors, true);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addWidget(createConfigurationWidget(content));
}

KXClipartConfigurationWidget* KXDetailsWidgetClipart::createConfigurationWidget(QWidget* parent)
{
    myConfiguration = new KXClipartConfigurationWidget(parent);
    // The widget itself is the receiver, so Qt ends this connection when the widget is destroyed.
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged,
            myConfiguration, &KXClipartConfigurationWidget::editorSelectionChanged);
    return myConfiguration;
}

void KXDetailsWidgetClipart::addFindClipart()
{
    createDisclosureToolBox(KXDisclosureFindClipart, {{516, 523}}, false);
}
