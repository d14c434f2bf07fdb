/*
 * Assembles the backgrounds tab from the shared template parts and adds a colour picker. The
 * picker and the backgrounds controller are connected both ways: a chosen configuration goes to
 * the controller, and the controller sends back configuration changes and whether colours may be
 * chosen.
 */
#include "KXTabFactoryTemplatesBackgrounds.h"

#include "KXColorSelectionWidget.h"
#include "KXContentControllerRegistry.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesBackgrounds::KXTabFactoryTemplatesBackgrounds()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->backgroundSelectionController())
{
}

KXColorSelectionWidget* KXTabFactoryTemplatesBackgrounds::createColorSelectionWidget(QWidget* parent) const
{
    // The unchecked cast relies on the constructor, which passes the registry's background
    // controller.
    auto* backgrounds = static_cast<KXTemplateSelectionControllerBackgrounds*>(controller());
    auto* colors = new KXColorSelectionWidget(parent);
    QObject::connect(colors, &KXColorSelectionWidget::configSelected, backgrounds,
                     &KXTemplateSelectionControllerBackgrounds::setColorConfig);
    QObject::connect(backgrounds, &KXTemplateSelectionControllerBackgrounds::enableColorSelection, colors,
                     &KXColorSelectionWidget::enableColorSelection);
    // The direct connection runs setConfig during the emission, so the picker is up to date when
    // the controller's emit returns.
    QObject::connect(backgrounds, &KXTemplateSelectionControllerBackgrounds::colorConfigChanged, colors,
                     &KXColorSelectionWidget::setConfig, Qt::DirectConnection);
    // Shown while the multi-colour category alone is chosen.
    colors->setVisible(backgrounds->selectedCategories().isOnlyMultiColor());
    return colors;
}

QWidget* KXTabFactoryTemplatesBackgrounds::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(391), true, true));
    layout->addWidget(createSpotColorComboBox(page));
    layout->addWidget(createColorSelectionWidget(page));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewBackgrounds"));
    // The view then measures one item and applies that size to the rest, so the items must not
    // differ in size.
    view->setUniformItemSizes(true);
    // The same action group goes to createTools below, which keeps context menu and tool row
    // alike.
    addContextMenuActions(view, 12);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 12));
    return page;
}
