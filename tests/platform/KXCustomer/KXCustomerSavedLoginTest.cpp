/*
 * Checks saving, loading and clearing of a login whose e-mail goes to the settings and whose
 * password goes to the secret store. Each test runs on a fresh in-memory backend, which can be
 * made unavailable or silent to play a failing or slow keychain. The usual path is to enter a
 * login, save it, empty the customer record and load it again, so that the values read back can
 * only come from storage. saveLogin() and loadlogin() report their outcome through a callback,
 * which may come later than the return of the call.
 */
#include "KXCustomer.h"
#include "KXMemorySecretBackend.h"
#include "KXPicVaultsCustomer.h"
#include "KXRequest.h"
#include "KXSecretStore.h"
#include "KXSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {
const QString SAVED_EMAIL = QStringLiteral("maria@example.de");
const QString SAVED_PASSWORD = QStringLiteral("Zq7#vLp2!x-secret");

class SavedLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<KXMemorySecretBackend>();
        // Taken before the move, which leaves the unique_ptr empty. The store owns the backend
        // from then on, so this pointer is good only until another backend is set.
        keychain = owned.get();
        KXSecretStore::instance()->setBackend(std::move(owned));
        // Has to follow setBackend(): clearing a login also removes its keychain entry, which
        // would otherwise touch the backend that was set before.
        customer->clearLogin();
        customer->clearCustomer();
    }
    void TearDown() override
    {
        customer->clearLogin();
        customer->clearCustomer();
    }
    // Whether the login was saved; the in-memory keychain answers at once.
    bool save()
    {
        // The callback writes to these locals by reference, so it must run before save() returns;
        // do not use save() with a silent keychain. Counting the answers catches a callback that
        // runs twice or not at all.
        int answers = 0;
        bool saved = false;
        customer->saveLogin(nullptr, [&](bool result) {
            ++answers;
            saved = result;
        });
        EXPECT_EQ(answers, 1);
        return saved;
    }
    void enterLogin()
    {
        customer->set(KXCustomerFieldType(1), SAVED_EMAIL);
        customer->set(KXCustomerFieldType(3), SAVED_PASSWORD);
    }
    // Whether any file of the settings folder holds the text.
    static bool settingsHold(const QString& text)
    {
        // Without the flush, values still held in memory would be missed, and a check that
        // something is absent from the files would prove nothing.
        KXSettings::flushSettings();
        QDirIterator files(QFileInfo(KXSettings::storeFile()).absolutePath(), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }

    KXCustomer* customer = KXCustomer::instance();
    KXMemorySecretBackend* keychain = nullptr;
};
}

TEST_F(SavedLogin, KeepsTheEMailInTheSettingsAndThePasswordOnlyInTheKeychain)
{
    enterLogin();
    ASSERT_TRUE(save());
    EXPECT_TRUE(customer->isLoginSavedToRegistry());
    // Finding the e-mail shows that the search reaches the right files, which gives the missing
    // password in the next check its meaning.
    EXPECT_TRUE(settingsHold(SAVED_EMAIL));
    EXPECT_FALSE(settingsHold(SAVED_PASSWORD));

    customer->clearCustomer();
    ASSERT_TRUE(customer->loadlogin());
    EXPECT_EQ(customer->get(KXCustomerFieldType(1)), SAVED_EMAIL);
    EXPECT_EQ(customer->get(KXCustomerFieldType(3)), SAVED_PASSWORD);
}

TEST_F(SavedLogin, ClearingRemovesTheKeychainEntryToo)
{
    enterLogin();
    ASSERT_TRUE(save());
    customer->clearLogin();
    EXPECT_FALSE(customer->isLoginSavedToRegistry());
    EXPECT_TRUE(keychain->isEmpty());
    // The record is separate from the saved login, so it is emptied as well; a password found
    // afterwards would have come from loading.
    customer->clearCustomer();
    EXPECT_FALSE(customer->loadlogin());
    EXPECT_TRUE(customer->get(KXCustomerFieldType(3)).isEmpty());
}

TEST_F(SavedLogin, WithoutAUsableKeychainNothingIsSavedAndAnOlderLoginStays)
{
    keychain->setAvailable(false);
    enterLogin();
    EXPECT_FALSE(save());
    EXPECT_FALSE(customer->isLoginSavedToRegistry());
    // Both parts are saved or neither: an e-mail without its password must not reach the settings.
    EXPECT_FALSE(settingsHold(SAVED_EMAIL));
    EXPECT_FALSE(settingsHold(SAVED_PASSWORD));

    keychain->setAvailable(true);
    ASSERT_TRUE(save());
    keychain->setAvailable(false);
    customer->set(KXCustomerFieldType(1), "max@example.de");
    EXPECT_FALSE(save());
    keychain->setAvailable(true);
    customer->clearCustomer();
    ASSERT_TRUE(customer->loadlogin());
    EXPECT_EQ(customer->get(KXCustomerFieldType(1)), SAVED_EMAIL);
    EXPECT_EQ(customer->get(KXCustomerFieldType(3)), SAVED_PASSWORD);
}

TEST_F(SavedLogin, WithoutACallbackAFailedSaveTellsTheUser)
{
    // Recorded prompts outlast a test, and the count below must cover this save alone.
    KXRequest::clearRecording();
    keychain->setAvailable(false);
    enterLogin();
    customer->saveLogin();
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().text,
              QStringLiteral("Die Anmeldedaten wurden nicht gespeichert: Das Passwort kann auf diesem Rechner nicht "
                             "sicher abgelegt werden."));
}

// The password comes when the keychain gives it; the e-mail at once.
TEST_F(SavedLogin, LoadingDoesNotWaitForASilentKeychain)
{
    enterLogin();
    ASSERT_TRUE(save());
    customer->clearCustomer();
    // Only after save(), which relies on an immediate answer.
    keychain->setSilent(true);
    int answers = 0;
    bool found = false;

    // Returns true because a login is saved, although its password is still outstanding; the
    // callback reports the password's arrival.
    ASSERT_TRUE(customer->loadlogin(nullptr, [&](bool result) {
        ++answers;
        found = result;
    }));
    EXPECT_EQ(customer->get(KXCustomerFieldType(1)), SAVED_EMAIL);
    EXPECT_TRUE(customer->get(KXCustomerFieldType(3)).isEmpty());
    EXPECT_EQ(answers, 0);

    // Releases the held request; the callback then runs once and the password is in the record.
    keychain->answerPending();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(customer->get(KXCustomerFieldType(3)), SAVED_PASSWORD);
}

TEST_F(SavedLogin, ALoginUnderANewAddressForgetsThePasswordOfTheOldOne)
{
    enterLogin();
    ASSERT_TRUE(save());
    customer->set(KXCustomerFieldType(1), "max@example.de");
    ASSERT_TRUE(save());
    customer->clearLogin();
    EXPECT_TRUE(keychain->isEmpty());
}

TEST_F(SavedLogin, TheCloudStoreCustomerKeepsItsOwnLogin)
{
    // The fixture clears only the other customer's login, so this one needs its own clearing
    // before the test can rely on it.
    KXPicVaultsCustomer::instance()->clearLogin();
    enterLogin();
    ASSERT_TRUE(save());
    EXPECT_FALSE(KXPicVaultsCustomer::instance()->isLoginSavedToRegistry());
    KXPicVaultsCustomer::instance()->clearLogin();
    EXPECT_TRUE(customer->isLoginSavedToRegistry());
}
