#include "KXOnlineHelpController.h"

#include "KXBrowserDialog.h"
#include "KXDialogBase.h"
#include "KXLogger.h"
#include "KXOrderingDetails.h"
#include "KXPriceListDialogController.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>

namespace {
const char* const HELP_BUTTON_ROW_TEXT = "buttonRowText";
}

KXOnlineHelpController::KXOnlineHelpController()
{
    myFocusTimer.setSingleShot(true);
    connect(&myFocusTimer, &QTimer::timeout, this, &KXOnlineHelpController::catchFocus);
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
        myDialog->hide();
        logDialogClose();
    } else {
        createDialog();
        myElapsed.start();
    }
    KXLogger::instance()->legacyLog(openCode);
    myCloseCode = closeCode;
    myDialog->setWindowTitle(title);
    myDialog->show();
    myDialog->setUrl(url);
    myDialog->setAdjustSizeEnabled(true);
    if (auto* hint = myDialog->findChild<QLabel*>(QLatin1String(HELP_BUTTON_ROW_TEXT))) {
        const bool pointOfSale = KXOrderingDetails::instance()->canPointOfSale();
        hint->setText(QStringLiteral("<small><center>%1</center></small>")
                          .arg(KXDialogBase::priceListHint(pointOfSale, QString(), QString())));
    }
}

void KXOnlineHelpController::createDialog()
{
    myDialog = new KXBrowserDialog(nullptr, false, false);
    myDialog->setObjectName(QStringLiteral("KXOnlineHelpDialog"));
    myDialog->setWindowTitle(tr("Videohilfe"));
    myDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The price hint under the page, whose link opens the price list.
    auto* hint = new QLabel(myDialog);
    hint->setObjectName(QLatin1String(HELP_BUTTON_ROW_TEXT));
    hint->setTextFormat(Qt::RichText);
    if (myDialog->layout())
        myDialog->layout()->addWidget(hint);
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
    myDialog = nullptr;
    logDialogClose();
}

void KXOnlineHelpController::catchFocus()
{
    if (!myDialog)
        return;
    QApplication::setActiveWindow(myDialog);
    myDialog->raise();
    myDialog->setFocus(Qt::ActiveWindowFocusReason);
}

void KXOnlineHelpController::handleLinkActivated(const QString& link)
{
    if (link.startsWith(QLatin1String("pricelist")))
        emit showPriceList();
}
