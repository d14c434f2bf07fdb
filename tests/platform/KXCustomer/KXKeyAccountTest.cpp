#include "KXDirectoryConfig.h"
#include "KXKeyAccount.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
struct AccountCase
{
    const char* variant; // TAV_KEY_ACCOUNT, nullptr for unset
    QString file;
};

class KeyAccountFile : public ::testing::TestWithParam<AccountCase>
{
protected:
    void TearDown() override { qunsetenv("TAV_KEY_ACCOUNT"); }
};
} // namespace

// The installation's own account, unless a bundled one is named; a name
// without its file falls back to the installation's own.
TEST_P(KeyAccountFile, IsTheBundledFileNamedOrTheInstallationsOwn)
{
    if (GetParam().variant)
        qputenv("TAV_KEY_ACCOUNT", GetParam().variant);
    EXPECT_EQ(KXKeyAccount::accountFileName(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Variants, KeyAccountFile,
                         ::testing::Values(AccountCase{nullptr, QStringLiteral("keyaccount.json")},
                                           AccountCase{"", QStringLiteral("keyaccount.json")},
                                           AccountCase{"generic", QStringLiteral("keyaccount-generic.json")},
                                           AccountCase{" generic ", QStringLiteral("keyaccount-generic.json")},
                                           AccountCase{"gibtsnicht", QStringLiteral("keyaccount.json")}));

// The bundled generic installation lets the user choose the partner at
// start, and its id is among those asked about usage data.
TEST(KeyAccountFile, TheBundledGenericAccountShowsThePartnerSelection)
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("keyaccount-generic.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject account = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(account.value(QStringLiteral("generic")).toBool());
    EXPECT_TRUE(account.value(QStringLiteral("showPartnerSelectionAtStartup")).toBool());
    EXPECT_EQ(account.value(QStringLiteral("id")).toString(), QStringLiteral("6822"));
}
