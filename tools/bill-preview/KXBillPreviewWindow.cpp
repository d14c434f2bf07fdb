/*
 * Builds three tabs from one payment status: the order summary as a live widget in a scroll area,
 * the short summary and the confirmation as HTML in text browsers. All pages are rendered once, in
 * the constructor, so later changes to the cart do not reach the HTML tabs.
 */
#include "KXBillPreviewWindow.h"

#include "KXBillPreviewConfirmation.h"
#include "KXOrderRendererOrderSummary.h"
#include "KXOrderRendererShortOrderSummary.h"

#include <QFrame>
#include <QScrollArea>
#include <QShortcut>
#include <QTextBrowser>

KXBillPreviewWindow::KXBillPreviewWindow(const KXAPMStatus& status, QWidget* parent) : QTabWidget(parent)
{
    setWindowTitle(QStringLiteral("bill-preview"));
    addTab(orderSummaryPage(status), orderSummaryTitle());
    addTab(htmlPage(KXOrderRendererShortOrderSummary().render(status)), shortSummaryTitle());
    // Rendering this page changes the cart for a moment and restores it before returning, so the
    // tabs built earlier must not depend on that state.
    addTab(htmlPage(KXBillPreviewConfirmation().render(status)), confirmationTitle());
    // As in the program itself, Ctrl+Q ends it.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

QWidget* KXBillPreviewWindow::orderSummaryPage(const KXAPMStatus& status)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(KXOrderRendererOrderSummary().render(scroll, nullptr, status));
    return scroll;
}

QWidget* KXBillPreviewWindow::htmlPage(const QString& html)
{
    auto* browser = new QTextBrowser(this);
    // The pages' links lead to the shop and the payment form: not from here.
    browser->setOpenLinks(false);
    browser->setHtml(html);
    return browser;
}
