/*
 * Runs one browser dialog for all kinds of help. The public show slots differ only in title and
 * log codes and meet in showHelp, which creates the dialog or reuses the open one. Closing deletes
 * the dialog, and dialogDestroyed then clears myDialog, so the next request builds a new one.
 * Links from the page and from the price hint below it both end in handleLinkActivated.
 */
#include "KXOnlineHelpController.h"

#include "KXBrowserDialog.h"
#include "KXDialogBase.h"
#include "KXHelpSystem.h"
#include "KXLogger.h"
#include "KXOnlineHelpConfig.h"
#include "KXOrderingDetails.h"
#include "KXPriceListDialogController.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

namespace {
const char* const HELP_BUTTON_ROW_TEXT = "buttonRowText";
const char* const SHIPPING_COSTS_LINK = "shippingcosts";
}

QUrl KXOnlineHelpController::shippingCostsUrl()
{
    return KXOnlineHelpConfig::instance()->copsContentUrl(QStringLiteral("versandkosten"));
}

KXOnlineHelpController::KXOnlineHelpController()
{
    myFocusTimer.setSingleShot(true);
    connect(&myFocusTimer, &QTimer::timeout, this, &KXOnlineHelpController::catchFocus);
    // Goes through the signal, so handleLinkActivated only emits and the price list controller
    // does the showing.
    connect(this, &KXOnlineHelpController::showPriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
}

void KXOnlineHelpController::showVideoHelp(const QUrl& url)
{
    showHelp(url, tr("Videohilfe"), QStringLiteral("VTDO"), QStringLiteral("VTDC"));
}

void KXOnlineHelpController::showProductHelp(const QUrl& url)
{
    showHelp(url, tr("Produktdetails"), QStringLiteral("PHDO"), QStringLiteral("PHDC"));
}

void KXOnlineHelpController::showExternalUrl(const QUrl& url)
{
    showHelp(url, tr("EXTERNAL URL"), QStringLiteral("SURLDO"), QStringLiteral("SURLDC"));
}

void KXOnlineHelpController::showHelp(const QUrl& url, const QString& title, const QString& openCode,
                                      const QString& closeCode)
{
    if (myDialog) {
        // Hidden, not closed: closing would delete the dialog that is about to be used again.
        myDialog->hide();
        // Must run before myCloseCode is replaced below, since it logs the end of the previous
        // page under that page's code.
        logDialogClose();
    } else {
        createDialog();
        // Started only with a new dialog. If the page is switched after 5 seconds and the dialog
        // closed after 12, the log gets T=5000 and then T=12000.
        myElapsed.start();
    }
    KXLogger::instance()->legacyLog(openCode);
    myCloseCode = closeCode;
    myDialog->setWindowTitle(title);
    myDialog->show();
    myDialog->setUrl(url);
    myDialog->setAdjustSizeEnabled(true);
    // Found by its object name, since createDialog keeps no pointer to the label. The text is set
    // on every call, because the point of sale setting or the address may have changed since the
    // last one.
    if (auto* hint = myDialog->findChild<QLabel*>(QLatin1String(HELP_BUTTON_ROW_TEXT))) {
        const bool pointOfSale = KXOrderingDetails::instance()->canPointOfSale();
        // "zzgl. Versandkosten" leads to the shipping costs, where the
        // price list would leave the user to find them.
        const QUrl shippingCosts = shippingCostsUrl();
        // The link to the shipping costs needs a usable address and no point of sale; in all other
        // cases the general price hint is shown.
        const QString text = pointOfSale || !shippingCosts.isValid() || shippingCosts.isEmpty()
            ? KXDialogBase::priceListHint(pointOfSale, QString(), QString())
            : tr("Alle Preise inkl. MwSt., zzgl. %1")
                  .arg(QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(SHIPPING_COSTS_LINK), tr("Versandkosten")));
        hint->setText(QStringLiteral("<small><center>%1</center></small>").arg(text));
    }
}

void KXOnlineHelpController::createDialog()
{
    // With "Schließen", as the help window: a window without it leaves
    // only its title bar to close it.
    myDialog = new KXBrowserDialog(nullptr, true, false);
    myDialog->setObjectName(QStringLiteral("KXOnlineHelpDialog"));
    myDialog->setWindowTitle(tr("Videohilfe"));
    // Leads to destroyed when the user closes the window, and so to dialogDestroyed; without it
    // myDialog would stay set and the closing would not be logged.
    myDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The price hint under the page, whose link opens the price list.
    auto* hint = new QLabel(myDialog);
    hint->setObjectName(QLatin1String(HELP_BUTTON_ROW_TEXT));
    hint->setTextFormat(Qt::RichText);
    // Above the row of "Schließen".
    if (auto* layout = qobject_cast<QBoxLayout*>(myDialog->layout()))
        layout->insertWidget(layout->count() - 1, hint);
    connect(hint, &QLabel::linkActivated, this, &KXOnlineHelpController::handleLinkActivated);
    connect(myDialog, &QObject::destroyed, this, &KXOnlineHelpController::dialogDestroyed);
    connect(myDialog, &KXBrowserDialog::linkActivated, this, &KXOnlineHelpController::handleLinkActivated);
}

void KXOnlineHelpController::logDialogClose()
{
    KXLogger::instance()->legacyLog(QStringLiteral("%1: T=%2").arg(myCloseCode).arg(myElapsed.elapsed()));
}

void KXOnlineHelpController::dialogDestroyed()
{
    // The dialog is already being destroyed, so the pointer is only dropped, never used. The log
    // line needs just myCloseCode and myElapsed, which belong to this controller.
    myDialog = nullptr;
    logDialogClose();
}

void KXOnlineHelpController::catchFocus()
{
    // The dialog may have been closed before the timer fires.
    if (!myDialog)
        return;
    QApplication::setActiveWindow(myDialog);
    myDialog->raise();
    myDialog->setFocus(Qt::ActiveWindowFocusReason);
}

void KXOnlineHelpController::handleLinkActivated(const QString& link)
{
    // The hint's link carries this word instead of an address; the real one is fetched only now.
    // Links that match neither case are ignored.
    if (link == QLatin1String(SHIPPING_COSTS_LINK))
        KXHelpSystem::instance()->showInDialog(shippingCostsUrl());
    else if (link.startsWith(QLatin1String("pricelist")))
        emit showPriceList();
}
