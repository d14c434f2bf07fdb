#include "KXTabFactoryTemplatesDesignStyles.h"

#include "KXContentControllerRegistry.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionWidget.h"
#include "KXThematicCategoryComboBox.h"

#include <QVBoxLayout>

KXTabFactoryTemplatesDesignStyles::KXTabFactoryTemplatesDesignStyles()
    : KXContentTabFactory(KXContentControllerRegistry::instance()->designStyleSelectionController())
{
}

KXDesignStyleSelectionWidget* KXTabFactoryTemplatesDesignStyles::createListView(QWidget* parent) const
{
    auto* view = new KXDesignStyleSelectionWidget(parent);
    view->setObjectName(QStringLiteral("designStylesListView"));
    view->setProperty("cssstyle", QStringLiteral("DesignStyleList"));
    return view;
}

QWidget* KXTabFactoryTemplatesDesignStyles::createWidgetInternal(QWidget* parent) const
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(135), true, true));
    KXDesignStyleSelectionWidget* view = createListView(page);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 15, KXIntRange(1, 3), 1));
    return page;
}
