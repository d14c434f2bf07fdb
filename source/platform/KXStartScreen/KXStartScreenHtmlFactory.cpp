/*
 * Builds the text browser for the start page and connects it to the one shared controller, which
 * acts on its links and holds a single browser pointer, so a later call replaces the earlier one.
 */
#include "KXStartScreenHtmlFactory.h"

#include "KXStartScreenHtmlController.h"

#include <QTextBrowser>

QWidget* KXStartScreenHtmlFactory::createStartScreenWidget(QWidget* parent)
{
    KXStartScreenHtmlController* controller = KXStartScreenHtmlController::instance();
    auto* browser = new QTextBrowser(parent);
    browser->setObjectName(QStringLiteral("HtmlStartScreen"));
    // Otherwise the browser would try to load a clicked action link as a document itself;
    // anchorClicked is still emitted.
    browser->setOpenLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    QObject::connect(browser, &QTextBrowser::anchorClicked, controller, &KXStartScreenHtmlController::startAction);
    controller->setBrowser(browser);
    controller->refreshWidget();
    return browser;
}

KXStartScreenControllerAbstract* KXStartScreenHtmlFactory::startScreenController()
{
    return KXStartScreenHtmlController::instance();
}
