#include "KXKeychainSecretBackend.h"
#include "KXMemorySecretBackend.h"
#include "KXSecretStore.h"
#include "KXSettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
class SecretStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<KXMemorySecretBackend>();
        memory = owned.get();
        KXSecretStore::instance()->setBackend(std::move(owned));
    }
    void TearDown() override { KXSecretStore::instance()->setBackend(std::make_unique<KXMemorySecretBackend>()); }

    KXMemorySecretBackend* memory = nullptr;
};

QByteArray settingsFileContent()
{
    KXSettings::syncSettings();
    QFile file(KXSettings::storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST_F(SecretStore, KeepsASecretUntilItIsRemovedAndNeverWritesItToTheSettings)
{
    KXSecretStore* store = KXSecretStore::instance();
    ASSERT_TRUE(store->storeSecret("login/a@b.de", "s3cr3t-Pa55"));
    QString read;
    ASSERT_TRUE(store->loadSecret("login/a@b.de", &read));
    EXPECT_EQ(read, "s3cr3t-Pa55");
    EXPECT_FALSE(settingsFileContent().contains("s3cr3t-Pa55"));

    EXPECT_TRUE(store->removeSecret("login/a@b.de"));
    EXPECT_FALSE(store->loadSecret("login/a@b.de", &read));
    EXPECT_TRUE(store->removeSecret("login/a@b.de"));
}

TEST_F(SecretStore, AnUnavailableKeychainSavesNothingAndSaysSo)
{
    memory->setAvailable(false);
    KXSecretStore* store = KXSecretStore::instance();
    EXPECT_FALSE(store->storeSecret("login/a@b.de", "s3cr3t-Pa55"));
    QString read;
    EXPECT_FALSE(store->loadSecret("login/a@b.de", &read));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(store->removeSecret("login/a@b.de"));
    memory->setAvailable(true);
    EXPECT_TRUE(memory->isEmpty());
    EXPECT_FALSE(settingsFileContent().contains("s3cr3t-Pa55"));
}

TEST_F(SecretStore, RefusesAnEmptyKey)
{
    EXPECT_FALSE(KXSecretStore::instance()->storeSecret(QString(), "x"));
    EXPECT_TRUE(memory->isEmpty());
}

TEST(KeychainSecretBackend, WithoutAReachableKeychainItAnswersFalseAtOnce)
{
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kx-test-bus");
    KXKeychainSecretBackend keychain(QStringLiteral("tav-test"));
    QString read;
    EXPECT_FALSE(keychain.writeSecret("login/a@b.de", "s3cr3t-Pa55"));
    EXPECT_FALSE(keychain.readSecret("login/a@b.de", &read));
    EXPECT_TRUE(read.isEmpty());
    if (oldBus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}
