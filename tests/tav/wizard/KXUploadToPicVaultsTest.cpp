/*
 * Drives the cloud upload screen of the order wizard against a loopback server and judges it by
 * the page shown, the log lines, the recorded prompts and what reached the server. A test first
 * arranges logins, cart and faults, then has the fixture build the wizard and go straight to the
 * upload screen, because the screen tries its silent login as soon as it is shown. Clicks do their
 * server requests before they return, while the files themselves go later from a queue that needs
 * the event loop. Settings, session, database and queue are process-wide objects, so set-up and
 * tear-down bring them back to a known state around each test.
 */
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXCloudServiceConfig.h"
#include "KXCloudUploadQueue.h"
#include "KXCustomer.h"
#include "KXLogger.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXNetworkingActionLogin.h"
#include "KXNetworkingController.h"
#include "KXOnlineProjectManager.h"
#include "KXOrderGroup.h"
#include "KXPicVaultDatabase.h"
#include "KXPicVaultsCustomer.h"
#include "KXOrderItem.h"
#include "KXOrderWizardScreen.h"
#include "KXRequest.h"
#include "KXSecretStore.h"
#include "KXSettings.h"
#include "KXUploadOrderToPicVaultsLoginWidget.h"
#include "KXXTCISession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {
const QString CLOUD_PASSWORD = QStringLiteral("Wolke-2468!x");
const QString OUTDATED_CLOUD_PASSWORD = QStringLiteral("Wolke-alt");
const QString WRONG_CLOUD_PASSWORD = QStringLiteral("Wolke-falsch");
const QString OTHER_CLOUD_PASSWORD = QStringLiteral("Wolke-anders");

// The upload screen of an online order wizard after an order by Erika,
// whose order session is open; the cloud store knows her by her e-mail.
class UploadToPicVaults : public WizardAgainstLoopbackServer
{
protected:
    // The base class must go first: it fills the scenario with the shop accounts, and this method
    // reads that scenario back, adds one cloud account and sets it again. Starting from a new
    // scenario would lose Erika's shop account. The logout and the emptied saved login keep an
    // earlier test from deciding which page comes first.
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        KXLoopbackScenario scenario = server.scenario();
        scenario.cloudAccounts = QJsonArray{QJsonObject{{QStringLiteral("email"), ERIKA},
                                                        {QStringLiteral("password"), CLOUD_PASSWORD},
                                                        {QStringLiteral("first_name"), QStringLiteral("Erika")},
                                                        {QStringLiteral("last_name"), QStringLiteral("Muster")}}};
        server.setScenario(scenario);
        KXCloudServiceConfig::instance()->setPostOrderUploadToBrixPicVaultsAllowed(true);
        KXPicVaultDatabase::instance()->logout();
        KXSettings(QStringLiteral("PicVaults")).writeEntry(QStringLiteral("savedLogin"), QString(), true);
        KXPicVaultsCustomer::instance()->clearCustomer();
    }
    // The search for secrets has to come before the base class tears down, because that closes the
    // session whose id is still needed here and cuts the log connection.
    void TearDown() override
    {
        // Whatever a test typed or opened: no password and no session id
        // in the settings, the log or a file of the data folder.
        mySessionIds << KXXTCISession::instance()->sessionID();
        // With no session open the id may be empty, and an empty text is found in every file and
        // line, so it would make the search below fail.
        mySessionIds.removeAll(QString());
        KXSettings::syncSettings();
        expectNoSecretStored(QStringList{CLOUD_PASSWORD, OUTDATED_CLOUD_PASSWORD, WRONG_CLOUD_PASSWORD,
                                         OTHER_CLOUD_PASSWORD, PASSWORD}
                             + mySessionIds);
        // Uploads still going belong to this test alone.
        KXCloudUploadQueue* uploads = KXPicVaultDatabase::instance()->orderUploads();
        // Cancelling need not stop the queue at once. The wait keeps the event loop going for up
        // to 10 seconds until nothing runs, and only then is the list emptied.
        uploads->cancel();
        EXPECT_TRUE(QTest::qWaitFor([uploads] { return !uploads->isRunning(); }, 10000));
        uploads->clear();
        KXPicVaultDatabase::instance()->logout();
        KXCloudServiceConfig::instance()->setPostOrderUploadToBrixPicVaultsAllowed(false);
        WizardAgainstLoopbackServer::TearDown();
    }

    // Logs in to the shop, not to the cloud store. The id is noted here as well as in TearDown, so
    // it is still searched for if the session is closed or replaced during the test.
    void openOrderSession()
    {
        KXNetworkingController login(new KXNetworkingActionLogin(KXCredentials(ERIKA, PASSWORD)));
        ASSERT_TRUE(login.runSilent());
        mySessionIds << KXXTCISession::instance()->sessionID();
    }
    // Takes away the cloud accounts only. The shop accounts stay in the scenario, so
    // openOrderSession() still works afterwards.
    void forgetCloudAccounts()
    {
        KXLoopbackScenario scenario = server.scenario();
        scenario.cloudAccounts = QJsonArray();
        server.setScenario(scenario);
    }
    // Saves a login in two halves: the e-mail in the settings, the password in the secret store
    // under a key made of "PicVaults/" and that e-mail. Call it before showUploadScreen(), which
    // is when a saved login is tried. The password need not be the right one.
    void storeCloudLogin(const QString& password)
    {
        KXSettings(QStringLiteral("PicVaults")).writeEntry(QStringLiteral("savedLogin"), ERIKA, true);
        KXSecretStore::instance()->storeSecret(QStringLiteral("PicVaults/") + ERIKA, password, nullptr,
                                               [](bool stored) { ASSERT_TRUE(stored); });
    }
    // Jumps straight to the upload screen without passing through the screens before it. The
    // window itself is not shown, so tests ask for isHidden() or isVisibleTo() instead of
    // isVisible().
    KXOrderWizardScreen* showUploadScreen()
    {
        createWizard(0, 1);
        KXOrderWizardScreen* screen = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenUploadToPicVaults"));
        wizard->gotoPage(screen);
        return screen;
    }
    // The upload screen is one wizard page that holds a stack of smaller pages, and this is the
    // one on top. It works only while the upload screen is the wizard's current page.
    QWidget* currentUploadPage() const
    {
        return wizard->currentPage()->findChild<QStackedWidget*>()->currentWidget();
    }
    // The class name stands for the page, so the tests can compare it with a plain text and a
    // failure prints a readable name.
    QString currentUploadPageName() const { return QString::fromLatin1(currentUploadPage()->metaObject()->className()); }
    // Searches the whole wizard page, including stacked pages that are not on top. A widget found
    // this way need not belong to the page the user sees; the result is null if name or type do
    // not match.
    template <typename T> T* child(const char* name) const
    {
        return wizard->currentPage()->findChild<T*>(QLatin1String(name));
    }
    // Keeps the order in which the lines were logged, which lets a test check the first and second
    // line by index.
    QStringList uploadLines() const
    {
        QStringList lines;
        for (const QString& line : logLines)
            if (line.contains(QLatin1String("UPLOADTOPICVAULTS")))
                lines << line;
        return lines;
    }
    // Searches only the page given, because names such as "email" and "password" occur on both the
    // login and the registration page. setText() replaces the whole text in one change, and a text
    // equal to the present one causes no change signal.
    static void typeInto(QWidget* page, const char* name, const QString& text)
    {
        page->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
    }

    // Ids of the sessions opened by a test, collected for the search in TearDown.
    QStringList mySessionIds;
};

// What is at hand for a login without the user when the screen opens. StoredButOutdated has a
// saved password the store does not accept; SingleSignOnWithoutUser has an open order session but
// no cloud account to go with it.
enum class SilentLogin { StoredCredentials, StoredButOutdated, SingleSignOn, SingleSignOnWithoutUser, None };

struct SilentCase
{
    const char* name;
    SilentLogin login;
    // Class name of the stacked page expected on top. The test also derives the expected login
    // state from it.
    QString firstPage;
};

// GoogleTest finds this overload through the namespace of SilentCase and uses it to show the
// parameter; otherwise it would print the raw bytes of the struct.
void PrintTo(const SilentCase& silent, std::ostream* os)
{
    *os << silent.name;
}

class SilentUploadLogin : public UploadToPicVaults, public ::testing::WithParamInterface<SilentCase>
{
};
}

// Each way to log in silently is prepared before the screen is shown, as nothing is clicked before
// the first page is checked. A silent login that fails must end on the intro page, the same as
// having no login at all.
TEST_P(SilentUploadLogin, DecidesTheFirstPage)
{
    const SilentCase& silent = GetParam();
    if (silent.login == SilentLogin::StoredCredentials)
        storeCloudLogin(CLOUD_PASSWORD);
    if (silent.login == SilentLogin::StoredButOutdated)
        storeCloudLogin(OUTDATED_CLOUD_PASSWORD);
    if (silent.login == SilentLogin::SingleSignOnWithoutUser)
        forgetCloudAccounts();
    if (silent.login == SilentLogin::SingleSignOn || silent.login == SilentLogin::SingleSignOnWithoutUser)
        openOrderSession();

    showUploadScreen();

    EXPECT_EQ(currentUploadPageName(), silent.firstPage);
    // Logged in and upload page belong together. For StoredButOutdated the expected page is the
    // intro page, so the right side is false and the database must not be logged in either.
    EXPECT_EQ(KXPicVaultDatabase::instance()->isLoggedIn(),
              silent.firstPage == QLatin1String("KXUploadOrderToPicVaultsUploadWidget"));
    if (silent.login == SilentLogin::SingleSignOnWithoutUser) {
        // The store took the session; it only knows no cloud account for it.
        const QList<KXLoopbackJournal::Entry> sso = journalOf(QStringLiteral("picvaults_sso"));
        // Stops here if the request is absent, because the next line reads the first entry.
        ASSERT_EQ(sso.size(), 1);
        EXPECT_EQ(sso[0].errorCode, 0);
    }
    const QStringList lines = uploadLines();
    // Both lines read below must exist, or the index would run past the end of the list.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("UPLOADTOPICVAULTS START"));
    if (silent.firstPage == QLatin1String("KXUploadOrderToPicVaultsUploadWidget")) {
        EXPECT_EQ(lines[1], QStringLiteral("UPLOADTOPICVAULTS AT:uploadstart ACTION:show"));
        EXPECT_TRUE(child<QLabel>("picVaultsUserLabel")->text().contains(QStringLiteral("Angemeldet als:<br><b>Erika Muster</b>")));
        EXPECT_TRUE(wizard->backButton()->isEnabled());
        // Going back from the upload page leads to the intro page, where there is no way further
        // back. That is why the check of the disabled button after the branches holds for both.
        wizard->backButton()->click();
        EXPECT_EQ(currentUploadPageName(), QStringLiteral("KXUploadOrderToPicVaultsIntroWidget"));
    } else {
        EXPECT_EQ(lines[1], QStringLiteral("UPLOADTOPICVAULTS AT:intro ACTION:show"));
    }
    EXPECT_FALSE(wizard->backButton()->isEnabled());
    // The order session may go along with these two requests only. Any other journal entry marked
    // as carrying a session fails and is named in the message.
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        if (entry.details.value(QStringLiteral("session")).toBool()) {
            EXPECT_TRUE(entry.request == QLatin1String("picvaults_sso") || entry.request == QLatin1String("picvaults_connect"))
                << entry.request.toStdString();
        }
}

// The name given to each case becomes the end of the test name, for instance
// Logins/SilentUploadLogin.DecidesTheFirstPage/None, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Logins, SilentUploadLogin,
    ::testing::Values(SilentCase{"StoredCredentials", SilentLogin::StoredCredentials,
                                 QStringLiteral("KXUploadOrderToPicVaultsUploadWidget")},
                      SilentCase{"StoredButOutdated", SilentLogin::StoredButOutdated,
                                 QStringLiteral("KXUploadOrderToPicVaultsIntroWidget")},
                      SilentCase{"SingleSignOn", SilentLogin::SingleSignOn,
                                 QStringLiteral("KXUploadOrderToPicVaultsUploadWidget")},
                      SilentCase{"SingleSignOnWithoutUser", SilentLogin::SingleSignOnWithoutUser,
                                 QStringLiteral("KXUploadOrderToPicVaultsIntroWidget")},
                      SilentCase{"None", SilentLogin::None, QStringLiteral("KXUploadOrderToPicVaultsIntroWidget")}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

TEST_F(UploadToPicVaults, ClosingCancelsAndAcceptingTellsTheProjectManager)
{
    showUploadScreen();
    // Connected after the screen is up, so the list holds only what is logged while the wizard
    // closes.
    QStringList managerLines;
    auto connection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                       [&managerLines](const QString& line) { managerLines << line; });

    // As the finish button does: the screen is asked once.
    wizard->okPressed();

    // The lambda writes into a local list. It has to be disconnected before the test returns,
    // since tear-down may log more lines.
    QObject::disconnect(connection);
    // The exact count matters: a screen asked twice would log ACCEPT twice and could act twice on
    // closing.
    EXPECT_EQ(uploadLines().count(QStringLiteral("UPLOADTOPICVAULTS ACCEPT")), 1);
    EXPECT_TRUE(managerLines.contains(QStringLiteral("PICVAULTS order wizard closed")));
}

TEST_F(UploadToPicVaults, ClosingTheWindowWritesCancel)
{
    showUploadScreen();

    // Rejecting is the other way out of the wizard, and it must log CANCEL without a trace of
    // ACCEPT.
    wizard->reject();

    EXPECT_TRUE(uploadLines().contains(QStringLiteral("UPLOADTOPICVAULTS CANCEL")));
    EXPECT_FALSE(uploadLines().contains(QStringLiteral("UPLOADTOPICVAULTS ACCEPT")));
}

// Follows the login button through a whole block: three wrong passwords disable it and start a
// countdown in its text, and when the time is up it is usable again without any further input.
TEST_F(UploadToPicVaults, BlockedLoginCountsDownThenOffersTheLoginAgain)
{
    showUploadScreen();
    child<QPushButton>("picVaultsIntroLoginButton")->click();
    QWidget* page = currentUploadPage();
    // Merely opening the login page logs no check. Each field that changes then logs one: VALUE:0
    // with only the e-mail filled in, VALUE:1 once the password is there too.
    EXPECT_FALSE(uploadLines().join(QLatin1Char('\n')).contains(QStringLiteral("ACTION:check")));
    typeInto(page, "email", ERIKA);
    EXPECT_TRUE(uploadLines().contains(QStringLiteral("UPLOADTOPICVAULTS AT:login ACTION:check VALUE:0")));
    typeInto(page, "password", WRONG_CLOUD_PASSWORD);
    EXPECT_TRUE(uploadLines().contains(QStringLiteral("UPLOADTOPICVAULTS AT:login ACTION:check VALUE:1")));
    auto* button = child<QPushButton>("picVaultsLoginButton");
    auto* hint = child<QLabel>("picVaultsBlockedHint");
    // Answers any prompt the failed logins raise with OK, so that the clicks below return without
    // a user.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Ok); });

    // Each click returns only after its login was answered, so the block is already in force after
    // the loop. A click on a disabled button does nothing.
    for (int attempt = 0; attempt < 3; ++attempt)
        button->click();

    EXPECT_TRUE(button->text().startsWith(QStringLiteral("Erneut versuchen in "))) << button->text().toStdString();
    EXPECT_TRUE(button->text().endsWith(QStringLiteral(" Sekunden")));
    EXPECT_FALSE(button->isEnabled());
    // The window was never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the hint would be seen if the page were.
    EXPECT_TRUE(hint->isVisibleTo(page));
    const QString firstCount = button->text();
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() != firstCount; }, 3000));
    // Waits for the length of the block plus 2 seconds, as the countdown runs in real time and its
    // last tick may come a little late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() == QStringLiteral("Anmelden"); },
                                (KXLoopbackCloud::BLOCK_SECONDS + 2) * 1000));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(hint->isVisibleTo(page));
}

// Every check while a block is in force (each key typed makes one) goes on
// with the one countdown: its ticks come one at a time, never a burst of
// several chains.
TEST_F(UploadToPicVaults, TypingDuringABlockKeepsOneCountdown)
{
    showUploadScreen();
    child<QPushButton>("picVaultsIntroLoginButton")->click();
    QWidget* page = currentUploadPage();
    typeInto(page, "email", ERIKA);
    typeInto(page, "password", WRONG_CLOUD_PASSWORD);
    auto* button = child<QPushButton>("picVaultsLoginButton");
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Ok); });
    for (int attempt = 0; attempt < 3; ++attempt)
        button->click();
    ASSERT_TRUE(button->text().startsWith(QStringLiteral("Erneut versuchen in "))) << button->text().toStdString();
    auto* login = qobject_cast<KXUploadOrderToPicVaultsLoginWidget*>(page);
    ASSERT_NE(login, nullptr);
    // Three different texts make three changes and so three checks during the block. If each of
    // them started a countdown of its own, several ticks would arrive close together.
    for (const QString& typed : {QStringLiteral("erika"), QStringLiteral("erika@"), QStringLiteral("erika@example.de")})
        typeInto(page, "email", typed);

    // The spy starts after the typing, so texts set directly by those checks are not counted as
    // ticks.
    QSignalSpy ticks(login, &KXUploadOrderToPicVaultsLoginWidget::setLoginButtonText);
    ASSERT_TRUE(ticks.wait(3000));
    // The next tick of one chain is a whole countdown step away.
    QTest::qWait(100);
    EXPECT_EQ(ticks.count(), 1);
}

// "Passwort vergessen?" asks the store for a new password for the address
// typed, also for none: the store answers, not the page.
TEST_F(UploadToPicVaults, TheForgottenPasswordLinkAsksForTheTypedLoginAlsoAnEmptyOne)
{
    showUploadScreen();
    child<QPushButton>("picVaultsIntroLoginButton")->click();
    QWidget* page = currentUploadPage();
    auto* link = child<QLabel>("picVaultsForgotPasswordLabel");
    ASSERT_NE(link, nullptr);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Ok); });
    // Drops prompts recorded so far, since the count at the end must cover these two requests
    // alone.
    KXRequest::clearRecording();

    for (const QString& login : {QString(), ERIKA}) {
        typeInto(page, "email", login);
        // Emitting the label's signal stands in for a click on the link, so no mouse position
        // within the text is needed.
        emit link->linkActivated(QStringLiteral("forgotPassword"));
    }

    QStringList asked;
    // The journal keeps the order of requests, so the list must show the empty login first and
    // Erika's second.
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        if (entry.path.endsWith(QLatin1String("resetpassword")))
            asked << entry.details.value(QStringLiteral("login")).toString();
    EXPECT_EQ(asked, (QStringList{QString(), ERIKA}));
    int told = 0;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        told += prompt.title == QLatin1String("Passwort vergessen") ? 1 : 0;
    EXPECT_EQ(told, 2);
}

// Fills in the registration page step by step and checks the button just before and just after the
// last condition is met. The new account is logged in at once but stays marked as unconfirmed.
TEST_F(UploadToPicVaults, RegistrationWaitsForFieldsAndBothBoxesAndAnUnconfirmedAccountIsShownSo)
{
    showUploadScreen();
    child<QPushButton>("picVaultsIntroRegistrationButton")->click();
    QWidget* page = currentUploadPage();
    auto* button = child<QPushButton>("picVaultsRegisterButton");
    const QString email = QStringLiteral("neu@example.com");
    auto* salutation = page->findChild<QComboBox*>(QStringLiteral("salutation"));
    // Looks the entry up by its stored value, not by the text shown, so the wording of the list
    // does not matter.
    salutation->setCurrentIndex(salutation->findData(QStringLiteral("mrs")));
    typeInto(page, "first_name", QStringLiteral("Nora"));
    typeInto(page, "last_name", QStringLiteral("Neu"));
    typeInto(page, "email", email);
    typeInto(page, "password", CLOUD_PASSWORD);
    typeInto(page, "password_repeat", OTHER_CLOUD_PASSWORD);
    EXPECT_TRUE(child<QLabel>("picVaultsPasswordHintLabel")
                    ->text()
                    .contains(QStringLiteral("Sie müssen zweimal das gleiche Passwort eingeben!")));
    typeInto(page, "password_repeat", CLOUD_PASSWORD);
    page->findChild<QCheckBox*>(QStringLiteral("min_age_accepted"))->setChecked(true);
    child<QCheckBox>("picVaultsTermsCheckBox")->setChecked(true);
    // All fields are valid and the age and terms boxes are ticked. Only the privacy box is
    // missing, so this shows that it alone keeps the button disabled.
    EXPECT_FALSE(button->isEnabled());

    child<QCheckBox>("picVaultsPrivacyCheckBox")->setChecked(true);
    // A click on a disabled button would do nothing, and the checks below would then fail for a
    // misleading reason.
    ASSERT_TRUE(button->isEnabled());
    button->click();

    ASSERT_EQ(currentUploadPageName(), QStringLiteral("KXUploadOrderToPicVaultsUploadWidget"));
    const QString user = child<QLabel>("picVaultsUserLabel")->text();
    EXPECT_TRUE(user.contains(email)) << user.toStdString();
    EXPECT_TRUE(user.contains(QStringLiteral("(Unbestätigter Account)")));
    // The done page is not on top yet, but its label already carries the request to confirm the
    // address; findChild() reaches it all the same.
    EXPECT_TRUE(wizard->currentPage()
                    ->findChild<QLabel*>(QStringLiteral("picVaultsDoneLabel"))
                    ->text()
                    .contains(QStringLiteral("bestätigen Sie bitte Ihre E-Mail-Adresse")));
}

namespace {
class UploadOfTheCart : public UploadToPicVaults
{
protected:
    // As a member, the cart is made before SetUp and destroyed after TearDown, so it outlives the
    // wizard that works on it.
    KXCartFixture cartFixture;
};

// Returns the digest as lower-case hex, the form in which the loopback cloud keeps the digests it
// is compared with.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}
}

TEST_F(UploadOfTheCart, HandsProjectsAndPhotoOrdersOverOnce)
{
    // The directory must live until the queue has finished, because the photos in it are still
    // needed after the click. Two colours give two digests, so a mix-up of the photos would show.
    QTemporaryDir photos;
    const QString red = KXCartFixture::writePhoto(photos.filePath(QStringLiteral("rot.png")), Qt::red);
    const QString blue = KXCartFixture::writePhoto(photos.filePath(QStringLiteral("blau.png")), Qt::blue);
    KXOrderItem* first = cartFixture.addProject(1001, QStringLiteral("projekt-1"));
    KXOrderItem* second = cartFixture.addProject(1001, QStringLiteral("projekt-2"));
    cartFixture.addPrint(red, 5001);
    // A canvas of group 3 made of one photo: a photo order of its own.
    KXTestOrderableItem* canvas = cartFixture.item();
    canvas->fotoList << KXFoto(blue);
    ASSERT_TRUE(cartFixture.add(canvas, 6001));
    KXOrderGroup* cart = KXCartFixture::cart();
    // Gives each shipping group an order number of its own: the projects belong to A-100, the red
    // print to A-200 and the canvas with the blue photo to A-300.
    cart->setOrderId(KXShippingGroupId(1), KXOrderId(QStringLiteral("A-100")));
    cart->setOrderId(KXShippingGroupId(2), KXOrderId(QStringLiteral("A-200")));
    cart->setOrderId(KXShippingGroupId(3), KXOrderId(QStringLiteral("A-300")));
    storeCloudLogin(CLOUD_PASSWORD);
    showUploadScreen();
    auto* button = child<QPushButton>("picVaultsUploadButton");
    // A run without a language still dates the album in German.
    const QLocale runLocale;
    // Swaps the default locale for the click alone. No ASSERT stands between the two calls, so the
    // old locale comes back even if something failed before.
    QLocale::setDefault(QLocale::c());

    button->click();
    QLocale::setDefault(runLocale);

    EXPECT_EQ(currentUploadPageName(), QStringLiteral("KXUploadOrderToPicVaultsUploadDoneWidget"));
    // A disabled button keeps a second click from handing the same cart over again.
    EXPECT_FALSE(button->isEnabled());
    // The files go after the click returned.
    ASSERT_TRUE(QTest::qWaitFor([] { return KXPicVaultDatabase::instance()->orderUploads()->isFinished(); }, 10000));
    // Photos are looked up by order number and projects by position, so the order in which the
    // files arrive does not matter.
    QMap<QString, QByteArray> photoOrders;
    QMap<int, QByteArray> projects;
    for (const KXLoopbackCloud::Upload& upload : server.cloud().uploads()) {
        if (upload.kind == QLatin1String("photo")) {
            photoOrders.insert(upload.orderId, upload.sha256);
            EXPECT_EQ(upload.album, QStringLiteral("Bestellung vom ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
        } else {
            projects.insert(upload.position, upload.sha256);
            EXPECT_EQ(upload.orderId, QStringLiteral("A-100"));
        }
    }
    // Each photo is filed under its own group's order, not all under the last one.
    EXPECT_EQ(photoOrders.value(QStringLiteral("A-200")), sha256Of(red));
    EXPECT_EQ(photoOrders.value(QStringLiteral("A-300")), sha256Of(blue));
    // QMap returns its keys sorted, so this checks that exactly positions 0 and 1 were used,
    // whichever project arrived first.
    ASSERT_EQ(projects.keys(), (QList<int>{0, 1}));
    // The casts give null if an item is of another type; the ASSERT below stops the test before
    // they are used.
    const auto* firstProject = dynamic_cast<const KXItemPrintFun*>(first->orderedItem());
    const auto* secondProject = dynamic_cast<const KXItemPrintFun*>(second->orderedItem());
    ASSERT_TRUE(firstProject && secondProject);
    EXPECT_EQ(projects.value(0), sha256Of(firstProject->model()->file()));
    EXPECT_EQ(projects.value(1), sha256Of(secondProject->model()->file()));
}

// The saved cloud password comes from a keychain that may be slow to
// answer: the screen shows at once and logs in when the password came.
TEST_F(UploadToPicVaults, AStoredLoginWaitsForTheKeychainWithoutHoldingTheScreen)
{
    storeCloudLogin(CLOUD_PASSWORD);
    // Goes silent only after the password was stored, because storing needs an answer from the
    // keychain too.
    keychain->setSilent(true);

    showUploadScreen();
    EXPECT_EQ(currentUploadPageName(), QStringLiteral("KXUploadOrderToPicVaultsIntroWidget"));
    EXPECT_FALSE(KXPicVaultDatabase::instance()->isLoggedIn());
    EXPECT_TRUE(journalOf(QStringLiteral("picvaults_login")).isEmpty());

    // Delivers the answer held back. The login and the change of page follow within this call,
    // with no waiting in between.
    keychain->answerPending();
    EXPECT_EQ(currentUploadPageName(), QStringLiteral("KXUploadOrderToPicVaultsUploadWidget"));
    EXPECT_TRUE(KXPicVaultDatabase::instance()->isLoggedIn());
}

// A login is kept whole or not at all: without a keychain that takes the
// password, not even the e-mail stays, and the user is told.
TEST_F(UploadToPicVaults, ALoginWhosePasswordTheKeychainRefusesIsNotSavedAndTheUserHearsIt)
{
    // From here on the keychain takes no password. The login itself must still succeed; only
    // keeping it fails.
    keychain->setAvailable(false);
    showUploadScreen();
    child<QPushButton>("picVaultsIntroLoginButton")->click();
    QWidget* page = currentUploadPage();
    typeInto(page, "email", ERIKA);
    typeInto(page, "password", CLOUD_PASSWORD);
    page->findChild<QCheckBox*>(QStringLiteral("picVaultsSaveLoginCheckBox"))->setChecked(true);

    child<QPushButton>("picVaultsLoginButton")->click();

    EXPECT_TRUE(KXPicVaultDatabase::instance()->isLoggedIn());
    EXPECT_TRUE(KXSettings(QStringLiteral("PicVaults")).value(QStringLiteral("savedLogin")).toString().isEmpty());
    ASSERT_EQ(promptsOfKind(KXPrompt::Warning).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Warning).first().text,
              QStringLiteral("Die Anmeldedaten wurden nicht gespeichert: Das Passwort kann auf diesem Rechner nicht "
                             "sicher abgelegt werden."));
}

TEST_F(UploadOfTheCart, QuittingWhileTheFilesGoAsksFirst)
{
    QTemporaryDir photos;
    cartFixture.addPrint(KXCartFixture::writePhoto(photos.filePath(QStringLiteral("rot.png")), Qt::red), 5001);
    KXCartFixture::cart()->setOrderId(KXShippingGroupId(2), KXOrderId(QStringLiteral("A-200")));
    storeCloudLogin(CLOUD_PASSWORD);
    showUploadScreen();
    KXOnlineProjectManager* projects = KXModelLoadController::onlineProjectManager();
    child<QPushButton>("picVaultsUploadButton")->click();
    KXRequest::clearRecording();
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));

    // Nothing has run the event loop since the click, so the upload is still going. The answer No
    // means stay, and the method returns false.
    EXPECT_FALSE(projects->checkRunningUploads());

    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().objectName, QStringLiteral("quitWithRunningUploads"));
    // Staying must not disturb the upload, which runs to its end. After that the same question is
    // no longer asked: the method returns true and the count of prompts remains 1.
    ASSERT_TRUE(QTest::qWaitFor([] { return KXPicVaultDatabase::instance()->orderUploads()->isFinished(); }, 10000));
    EXPECT_TRUE(projects->checkRunningUploads());
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
}

namespace {
// RefuseOneFile turns down a single file while the others go through; GoneHalfway makes the server
// drop out after two files.
enum class CloudFault { None, RefuseOneFile, GoneHalfway };

struct UploadOutcomeCase
{
    const char* name;
    CloudFault fault;
    // Files that arrived at the first try, of the four handed over.
    int uploadedFirst;
    // Files offered for a retry and sent when the server is back.
    int retried;
};

void PrintTo(const UploadOutcomeCase& outcome, std::ostream* os)
{
    *os << outcome.name;
}

class UploadOutcome : public UploadOfTheCart, public ::testing::WithParamInterface<UploadOutcomeCase>
{
protected:
    // Looked up on each call, and static so that the waiting lambdas can use it without capturing
    // the test.
    static KXCloudUploadQueue* queue() { return KXPicVaultDatabase::instance()->orderUploads(); }
    QString doneText() const { return child<QLabel>("picVaultsDoneLabel")->text(); }
};
}

// Three photos of one order and a project: what the done page says while
// and after they go, and that only what failed is sent again.
TEST_P(UploadOutcome, DonePageTellsWhatArrivedAndRetriesWhatFailed)
{
    const UploadOutcomeCase& outcome = GetParam();
    QTemporaryDir photos;
    // The three pictures are the same, so only the file names tell them apart; the refusal below
    // picks its file by name.
    for (const char* name : {"eins.png", "zwei.png", "drei.png"})
        cartFixture.addPrint(KXCartFixture::writePhoto(photos.filePath(QLatin1String(name)), Qt::green), 5001);
    cartFixture.addProject(1001, QStringLiteral("projekt-1"));
    KXCartFixture::cart()->setOrderId(KXShippingGroupId(1), KXOrderId(QStringLiteral("A-100")));
    KXCartFixture::cart()->setOrderId(KXShippingGroupId(2), KXOrderId(QStringLiteral("A-200")));
    storeCloudLogin(CLOUD_PASSWORD);
    showUploadScreen();
    // Faults are set after the login and just before the click, so they meet the files and not the
    // way to the upload page.
    if (outcome.fault == CloudFault::RefuseOneFile)
        ASSERT_TRUE(server.control({{QStringLiteral("cloud_refuse"),
                                     QJsonObject{{QStringLiteral("file"), QStringLiteral("zwei.png")}}}}));
    if (outcome.fault == CloudFault::GoneHalfway)
        ASSERT_TRUE(server.control({{QStringLiteral("cloud_gone_after"), 2}}));

    child<QPushButton>("picVaultsUploadButton")->click();

    // Checked before the event loop runs again, while the files are still on their way.
    EXPECT_TRUE(doneText().contains(QStringLiteral("werden in Ihr BRIX picVaults-Konto übertragen")))
        << doneText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return queue()->isFinished(); }, 10000));
    auto* retry = child<QPushButton>("picVaultsRetryButton");
    // Arrived and failed files must add up to the four handed over: 3 and 1 for OneRefused, 2 and
    // 2 for ServerGoneHalfway.
    EXPECT_EQ(queue()->uploaded().size(), outcome.uploadedFirst);
    EXPECT_EQ(queue()->failures().size(), outcome.retried);
    if (outcome.retried == 0) {
        EXPECT_TRUE(doneText().contains(QStringLiteral("Vielen Dank."))) << doneText().toStdString();
        // isHidden() tells whether the button itself was hidden, which works although the window
        // is not on screen.
        EXPECT_TRUE(retry->isHidden());
        return;
    }
    EXPECT_FALSE(doneText().contains(QStringLiteral("Vielen Dank"))) << doneText().toStdString();
    EXPECT_TRUE(doneText().contains(QStringLiteral("Nicht alle Dateien wurden übertragen.")));
    EXPECT_TRUE(doneText().contains(QStringLiteral("Übertragen: %1 von 4 Dateien.").arg(outcome.uploadedFirst)))
        << doneText().toStdString();
    if (outcome.fault == CloudFault::RefuseOneFile)
        EXPECT_TRUE(doneText().contains(QStringLiteral("zwei.png: Die Datei zwei.png wurde nicht angenommen.")))
            << doneText().toStdString();
    EXPECT_FALSE(retry->isHidden());

    // The value -1 brings the server back. The refusal of zwei.png is not lifted here, and yet the
    // retry expects that file to arrive, so the test counts on a refusal holding for one try.
    server.control({{QStringLiteral("cloud_gone_after"), -1}});
    const int before = server.cloud().uploads().size();
    retry->click();

    ASSERT_TRUE(QTest::qWaitFor([] { return queue()->isFinished(); }, 10000));
    // Only the failed files may go again. For ServerGoneHalfway that is 2 new uploads; sending
    // everything once more would make it 4.
    EXPECT_EQ(server.cloud().uploads().size() - before, outcome.retried);
    EXPECT_EQ(queue()->uploaded().size(), 4);
    EXPECT_TRUE(doneText().contains(QStringLiteral("Vielen Dank."))) << doneText().toStdString();
    EXPECT_TRUE(retry->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Cases, UploadOutcome,
                         ::testing::Values(UploadOutcomeCase{"AllAccepted", CloudFault::None, 4, 0},
                                           UploadOutcomeCase{"OneRefused", CloudFault::RefuseOneFile, 3, 1},
                                           UploadOutcomeCase{"ServerGoneHalfway", CloudFault::GoneHalfway, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadToPicVaults, NoCloudPasswordOrSessionIdReachesSettingsOrLog)
{
    // Has both kinds of login at hand, order session and saved cloud password, so that all three
    // secrets are in use when the search runs.
    openOrderSession();
    const QString sessionId = KXXTCISession::instance()->sessionID();
    storeCloudLogin(CLOUD_PASSWORD);
    showUploadScreen();
    child<QPushButton>("picVaultsUploadButton")->click();

    expectNoSecretStored({CLOUD_PASSWORD, PASSWORD, sessionId});
}

TEST_F(UploadToPicVaults, ShortPagesFitTheWindowAndTheButtonCoversNoText)
{
    storeCloudLogin(CLOUD_PASSWORD);
    showUploadScreen();
    wizard->resize(1100, 700);
    // This test needs the window on screen: only then do the layouts give the widgets the sizes
    // and positions measured below.
    wizard->show();
    QWidget* page = wizard->currentPage();
    auto* scrollBar = page->findChild<QScrollArea*>()->verticalScrollBar();
    QLabel* explanation = nullptr;
    // The label is found by the start of its text, and only on the page on top.
    for (QLabel* label : currentUploadPage()->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Klicken Sie auf")))
            explanation = label;
    ASSERT_TRUE(explanation);
    auto* button = child<QPushButton>("picVaultsUploadButton");

    // The long registration page was there before; the upload page is short.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrollBar->maximum() == 0; }, 2000)) << scrollBar->maximum();
    // Label and button may have different parents, so both areas are converted to the coordinates
    // of the wizard page before they are compared.
    const QRect text(explanation->mapTo(page, QPoint()), explanation->size());
    const QRect buttonArea(button->mapTo(page, QPoint()), button->size());
    EXPECT_FALSE(text.intersects(buttonArea));
    // A wrapped text needs more height the narrower it is. If it needs 60 pixels at this width and
    // the label has 40, lines are cut off and the check fails.
    EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
}
