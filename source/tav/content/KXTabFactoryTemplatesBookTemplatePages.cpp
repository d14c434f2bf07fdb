/*
 * Builds the single-column list of double pages and a tool row beneath it. The model and the
 * selection belong to the controller's side, so the view only displays them and reports double
 * clicks back.
 */
#include "KXTabFactoryTemplatesBookTemplatePages.h"

#include "KXBookTemplateListModel.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXContentCommon.h"
#include "KXContentControllerRegistry.h"
#include "KXContentListView.h"
#include "KXDesignStyleListModelDelegate.h"

#include <QVBoxLayout>

namespace {
using KXContentCommon::DESIGN_STYLE_ITEM_MARGINS;
}

KXTabFactoryTemplatesBookTemplatePages::KXTabFactoryTemplatesBookTemplatePages()
    : KXContentTabFactory(KXContentControllerRegistry::instance()->bookTemplatePagesSelectionController())
{
}

KXContentListView* KXTabFactoryTemplatesBookTemplatePages::createListView(QWidget* parent) const
{
    // The unchecked cast holds because the constructor passes the registry's controller for book
    // template pages.
    auto* pane = static_cast<KXBookTemplatePagesSelectionController*>(controller());
    auto* view = new KXContentListView(parent);
    view->setObjectName(QStringLiteral("bookTemplatePagesListView"));
    view->setProperty("cssstyle", QStringLiteral("DesignStyleList"));
    view->setModel(pane->listModel());
    // Has to follow setModel, which installs a fresh selection model of its own and would replace
    // the controller's.
    view->setSelectionModel(pane->selectionModel());
    view->setItemMargins(DESIGN_STYLE_ITEM_MARGINS);
    // The view does not take ownership through setItemDelegate, so it is passed as the parent to
    // delete the delegate. View and delegate get the same margins.
    auto* delegate =
        new KXDesignStyleListModelDelegate(true, KXDesignStyleListModelDelegate::BookTemplatePages, DESIGN_STYLE_ITEM_MARGINS, view);
    view->setItemDelegate(delegate);
    view->setGridColumns(1);
    // Lets the delegate have a single item repainted by naming its index. The overload must be
    // picked explicitly because update also exists without arguments.
    QObject::connect(delegate, &KXDesignStyleListModelDelegate::updateItem, view,
                     qOverload<const QModelIndex&>(&QAbstractItemView::update));
    QObject::connect(pane, &KXContentController::preferedIconSizeChanged, view, &KXContentListView::setNormalIconSize);
    QObject::connect(view, &QAbstractItemView::doubleClicked, pane,
                     &KXBookTemplatePagesSelectionController::onBookTemplatePageDoubleClick);
    addContextMenuActions(view, 53);
    return view;
}

QWidget* KXTabFactoryTemplatesBookTemplatePages::createWidgetInternal(QWidget* parent) const
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    KXContentListView* view = createListView(page);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 53, KXIntRange(1, 3), 1));
    return page;
}
