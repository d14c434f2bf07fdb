/*
 * Checks the secret store against a backend in memory, and the keychain backend against a session
 * bus that cannot be reached. The fixture puts a new memory backend into the one shared store
 * before a test and another after it, so no secret passes from one test to the next. The results
 * come through callbacks that Answers records, some at once and some only when the backend is told
 * to answer. An answer of false and no answer at all are different results here, so the tests
 * count the calls as well.
 */
#include "KXKeychainSecretBackend.h"
#include "KXMemorySecretBackend.h"
#include "KXSecretStore.h"
#include "KXSettings.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class SecretStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<KXMemorySecretBackend>();
        // The store takes ownership of the backend; this plain pointer is valid only until
        // TearDown replaces it.
        memory = owned.get();
        KXSecretStore::instance()->setBackend(std::move(owned));
    }
    void TearDown() override { KXSecretStore::instance()->setBackend(std::make_unique<KXMemorySecretBackend>()); }

    KXMemorySecretBackend* memory = nullptr;
};

QByteArray settingsFileContent()
{
    // Without the flush a pending write could still be missing from the file, and a search for the
    // secret would prove nothing.
    KXSettings::flushSettings();
    QFile file(KXSettings::storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// The answers of the store, taken as they come.
struct Answers
{
    // Tells a negative answer from a missing one, since ok is false in both cases.
    int count = 0;
    bool ok = false;
    QString secret;

    KXSecretStore::Done done()
    {
        // The callback keeps a pointer to this object, which therefore has to outlive the requests
        // still pending.
        return [this](bool result) {
            ++count;
            ok = result;
        };
    }
    KXSecretStore::Loaded loaded()
    {
        return [this](bool found, const QString& read) {
            ++count;
            ok = found;
            secret = read;
        };
    }
};
}

TEST_F(SecretStore, KeepsASecretUntilItIsRemovedAndNeverWritesItToTheSettings)
{
    KXSecretStore* store = KXSecretStore::instance();
    Answers stored, read, removed, readAfter;
    store->storeSecret("login/a@b.de", "s3cr3t-Pa55", nullptr, stored.done());
    ASSERT_TRUE(stored.ok);
    store->loadSecret("login/a@b.de", nullptr, read.loaded());
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.secret, "s3cr3t-Pa55");
    EXPECT_FALSE(settingsFileContent().contains("s3cr3t-Pa55"));

    store->removeSecret("login/a@b.de", nullptr, removed.done());
    EXPECT_TRUE(removed.ok);
    store->loadSecret("login/a@b.de", nullptr, readAfter.loaded());
    EXPECT_EQ(readAfter.count, 1);
    EXPECT_FALSE(readAfter.ok);
}

TEST_F(SecretStore, AnUnavailableKeychainSavesNothingAndSaysSo)
{
    memory->setAvailable(false);
    KXSecretStore* store = KXSecretStore::instance();
    Answers stored, read, removed;
    store->storeSecret("login/a@b.de", "s3cr3t-Pa55", nullptr, stored.done());
    store->loadSecret("login/a@b.de", nullptr, read.loaded());
    store->removeSecret("login/a@b.de", nullptr, removed.done());
    // A failing call has to answer too: one answer each from store, load and remove makes 3.
    EXPECT_EQ(stored.count + read.count + removed.count, 3);
    EXPECT_FALSE(stored.ok);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.secret.isEmpty());
    EXPECT_FALSE(removed.ok);
    memory->setAvailable(true);
    EXPECT_TRUE(memory->isEmpty());
    EXPECT_FALSE(settingsFileContent().contains("s3cr3t-Pa55"));
}

TEST_F(SecretStore, RefusesAnEmptyKey)
{
    Answers stored;
    KXSecretStore::instance()->storeSecret(QString(), "x", nullptr, stored.done());
    EXPECT_EQ(stored.count, 1);
    EXPECT_FALSE(stored.ok);
    EXPECT_TRUE(memory->isEmpty());
}

// A keychain that does not answer (locked, its service hanging) holds
// nobody up: the call returns at once, the answer comes when the keychain
// gives it, once, and never to a caller that is gone.
TEST_F(SecretStore, ASilentKeychainAnswersLaterAndOnlyToCallersStillThere)
{
    memory->setSilent(true);
    KXSecretStore* store = KXSecretStore::instance();
    Answers stored, read, readByTheGone;
    store->storeSecret("login/a@b.de", "s3cr3t-Pa55", nullptr, stored.done());
    store->loadSecret("login/a@b.de", nullptr, read.loaded());
    {
        // Destroyed at the end of the block, before the backend answers. Its request still counts
        // among the 3 pending ones, but its callback must not run.
        QObject gone;
        store->loadSecret("login/a@b.de", &gone, readByTheGone.loaded());
    }
    EXPECT_EQ(stored.count + read.count, 0);
    EXPECT_EQ(memory->pendingCount(), 3);

    memory->answerPending();

    EXPECT_EQ(stored.count, 1);
    EXPECT_TRUE(stored.ok);
    EXPECT_EQ(read.count, 1);
    EXPECT_EQ(read.secret, "s3cr3t-Pa55");
    EXPECT_EQ(readByTheGone.count, 0);
}

TEST(KeychainSecretBackend, WithoutAReachableKeychainItAnswersFalse)
{
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kx-test-bus");
    KXKeychainSecretBackend keychain(QStringLiteral("tav-test"));
    int answers = 0;
    // Both flags start as true, so that only an answer can turn them false.
    bool written = true;
    bool found = true;
    QString read;
    keychain.writeSecret("login/a@b.de", "s3cr3t-Pa55", [&](bool ok) {
        ++answers;
        written = ok;
    });
    keychain.readSecret("login/a@b.de", [&](bool ok, const QString& secret) {
        ++answers;
        found = ok;
        read = secret;
    });
    // Runs the event loop until both answers are in, for at most 10 seconds, as they may come
    // after the calls have returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 10000));
    EXPECT_FALSE(written);
    EXPECT_FALSE(found);
    EXPECT_TRUE(read.isEmpty());
    // An unset variable reads as empty, and is unset again rather than set to an empty text.
    if (oldBus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}
