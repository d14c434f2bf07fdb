/*
 * Drives the section dialog against a local HTTPS server that answers with pages made by the
 * tests. The tests of the buttons set the server's response, open the dialog, wait for the load,
 * press a button and then compare the dialog's result and section with the last section kept in
 * KXEditorSettings. The others look at the dialog's texts, its headline configuration and the
 * address it builds. The environment, the settings, the catalogue and the key account belong to
 * the whole process, so the fixtures set them before a test and put them back afterwards.
 */
#include "KXApplicationLocale.h"
#include "KXArticleCatalogue.h"
#include "KXEditorSettings.h"
#include "KXKeyAccount.h"
#include "KXLegacyWebTestSupport.h"
#include "KXLocrMapDialog.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXTestHttpsServer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTcpServer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const QString SECTION = QStringLiteral("https://print.example/map?north=50.5&west=8.1&south=49.9&east=8.9");

// A section dialog on the service's page as the HTTPS loopback server gives it.
class KXLocrMapDialogTest : public ::testing::Test
{
protected:
    // Stores a default section at the end, so that a later isDefault() on the settings proves that
    // the test stored nothing.
    void SetUp() override
    {
        // A failure here ends SetUp; googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(server.isReady());
        KXPromptScript::reset();
        qputenv("TAV_TEST_ACCEPT_LOOPBACK_CERT", "1");
        useHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        KXEditorSettings::instance()->setLastLocrMapConfig(KXLocrMapConfig());
    }
    // Environment variables outlive the test object, so both are removed for the tests that run
    // later in the process.
    void TearDown() override
    {
        qunsetenv("TAV_TEST_ACCEPT_LOOPBACK_CERT");
        qunsetenv("TAV_LOCR_HOST");
        KXPromptScript::reset();
    }

    static void useHost(const QString& host) { qputenv("TAV_LOCR_HOST", host.toUtf8()); }
    // Shows the dialog's page as the user would see it, once loaded.
    bool openDialog(KXLocrMapDialog& dialog)
    {
        // waitForLoadAt makes its spy only after this call, so a loadFinished emitted during the
        // call would be missed.
        dialog.setMapConfig(KXLocrMapConfig());
        return waitForLoadAt(dialog.webView(), dialog.locrBaseUrl());
    }
    // click() runs the connected slots before it returns, which is why the tests may read the
    // dialog's result right after a press.
    static void press(KXLocrMapDialog& dialog, QDialogButtonBox::StandardButton button)
    {
        dialog.buttonBox()->button(button)->click();
    }

    // Every test has its own server object, so the port can differ each time; SetUp therefore
    // writes it into the host variable anew.
    KXTestHttpsServer server;
};

// What getPrintMapUrl() on the page gives decides whether OK takes it.
struct AnswerCase
{
    // Becomes part of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    QByteArray page;
    bool accepted;
};

class KXLocrMapDialogAnswerTest : public KXLocrMapDialogTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(KXLocrMapDialogAnswerTest, OkTakesOnlyASectionThePageGives)
{
    server.setResponse("/v3/index4.php", GetParam().page);
    KXLocrMapDialog dialog;
    ASSERT_TRUE(openDialog(dialog));
    press(dialog, QDialogButtonBox::Ok);
    // Read after the press, to compare what the settings keep with what the dialog itself holds.
    const KXLocrMapConfig stored = KXEditorSettings::instance()->lastLocrMapConfig();
    if (GetParam().accepted) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Both sides come from the same address, so a bound changed on its way through the page's
        // script would show here.
        EXPECT_EQ(dialog.getMapConfig(), KXLocrMapConfig::createFrom(QUrl(SECTION)));
        EXPECT_EQ(stored, dialog.getMapConfig());
    } else {
        // A new dialog's result is 0, the same as Rejected, so this holds both for a dialog still
        // open and for a rejected one.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.getMapConfig().isDefault());
        EXPECT_TRUE(stored.isDefault());
    }
}

// Only the first page gives a usable section. The second address has no bounds at all, the third
// has the north bound "x", which is no number, and the last page does not define getPrintMapUrl().
INSTANTIATE_TEST_SUITE_P(
    Pages, KXLocrMapDialogAnswerTest,
    ::testing::Values(AnswerCase{"section", pageAnswering(SECTION), true},
                      AnswerCase{"defaultSection", pageAnswering(QStringLiteral("https://print.example/map")), false},
                      AnswerCase{"invalidSection",
                                 pageAnswering(QStringLiteral("https://print.example/map?north=x&west=8&south=49&east=9")),
                                 false},
                      AnswerCase{"noScript", "<html><body>map</body></html>", false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Listening on port 0 lets the system pick a free port; once the listener is closed, a connection
// to that port finds no server.
TEST_F(KXLocrMapDialogTest, OkOnAnUnreachablePageKeepsTheDialogOpen)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // Read before close(), because a QTcpServer that no longer listens reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();
    // Replaces the host from SetUp and has to come before the dialog loads its page.
    useHost(QStringLiteral("127.0.0.1:%1").arg(port));
    KXLocrMapDialog dialog;
    // waitForLoadAt gives false for a failed load as well as for none within its time, and either
    // will do here.
    EXPECT_FALSE(openDialog(dialog));
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(KXEditorSettings::instance()->lastLocrMapConfig().isDefault());
}

TEST_F(KXLocrMapDialogTest, CancelStoresNothing)
{
    // The page offers a good section, so an empty result below is due to Cancel and not to the
    // page.
    server.setResponse("/v3/index4.php", pageAnswering(SECTION));
    KXLocrMapDialog dialog;
    ASSERT_TRUE(openDialog(dialog));
    press(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.getMapConfig().isDefault());
    EXPECT_TRUE(KXEditorSettings::instance()->lastLocrMapConfig().isDefault());
}

// The network settings open on their page; only an accepted change reloads.
class KXLocrMapDialogNetworkTest : public KXLocrMapDialogTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(KXLocrMapDialogNetworkTest, ChangedNetworkSettingsReloadThePage)
{
    const bool accepted = GetParam();
    server.setResponse("/v3/index4.php", pageAnswering(SECTION));
    KXLocrMapDialog dialog;
    ASSERT_TRUE(openDialog(dialog));
    // Takes the flag by value, because the answerer stays installed after this statement and is
    // called from within the click.
    KXRequest::setAnswerer([accepted](const KXPrompt&) {
        return accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    // Made after the first load has ended, so it counts only loads that the button sets off.
    QSignalSpy started(dialog.webView(), &KXWebView::loadStarted);
    press(dialog, QDialogButtonBox::RestoreDefaults);
    const QList<KXPrompt> preferences = KXPromptScript::promptsNamed(QStringLiteral("KXPreferencesDialog"));
    // An ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(preferences.size(), 1);
    EXPECT_EQ(preferences.first().options, 128);
    if (accepted) {
        // The reload may already have begun during the click. wait() looks only for a further
        // signal, so the spy is checked first.
        EXPECT_TRUE(!started.isEmpty() || started.wait(5000));
    } else {
        // That nothing happens can only be seen by letting the event loop run for a while.
        QTest::qWait(300);
        EXPECT_TRUE(started.isEmpty());
    }
    // Holds for both answers: changing the network settings never takes the section.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Answers, KXLocrMapDialogNetworkTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "accepted" : "cancelled");
                         });

TEST_F(KXLocrMapDialogTest, LooksAsTheServiceDialog)
{
    KXLocrMapDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("locrMapDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kartenausschnitt wählen"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.maximumSize(), QSize(1050, 750));
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::RestoreDefaults)->text(),
              QStringLiteral("Netzwerkeinstellungen ändern"));
    EXPECT_EQ(dialog.webView()->widget()->objectName(), QStringLiteral("myWebView"));
}

TEST_F(KXLocrMapDialogTest, HeadlineHoldsTitleSpacerPriceListAndHelpCentredAtTheBottom)
{
    KXLocrMapDialog dialog;
    // The item types and the alignment as the headline bar's flag values.
    QList<KXHeadlineItem> items;
    // The order of the list matters, as QList compares item by item. 0x44 is 0x40 with 0x04, in Qt
    // AlignBottom with AlignHCenter.
    for (int type : {0x4000, 64, 8, 32})
        items << KXHeadlineItem(KXHeadlineItemType(type), Qt::Alignment(0x44));
    const KXDialogConfig config = dialog.createConfig();
    EXPECT_EQ(config.headlineConfig().items, items);
    EXPECT_EQ(config.headlineConfig().height, -1);
    EXPECT_EQ(config.kind(), int(KXDialogConfig::WithHeadline));
    EXPECT_EQ(config.buttons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(config.defaultButton(), QDialogButtonBox::Ok);
    // The dialog is made with it.
    EXPECT_EQ(dialog.config().headlineConfig().items, items);
}

// The address of the service's page: https, its path, the section's items,
// language and key account encoded, a price only with a map add-on.
struct AddressCase
{
    const char* name;
    int articleId; // 0: no product in the editor
    QList<int> mapAddOnFor; // the map add-on's products; empty: every product
    bool price;
};

class KXLocrMapDialogAddressTest : public KXLocrMapDialogTest, public ::testing::WithParamInterface<AddressCase>
{
protected:
    // Puts the shared objects back before the base class clears the environment: no product, the
    // earlier key account ID, and the add-on as it was before the test added its changed copy.
    void TearDown() override
    {
        KXPhotoFunController::instance()->resetModel();
        KXKeyAccount::instance()->set(myKeyAccount, QString(), QUrl());
        KXArticleCatalogue::instance()->add(myMapAddOn);
        KXLocrMapDialogTest::TearDown();
    }
    // Read while the fixture is constructed, thus before the test body sets another account.
    QString myKeyAccount = KXKeyAccount::instance()->keyAccountId();
    KXArticle myMapAddOn = KXArticle::createFromArticleId(9301);
};

TEST_P(KXLocrMapDialogAddressTest, FullAddress)
{
    ASSERT_TRUE(myMapAddOn.isValid());
    // Only the copy is changed; TearDown needs the untouched article.
    KXArticle addOn = myMapAddOn;
    addOn.setAddOnFor(GetParam().mapAddOnFor);
    KXArticleCatalogue::instance()->add(addOn);
    // The ampersand and the space show whether the value is encoded: they must arrive as %26 and
    // %20, since a bare ampersand would end the item.
    KXKeyAccount::instance()->set(QStringLiteral("A&B C"), QString(), QUrl());
    if (GetParam().articleId) {
        auto* product = new KXModel();
        product->setArticleId(GetParam().articleId);
        KXPhotoFunController::instance()->setModel(product);
    }
    KXLocrMapDialog dialog;
    // The section has to be set before the address is asked for, as its items are part of the
    // query.
    dialog.setMapConfig(KXLocrMapConfig::createFrom(QUrl(SECTION)));
    const QUrl address = dialog.locrFullUrl();
    EXPECT_EQ(address.scheme(), QStringLiteral("https"));
    EXPECT_EQ(address.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address.port(), server.serverPort());
    EXPECT_EQ(address.path(), QStringLiteral("/v3/index4.php"));
    // Fully encoded, so that the escapes can be compared literally; a decoded form could hide a
    // missing one.
    const QString query = address.query(QUrl::FullyEncoded);
    // The section's own items come first.
    QUrlQuery section;
    section.setQueryItems(KXLocrMapConfig::createFrom(QUrl(SECTION)).createLocrMapDialogQuery());
    // Adding "&language=" to the expected start also proves that nothing stands between the
    // section's items and the language.
    EXPECT_TRUE(query.startsWith(section.toString(QUrl::FullyEncoded) + QStringLiteral("&language="))) << qPrintable(query);
    // The program's own language (German where the run has none).
    EXPECT_TRUE(query.contains(QStringLiteral("&language=") + KXApplicationLocale::name())) << qPrintable(query);
    EXPECT_TRUE(query.contains(QStringLiteral("&keyaccount=A%26B%20C"))) << qPrintable(query);
    EXPECT_EQ(QUrlQuery(address).hasQueryItem(QStringLiteral("price")), GetParam().price) << qPrintable(query);
}

// With product 1001 an empty list means the add-on fits and a price is expected; the list {2001}
// leaves 1001 out, so there is none. Without a product there is none even though the list is
// empty.
INSTANTIATE_TEST_SUITE_P(Products, KXLocrMapDialogAddressTest,
                         ::testing::Values(AddressCase{"noProduct", 0, {}, false},
                                           AddressCase{"productWithMapAddOn", 1001, {}, true},
                                           AddressCase{"mapAddOnOfAnotherProduct", 1001, {2001}, false}),
                         [](const ::testing::TestParamInfo<AddressCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KXLocrMapDialogTest, WithoutConfiguredHostTheAddressHasNone)
{
    // Takes away the host that SetUp has set, before the dialog is made.
    qunsetenv("TAV_LOCR_HOST");
    KXLocrMapDialog dialog;
    EXPECT_TRUE(dialog.locrBaseUrl().host().isEmpty());
    EXPECT_EQ(dialog.locrBaseUrl().path(), QStringLiteral("/v3/index4.php"));
    // The hint page stays; it sends the browser nowhere.
    QSignalSpy finished(dialog.webView(), &KXWebView::loadFinished);
    dialog.setMapConfig(KXLocrMapConfig());
    ASSERT_TRUE(finished.wait(20000));
    // Gives a late navigation time to start; it would show as the https scheme below.
    QTest::qWait(300);
    EXPECT_NE(dialog.webView()->url().scheme(), QStringLiteral("https"));
}

} // namespace
