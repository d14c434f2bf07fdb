/*
 * Leads through the upload of an order to the cloud store on a stack of five pages. The pages do
 * not switch the stack themselves: they emit goto signals, the slots here answer them, and
 * showPage() sets both the page and the state of the Back button. atShow() starts a login attempt
 * whose callback picks the upload page or the intro, and meanwhile strips the wizard of its usual
 * controls. The Back button is taken over from the wizard at the first showing, so it may still be
 * null when a page changes.
 */
#include "KXOrderWizardScreenUploadToPicVaults.h"

#include "KXCloudServiceConfig.h"
#include "KXIconRegistry.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXOrderWizard.h"
#include "KXPicVaultDatabase.h"
#include "KXUploadOrderToPicVaultsIntroWidget.h"
#include "KXUploadOrderToPicVaultsLoginWidget.h"
#include "KXUploadOrderToPicVaultsPageStack.h"
#include "KXUploadOrderToPicVaultsRegistrationWidget.h"
#include "KXUploadOrderToPicVaultsUploadDoneWidget.h"
#include "KXUploadOrderToPicVaultsUploadWidget.h"
#include "KXXTCISession.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

KXOrderWizardScreenUploadToPicVaults::KXOrderWizardScreenUploadToPicVaults(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::UPLOAD_TO_PIC_VAULTS)
{
    auto* page = new QWidget(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenUploadToPicVaults"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenUploadToPicVaults"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    // The stack scrolls inside the page, while the teaser lies in the same grid cell and, being
    // created later, is drawn above it.
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    myPageStack = new KXUploadOrderToPicVaultsPageStack(scroll);
    myIntro = new KXUploadOrderToPicVaultsIntroWidget(myPageStack);
    myLogin = new KXUploadOrderToPicVaultsLoginWidget(myPageStack);
    myRegistration = new KXUploadOrderToPicVaultsRegistrationWidget(myPageStack);
    myUpload = new KXUploadOrderToPicVaultsUploadWidget(myPageStack);
    myUploadDone = new KXUploadOrderToPicVaultsUploadDoneWidget(myPageStack);
    myPageStack->addWidget(myIntro);
    myPageStack->addWidget(myLogin);
    myPageStack->addWidget(myRegistration);
    myPageStack->addWidget(myUpload);
    myPageStack->addWidget(myUploadDone);
    myPageStack->setCurrentWidget(myIntro);
    scroll->setWidget(myPageStack);
    grid->addWidget(scroll, 0, 0);
    grid->addWidget(createBRIXPICVAULTSTeaser(page), 0, 0, Qt::AlignTop | Qt::AlignHCenter);

    // The page flow is laid down here: intro to login or registration, registration to login or
    // upload, login to upload, and upload to done or back to the intro.
    connect(myIntro, &KXUploadOrderToPicVaultsIntroWidget::gotoLogin, this, &KXOrderWizardScreenUploadToPicVaults::gotoLogin);
    connect(myIntro, &KXUploadOrderToPicVaultsIntroWidget::gotoRegistration, this,
            &KXOrderWizardScreenUploadToPicVaults::gotoRegistration);
    connect(myLogin, &KXUploadOrderToPicVaultsLoginWidget::gotoUpload, this, &KXOrderWizardScreenUploadToPicVaults::gotoUpload);
    connect(myRegistration, &KXUploadOrderToPicVaultsRegistrationWidget::gotoLogin, this,
            &KXOrderWizardScreenUploadToPicVaults::gotoLogin);
    connect(myRegistration, &KXUploadOrderToPicVaultsRegistrationWidget::gotoUpload, this,
            &KXOrderWizardScreenUploadToPicVaults::gotoUpload);
    connect(myUpload, &KXUploadOrderToPicVaultsUploadWidget::gotoIntro, this, &KXOrderWizardScreenUploadToPicVaults::gotoIntro);
    connect(myUpload, &KXUploadOrderToPicVaultsUploadWidget::gotoUploadDone, this,
            &KXOrderWizardScreenUploadToPicVaults::gotoUploadDone);

    // Without a wizard the pages still work among themselves; only the links to the wizard are
    // left out.
    if (wizard) {
        connect(myRegistration, &KXUploadOrderToPicVaultsRegistrationWidget::showPrivacyStatement, wizard,
                &KXOrderWizard::showPrivacyStatement);
        connect(this, &KXOrderWizardScreenUploadToPicVaults::configureForPicVaultsUpload, wizard,
                &KXOrderWizard::configureForPicVaultsUpload);
        connect(this, &KXOrderWizardScreenUploadToPicVaults::setStatusBarVisible, wizard,
                &KXOrderWizard::statusBarVisibilityChanged);
    }
    setWidget(page);
    // The order is placed: its short overview would only take room from
    // the upload's pages.
    if (wizard)
        wizard->setSummaryBarVisible(page, false);
    // The Back button is dressed when this screen shows: earlier screens keep theirs.
    if (wizard) {
        // Tied to accepted, so the project manager is told when the dialog is confirmed but not
        // when it is rejected.
        connect(wizard, &QDialog::accepted, KXModelLoadController::onlineProjectManager(),
                &KXOnlineProjectManager::onOrderWizardClosed);
    }
}

QWidget* KXOrderWizardScreenUploadToPicVaults::createBRIXPICVAULTSTeaser(QWidget* parent)
{
    auto* teaser = new QLabel(parent);
    teaser->setStyleSheet(QStringLiteral("margin-right:40px;"));
    teaser->setProperty("cssstyle", QStringLiteral("cmp_upload_teaser"));
    KXIconRegistry::setPixmap(teaser, QStringLiteral("cmp_keyvis_logo_small"), 'a');
    return teaser;
}

// The service configuration alone decides; neither the order nor the login state is looked at.
bool KXOrderWizardScreenUploadToPicVaults::appropriate()
{
    return KXCloudServiceConfig::instance()->postOrderUploadToBrixPicVaultsAllowed();
}

bool KXOrderWizardScreenUploadToPicVaults::accept()
{
    logThis(QStringLiteral("UPLOADTOPICVAULTS ACCEPT"));
    return true;
}

void KXOrderWizardScreenUploadToPicVaults::cancel()
{
    logThis(QStringLiteral("UPLOADTOPICVAULTS CANCEL"));
    KXOrderWizardScreen::cancel();
}

bool KXOrderWizardScreenUploadToPicVaults::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenUploadToPicVaults"));
    logThis(QStringLiteral("UPLOADTOPICVAULTS START"));
    // Both forms are prepared before the login attempt, whichever page it leads to.
    myLogin->atShow();
    myRegistration->atShow();

    // The saved login's password comes from the keychain, which may take a
    // while to answer: the page follows when it did.
    KXPicVaultDatabase* database = KXPicVaultDatabase::instance();
    database->tryLoginWithKnownCredentials(this, [this, database](bool loggedIn) {
        // The session login is tried only if the saved one failed, and isLoggedIn() has the last
        // word on both. A failed saved login followed by a good session login leads to the upload
        // page; if the database still reports no login, the intro comes up.
        if ((loggedIn || database->trySSOLogin(KXXTCISession::instance()->sessionID())) && database->isLoggedIn())
            gotoUpload();
        else
            gotoIntro();
    });

    KXOrderWizard* wizard = orderWizard();
    if (wizard) {
        wizard->cancelButton()->hide();
        wizard->setBackButtonVisible(false);
        wizard->setHideStatusBarPermanent(true);
        wizard->setOKButtonText(tr("Schließen", "BUTTON"));
        wizard->setVariableHeaderPixmap(QPixmap());
    }
    // Both signals reach the wizard through the connections made in the constructor.
    emit configureForPicVaultsUpload();
    emit setStatusBarVisible(false);
    // Done once, as a second connection would run gotoIntro() twice for each click. The QPointer
    // turns null if the button is deleted, and the next showing then asks for a new one.
    if (wizard && !myBackButton) {
        myBackButton = wizard->hijackBackButton();
        if (myBackButton) {
            connect(myBackButton, &QPushButton::clicked, this, &KXOrderWizardScreenUploadToPicVaults::gotoIntro);
            // The screen owns the button now: shown, and usable away from the intro.
            myBackButton->show();
        }
    }
    // The login callback may have changed the page before the button was there, when showPage()
    // could not set its state. So the state is worked out here from the page now on top.
    if (myBackButton) {
        QWidget* current = myPageStack->currentWidget();
        myBackButton->setEnabled(current != myIntro && current != myUploadDone);
    }
    return true;
}

// Single place where page and Back button change together. The intro and the done page pass false,
// since there is nothing to go back to from them; the other three pass true.
void KXOrderWizardScreenUploadToPicVaults::showPage(QWidget* page, const QString& logLine, bool backEnabled)
{
    logThis(logLine);
    myPageStack->setCurrentWidget(page);
    if (myBackButton)
        myBackButton->setEnabled(backEnabled);
}

void KXOrderWizardScreenUploadToPicVaults::gotoIntro()
{
    showPage(myIntro, QStringLiteral("UPLOADTOPICVAULTS AT:intro ACTION:show"), false);
}

// The form is prepared again on every visit, not only when the whole screen shows.
void KXOrderWizardScreenUploadToPicVaults::gotoLogin()
{
    myLogin->atShow();
    showPage(myLogin, QStringLiteral("UPLOADTOPICVAULTS AT:login ACTION:show"), true);
}

void KXOrderWizardScreenUploadToPicVaults::gotoRegistration()
{
    myRegistration->atShow();
    showPage(myRegistration, QStringLiteral("UPLOADTOPICVAULTS AT:registration ACTION:show"), true);
}

// The done page is updated along with the upload page, so gotoUploadDone() only has to switch.
void KXOrderWizardScreenUploadToPicVaults::gotoUpload()
{
    myUpload->update();
    myUploadDone->update();
    showPage(myUpload, QStringLiteral("UPLOADTOPICVAULTS AT:uploadstart ACTION:show"), true);
}

void KXOrderWizardScreenUploadToPicVaults::gotoUploadDone()
{
    showPage(myUploadDone, QStringLiteral("UPLOADTOPICVAULTS AT:uploaddone ACTION:show"), false);
}
