/*
 * Provides the book-template list and the browser widget that contains it. The list shows the
 * controller's model and selection, and its double clicks, info clicks and open requests go to the
 * controller. When the controller asks for a template's pages, its signal goes straight to the
 * browser.
 */
#include "KXTabFactoryTemplatesBookTemplates.h"

#include "KXBookTemplatesWidget.h"
#include "KXContentCommon.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleListModelAbstract.h"
#include "KXDesignStyleListModelDelegate.h"
#include "KXDesignStyleListView.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXThematicCategoryComboBox.h"

namespace {
using KXContentCommon::DESIGN_STYLE_ITEM_MARGINS;
}

KXTabFactoryTemplatesBookTemplates::KXTabFactoryTemplatesBookTemplates()
    : KXContentTabFactory(KXContentControllerRegistry::instance()->bookTemplatesSelectionController())
{
}

KXDesignStyleListView* KXTabFactoryTemplatesBookTemplates::createListView(QWidget* parent) const
{
    // The abstract base is enough here, since everything used on the controller is declared there
    // or above it.
    auto* pane = static_cast<KXDesignStyleSelectionControllerAbstract*>(controller());
    auto* view = new KXDesignStyleListView(parent);
    view->setObjectName(QStringLiteral("bookTemplatesListView"));
    view->setProperty("cssstyle", QStringLiteral("DesignStyleList"));
    view->setModel(pane->listModel());
    // Set after the model, because setModel would otherwise put a new selection model in place of
    // the controller's.
    view->setSelectionModel(pane->selectionModel());
    view->setItemMargins(DESIGN_STYLE_ITEM_MARGINS);
    // The view is the delegate's parent and so deletes it; setItemDelegate alone would not pass
    // ownership.
    view->setItemDelegate(
        new KXDesignStyleListModelDelegate(true, KXDesignStyleListModelDelegate::BookTemplates, DESIGN_STYLE_ITEM_MARGINS, view));
    QObject::connect(pane, &KXContentController::preferedIconSizeChanged, view, &KXContentListView::setNormalIconSize);
    QObject::connect(view, &QAbstractItemView::doubleClicked, pane, &KXContentController::activateItem);
    QObject::connect(view, &KXDesignStyleListView::infoItemClicked, pane, &KXContentController::onActivateInfoItem);
    QObject::connect(view, &KXDesignStyleListView::openContent, pane,
                     &KXDesignStyleSelectionControllerAbstract::onOpenContent);
    addContextMenuActions(view, 52);
    pane->connectLastListElementPositionListener(view);
    return view;
}

QWidget* KXTabFactoryTemplatesBookTemplates::createWidgetInternal(QWidget* parent) const
{
    // The browser receives this factory so that it can have its lists built here; no layout is
    // made in this method.
    auto* browser = new KXBookTemplatesWidget(parent, *this);
    QObject::connect(static_cast<KXDesignStyleSelectionControllerAbstract*>(controller()),
                     &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages, browser,
                     &KXBookTemplatesWidget::showBookTemplatePages);
    return browser;
}
