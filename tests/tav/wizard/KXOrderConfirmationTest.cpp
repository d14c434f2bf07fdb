// The confirmation of an online order: its private file, its deposit-form
#include "KXPlatformIndependent.h"
// links and what follows it when the cloud upload is offered.
#include "KXWizardFixture.h"

#include "KXActionRegistry.h"
#include "KXCartFixture.h"
#include "KXCloudServiceConfig.h"
#include "KXOrderGroup.h"
#include "KXOrderWizardScreenNetFinal.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QUrlQuery>

#include <sys/stat.h>

namespace {
// The form recorded in the cart for the order. The links under test never carry this address, so
// seeing it opened shows that it was looked up and not taken from the link.
const QUrl FORM_URL(QStringLiteral("https://zahlung.example.com/formular?auftrag=A-17"));

// Takes what the platform would open in the system browser.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls()
    {
        // A handler is registered for one scheme at a time, hence the loop. The slot is passed as
        // a string, so a new name for open() must be repeated here.
        for (const char* scheme : {"http", "https"})
            KXPlatformIndependent::instance()->setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~OpenedUrls() override
    {
        // A null receiver takes the registration back before this object is gone; otherwise later
        // tests would call into a destroyed receiver.
        for (const char* scheme : {"http", "https"})
            KXPlatformIndependent::instance()->setUrlHandler(QLatin1String(scheme), nullptr, nullptr);
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

class Confirmation : public WizardAgainstLoopbackServer
{
protected:
    // The form is recorded for shipping group 1, the same number that withDepositQuery() puts into
    // the link. The two must change together.
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        KXOrderItem* book = cart.add(1001);
        KXCartFixture::cart()->setDepositFormUrl(KXShippingGroupId(1), FORM_URL);
        Q_UNUSED(book)
    }
    // The cloud setting lives in a singleton that outlives the test, so it is switched off after
    // each test, whether or not the test had switched it on.
    void TearDown() override
    {
        KXCloudServiceConfig::instance()->setPostOrderUploadToBrixPicVaultsAllowed(false);
        WizardAgainstLoopbackServer::TearDown();
    }
    KXOrderWizardScreenNetFinal* shownConfirmation()
    {
        createWizard(0, 1);
        auto* screen = static_cast<KXOrderWizardScreenNetFinal*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenNetFinal")));
        // Called directly, so the confirmation is prepared without becoming the wizard's current
        // page. Tests that need it as the current page call showPage() afterwards.
        screen->atShow();
        return screen;
    }
    // Replaces whatever query the page had: page.html becomes
    // page.html?shippingGroup=1&depositFormURL=1.
    static QUrl withDepositQuery(QUrl url)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("shippingGroup"), QStringLiteral("1"));
        query.addQueryItem(QStringLiteral("depositFormURL"), QStringLiteral("1"));
        url.setQuery(query);
        return url;
    }

    KXCartFixture cart;
};
}

TEST_F(Confirmation, ItsFileIsPrivateAndGoesWithTheWizard)
{
    // Kept as a copy, because the name is still needed after the wizard and its screens are gone.
    const QString file = shownConfirmation()->confirmationFileName();

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // The mask drops the file type bits of st_mode; what remains must be read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^orderconfirmation_\\w{6}\\.html$"))
                    .match(QFileInfo(file).fileName())
                    .hasMatch())
        << file.toStdString();
    // The order is sent: no way back to the processing screen.
    wizard->showPage(screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenNetFinal"))->widget());
    EXPECT_FALSE(wizard->backButton()->isEnabled());
    // Destroying the wizard, not closing it, is the moment at which the file has to disappear.
    wizard.reset();
    EXPECT_FALSE(QFile::exists(file));
}

namespace {
struct DepositLinkCase
{
    const char* name;
    // The address the link leads to; empty for the confirmation's own file.
    QString page;
    // True if FORM_URL is expected to open, false if nothing at all may open.
    bool opens;
};

// googletest finds this through the argument's namespace, so it has to stay beside
// DepositLinkCase; failures then show the case's name instead of raw bytes.
void PrintTo(const DepositLinkCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class DepositLink : public Confirmation, public ::testing::WithParamInterface<DepositLinkCase>
{
};
}

TEST_P(DepositLink, OnlyTheConfirmationsOwnLinkOpensTheRecordedForm)
{
    KXOrderWizardScreenNetFinal* screen = shownConfirmation();
    // Catches from here to the end of the test, so it must exist before the link is handled.
    OpenedUrls opened;
    // The own file's name is known only once the confirmation is shown, so the parameter leaves it
    // empty and it is filled in here.
    const QUrl page = GetParam().page.isEmpty() ? QUrl::fromLocalFile(screen->confirmationFileName())
                                                : QUrl(GetParam().page);

    screen->handleUrlChanged(withDepositQuery(page));

    // The whole list is compared, so opening the form twice or opening the link itself would fail
    // too.
    EXPECT_EQ(opened.urls, GetParam().opens ? QList<QUrl>{FORM_URL} : QList<QUrl>{});
}

// All three links carry the same query and differ in the page alone. The refused ones come close
// on purpose: one has a similar name but is served over http, the other is a local file with a
// similar name.
INSTANTIATE_TEST_SUITE_P(
    Pages, DepositLink,
    ::testing::Values(DepositLinkCase{"OwnFile", QString(), true},
                      DepositLinkCase{"LoopbackPage", QStringLiteral("http://127.0.0.1:8080/orderconfirmation.html"), false},
                      DepositLinkCase{"OtherFile", QStringLiteral("file:///tmp/orderconfirmation_fremd.html"), false}),
    [](const ::testing::TestParamInfo<DepositLinkCase>& info) { return std::string(info.param.name); });

TEST_F(Confirmation, WithTheCloudUploadClosingLeadsToTheUpload)
{
    // Set before the wizard is built, so that it holds from the construction of the screens
    // onwards.
    KXCloudServiceConfig::instance()->setPostOrderUploadToBrixPicVaultsAllowed(true);
    KXOrderWizardScreenNetFinal* screen = shownConfirmation();
    wizard->showPage(screen->widget());

    // Read before close(), which moves the wizard to another screen and may change the button with
    // it.
    const QString nextText = wizard->nextButton()->text();
    wizard->close();

    EXPECT_EQ(nextText, QStringLiteral("Fertig"));
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenUploadToPicVaults"));
}

#include "KXOrderConfirmationTest.moc"

// Print and save are the program's actions 76 and 77: the buttons above the
// confirmation and its context menu carry them.
TEST_F(Confirmation, PrintsAndSavesThroughTheProgramsActions)
{
    KXOrderWizardScreenNetFinal* screen = shownConfirmation();
    QList<QAction*> buttonActions;
    // Buttons without a default action are passed over. The order found here matters, since the
    // list is compared in order: print first, then save.
    for (const QToolButton* button : screen->widget()->findChildren<QToolButton*>())
        if (button->defaultAction())
            buttonActions << button->defaultAction();
    // Compares pointers: the buttons must carry the registry's own action objects, not copies with
    // equal texts.
    EXPECT_EQ(buttonActions,
              (QList<QAction*>{KXActionRegistry::instance()->action(76), KXActionRegistry::instance()->action(77)}));
    EXPECT_EQ(buttonActions.first()->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(buttonActions.last()->text(), QStringLiteral("Als PDF speichern"));
    const QWidget* view = screen->widget()->findChild<QWidget*>(QStringLiteral("OrderWizardScreenNetFinalWebView"));
    ASSERT_NE(view, nullptr);
    // Only the first two entries are fixed; the view may offer further actions after them.
    EXPECT_EQ(view->actions().mid(0, 2), buttonActions);
}
