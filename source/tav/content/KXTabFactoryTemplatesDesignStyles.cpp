/*
 * Builds a tab page that holds, from top to bottom, a thematic category box, a single-column list
 * of design styles and a row of tools. The list gets its model and its selection model from the
 * controller that the constructor hands to the base class, so view and controller share one
 * selection. Icon sizes travel from the controller to the view, while double clicks, info clicks
 * and open requests travel back.
 */
#include "KXTabFactoryTemplatesDesignStyles.h"

#include "KXContentCommon.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleListModelAbstract.h"
#include "KXDesignStyleListModelDelegate.h"
#include "KXDesignStyleListView.h"
#include "KXDesignStyleSelectionController.h"
#include "KXThematicCategoryComboBox.h"

#include <QVBoxLayout>

namespace {
using KXContentCommon::DESIGN_STYLE_ITEM_MARGINS;
}

KXTabFactoryTemplatesDesignStyles::KXTabFactoryTemplatesDesignStyles()
    : KXContentTabFactory(KXContentControllerRegistry::instance()->designStyleSelectionController())
{
}

KXDesignStyleListView* KXTabFactoryTemplatesDesignStyles::createListView(QWidget* parent) const
{
    // The cast is unchecked and relies on the constructor having passed the design style selection
    // controller to the base class.
    auto* pane = static_cast<KXDesignStyleSelectionControllerAbstract*>(controller());
    auto* view = new KXDesignStyleListView(parent);
    view->setObjectName(QStringLiteral("designStylesListView"));
    view->setProperty("cssstyle", QStringLiteral("DesignStyleList"));
    view->setModel(pane->listModel());
    // Has to follow setModel, because Qt installs a fresh selection model there and would drop the
    // shared one.
    view->setSelectionModel(pane->selectionModel());
    view->setItemMargins(DESIGN_STYLE_ITEM_MARGINS);
    view->setItemDelegate(
        new KXDesignStyleListModelDelegate(true, KXDesignStyleListModelDelegate::DesignStyles, DESIGN_STYLE_ITEM_MARGINS, view));
    view->setGridColumns(1);
    QObject::connect(pane, &KXContentController::preferedIconSizeChanged, view, &KXContentListView::setNormalIconSize);
    QObject::connect(view, &QAbstractItemView::doubleClicked, pane, &KXContentController::activateItem);
    QObject::connect(view, &KXDesignStyleListView::infoItemClicked, pane, &KXContentController::onActivateInfoItem);
    // Ends in the same slot as a double click, so both ways of opening a style behave alike.
    QObject::connect(view, &KXDesignStyleListView::openContent, pane, &KXContentController::activateItem);
    addContextMenuActions(view, 15);
    pane->connectLastListElementPositionListener(view);
    return view;
}

QWidget* KXTabFactoryTemplatesDesignStyles::createWidgetInternal(QWidget* parent) const
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(135), true, true));
    KXDesignStyleListView* view = createListView(page);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 15, KXIntRange(1, 3), 1));
    return page;
}
