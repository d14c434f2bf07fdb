// The cloud photo store's login as a user meets it: storing a project
// without a login offers the login, the shop's account logs in, and the
// dialog registers a new account too.
#include "KXWizardFixture.h"

#include "KXCloudLoginController.h"
#include "KXCloudLoginDialog.h"
#include "KXPicVaultDatabase.h"
#include "KXPicVaultsCustomer.h"
#include "KXRequest.h"
#include "KXSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString NEW_EMAIL = QStringLiteral("nora.neu@example.com");
const QString NEW_PASSWORD = QStringLiteral("Wolke-2468!x");

// Every test starts logged out, with no saved login and an empty customer record. A test first
// installs its answers with answerTheDialog and then calls loginThen; dialogs and shownReason
// record what came up in between.
class CloudLogin : public WizardAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        // The database is one instance for the whole test process, so a login left over from
        // another test would let loginThen go on without the dialog.
        KXPicVaultDatabase::instance()->logout();
        // TearDown leaves this entry as it is, so it is emptied here: the test of the keep box
        // writes ERIKA into it.
        KXSettings(QStringLiteral("PicVaults")).writeEntry(QStringLiteral("savedLogin"), QString(), true);
        KXPicVaultsCustomer::instance()->clearCustomer();
    }
    void TearDown() override
    {
        KXPicVaultDatabase::instance()->logout();
        WizardAgainstLoopbackServer::TearDown();
    }
    // Answers the login dialog as a person does: what the dialog showed,
    // then the login or registration typed into it and its button.
    void answerTheDialog(const std::function<void(KXCloudLoginDialog*)>& typeAndClick)
    {
        // The answerer runs later, inside loginThen, so it keeps its own copy of typeAndClick.
        // Prompts that are not the login dialog get the default answer and are not counted.
        KXRequest::setAnswerer([this, typeAndClick](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXCloudLoginDialog*>(prompt.dialog);
            if (!dialog)
                return KXRequest::defaultAnswer(prompt);
            ++dialogs;
            if (auto* reason = dialog->findChild<QLabel*>(QStringLiteral("cloudLoginReason")))
                shownReason = reason->text();
            typeAndClick(dialog);
            // The click itself logs in or registers, so the answer is read from the dialog
            // afterwards. After a refused login the result is not Accepted and the prompt counts
            // as cancelled.
            return dialog->result() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog()
                                                         : KXPromptAnswer::cancelled();
        });
    }
    // The widgets are found by their object names, so a name changed in the dialog has to be
    // changed here too.
    static void logInWith(KXCloudLoginDialog* dialog, const QString& email, const QString& password)
    {
        dialog->findChild<QLineEdit*>(QStringLiteral("cloudLoginEmail"))->setText(email);
        dialog->findChild<QLineEdit*>(QStringLiteral("cloudLoginPassword"))->setText(password);
        dialog->findChild<QPushButton*>(QStringLiteral("cloudLoginButton"))->click();
    }
    static void typeInto(QWidget* page, const char* name, const QString& text)
    {
        page->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
    }

    int dialogs = 0;
    QString shownReason;
};
}

TEST_F(CloudLogin, StoringWithoutLoginOffersItAndGoesOnWithTheShopAccount)
{
    answerTheDialog([](KXCloudLoginDialog* dialog) { logInWith(dialog, ERIKA, PASSWORD); });
    bool stored = false;
    // Nothing waits after this call: the answerer has to be in place before it, and the callback
    // is expected to have run when it returns.
    KXCloudLoginController::instance()->loginThen(QStringLiteral("Bitte melden Sie sich zuerst bei BRIX picVaults an."),
                                                 [&stored] { stored = true; });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shownReason, QStringLiteral("Bitte melden Sie sich zuerst bei BRIX picVaults an."));
    EXPECT_TRUE(stored);
    EXPECT_TRUE(KXPicVaultDatabase::instance()->isLoggedIn());
    EXPECT_EQ(KXPicVaultDatabase::instance()->accountData().firstName(), QStringLiteral("Erika"));

    // Logged in, the next store asks nothing.
    stored = false;
    // The answerer is still installed, so a second dialog would be answered and counted; dialogs
    // staying at 1 proves that none came.
    KXCloudLoginController::instance()->loginThen(QString(), [&stored] { stored = true; });
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(stored);
}

TEST_F(CloudLogin, ARefusedLoginKeepsTheDialogAndStoresNothing)
{
    QString typed;
    answerTheDialog([&typed](KXCloudLoginDialog* dialog) {
        logInWith(dialog, ERIKA, QStringLiteral("falsch"));
        // Read right after the click, while the dialog is surely still there; the test holds no
        // pointer to it once loginThen has returned.
        typed = dialog->email();
    });
    bool stored = false;
    KXCloudLoginController::instance()->loginThen(QString(), [&stored] { stored = true; });
    EXPECT_FALSE(stored);
    EXPECT_EQ(typed, ERIKA) << "the dialog keeps what was typed";
    EXPECT_FALSE(KXPicVaultDatabase::instance()->isLoggedIn());
    // The refusal comes as a prompt of its own, so all recorded prompts are searched and neither
    // its place nor its kind matters.
    bool told = false;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        told = told || prompt.text.contains(QStringLiteral("nicht korrekt"));
    EXPECT_TRUE(told) << "the store's reason is told";
}

TEST_F(CloudLogin, RegistersANewAccountFromTheDialogAndIsLoggedIn)
{
    // A failed ASSERT leaves only this lambda, not the test. The dialog is then not accepted, and
    // the expectation on stored fails below.
    answerTheDialog([this](KXCloudLoginDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("cloudRegisterButton"))->click();
        ASSERT_TRUE(dialog->isRegistrationShown());
        QWidget* page = dialog->findChild<QWidget*>(QStringLiteral("cloudRegistration"));
        ASSERT_NE(page, nullptr);
        auto* salutation = page->findChild<QComboBox*>(QStringLiteral("salutation"));
        // Chosen by the entry's data, not its visible text, so the wording of the salutation may
        // change.
        salutation->setCurrentIndex(salutation->findData(QStringLiteral("mrs")));
        typeInto(page, "first_name", QStringLiteral("Nora"));
        typeInto(page, "last_name", QStringLiteral("Neu"));
        typeInto(page, "email", NEW_EMAIL);
        typeInto(page, "password", NEW_PASSWORD);
        typeInto(page, "password_repeat", NEW_PASSWORD);
        page->findChild<QCheckBox*>(QStringLiteral("min_age_accepted"))->setChecked(true);
        page->findChild<QCheckBox*>(QStringLiteral("picVaultsTermsCheckBox"))->setChecked(true);
        page->findChild<QCheckBox*>(QStringLiteral("picVaultsPrivacyCheckBox"))->setChecked(true);
        auto* registration = page->findChild<QPushButton*>(QStringLiteral("picVaultsRegisterButton"));
        // A click on a disabled button does nothing, so a form still incomplete is reported here
        // and not as a login that never came.
        ASSERT_TRUE(registration->isEnabled());
        registration->click();
    });
    bool stored = false;
    KXCloudLoginController::instance()->loginThen(QString(), [&stored] { stored = true; });
    EXPECT_TRUE(stored);
    EXPECT_TRUE(KXPicVaultDatabase::instance()->isLoggedIn());
    EXPECT_EQ(KXPicVaultDatabase::instance()->accountData().email(), NEW_EMAIL);
}

// "Anmeldung speichern" is ticked only where a login was kept before (as
// the order wizard's box): without a keychain that keeps one, the box
// would promise what cannot be.
TEST_F(CloudLogin, TheKeepBoxIsTickedOnlyWhereALoginWasKept)
{
    for (const bool kept : {false, true}) {
        KXSettings(QStringLiteral("PicVaults"))
            .writeEntry(QStringLiteral("savedLogin"), kept ? ERIKA : QString(), true);
        // Built after the entry is written and never executed: the state of the box straight after
        // construction is what counts. With an empty entry it is unticked, with ERIKA ticked.
        KXCloudLoginDialog dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("cloudLoginSave"))->isChecked(), kept) << kept;
    }
}

// A login to be kept where the keychain refuses it: the note that it was
// not kept comes first, and what the login was for goes on only after it,
// so that its own word never stands over the note.
TEST_F(CloudLogin, TheNoteOfALoginNotKeptComesBeforeWhatTheLoginWasFor)
{
    // The keychain refuses the login and also holds its answer back until answerPending, which
    // opens the gap between login and answer that the test looks into.
    keychain->setAvailable(false);
    keychain->setSilent(true);
    answerTheDialog([](KXCloudLoginDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("cloudLoginSave"))->setChecked(true);
        logInWith(dialog, ERIKA, PASSWORD);
    });
    const auto notes = [] {
        int count = 0;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            count += prompt.text.startsWith(QStringLiteral("Die Anmeldedaten wurden nicht gespeichert")) ? 1 : 0;
        return count;
    };
    // -1 means that the callback has not run, as a count is never negative. A 0 later would mean
    // that it ran before the note, a 1 that the note was there first.
    int notesBefore = -1;
    KXCloudLoginController::instance()->loginThen(QString(), [&notesBefore, &notes] { notesBefore = notes(); });
    ASSERT_TRUE(KXPicVaultDatabase::instance()->isLoggedIn());
    EXPECT_EQ(notesBefore, -1) << "it waits for the keychain";

    keychain->answerPending();

    EXPECT_EQ(notesBefore, 1);
    // Counted again at the end, so a second note given after the callback would be noticed.
    EXPECT_EQ(notes(), 1);
}
