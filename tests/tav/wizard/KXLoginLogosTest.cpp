/*
 * Checks which logos stand on the login screen of the order and my-account wizards, and what a
 * click on them opens. LogoList puts a list into the shared resources before createWizard builds
 * the screen, and paradeOf then looks for the logo frame on it. The parameterised test sets up the
 * key account instead and looks for the partner's logo in the my-account wizard. Resources, help
 * configuration and key account are shared by the whole process, so destructors and teardowns undo
 * each change.
 */
#include "KXWizardFixture.h"

#include "KXBrowserDialog.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXLoopedOrderWizard.h"
#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetrieverTAV.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardScreenLogin.h"
#include "KXReloadableResourcesManager.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

namespace {
// The resources' logo list, put back after the test.
class LogoList
{
public:
    // The old list is read in the initialiser, before the body overwrites it.
    explicit LogoList(const QVariantList& logos)
        : myPrevious(KXReloadableResourcesManager::instance()->resource(QStringLiteral("logos")))
    {
        KXReloadableResourcesManager::instance()->setResource(QStringLiteral("logos"), logos);
    }
    // Runs when the local object goes out of scope, so the list is restored even if a failed
    // ASSERT leaves the test early.
    ~LogoList() { KXReloadableResourcesManager::instance()->setResource(QStringLiteral("logos"), myPrevious); }

private:
    QVariant myPrevious;
};

// An empty link makes a plain logo, one whose click opens nothing.
QVariantMap logo(const char* file, const char* link)
{
    return {{QStringLiteral("file"), QString::fromLatin1(file)}, {QStringLiteral("link"), QString::fromLatin1(link)}};
}

// The click hands no dialog to the test, so the browser dialogs are picked out of all top-level
// widgets of the application.
QList<KXBrowserDialog*> browserDialogs()
{
    QList<KXBrowserDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<KXBrowserDialog*>(widget))
            dialogs << dialog;
    return dialogs;
}
}

class LoginLogos : public WizardAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        previousRetriever = KXOnlineHelpConfig::instance()->retriever();
        // The configuration gets a pointer to a member of this fixture, so TearDown has to set the
        // previous retriever again before the fixture is destroyed.
        KXOnlineHelpConfig::instance()->setRetriever(&retriever);
    }
    void TearDown() override
    {
        KXOnlineHelpConfig::instance()->setRetriever(previousRetriever);
        WizardAgainstLoopbackServer::TearDown();
    }

    QFrame* paradeOf(KXOrderWizard* shown) const
    {
        auto* login = qobject_cast<KXOrderWizardScreenLogin*>(screenNamed(shown, QStringLiteral("KXOrderWizardScreenLogin")));
        if (!login)
            return nullptr;
        // The frame is recognised by its style property, not by an object name.
        for (QFrame* frame : login->widget()->findChildren<QFrame*>())
            if (frame->property("cssstyle").toString() == QLatin1String("FrameLogoParade"))
                return frame;
        return nullptr;
    }

    KXOnlineHelpConfigRetrieverTAV retriever;
    KXOnlineHelpConfigRetriever* previousRetriever = nullptr;
};

TEST_F(LoginLogos, ALinkedLogoOpensItsPageWithTheHelpParametersAndAPlainOneDoesNothing)
{
    // The order of this list decides the button indexes below: 0 is the linked logo, 1 the plain
    // one.
    LogoList logos({logo("logos/sicher-bezahlen.svg", "partner/a.html"), logo("logos/klimaneutral.svg", "")});
    createWizard(0, 1);
    QFrame* parade = paradeOf(wizard.get());
    ASSERT_NE(parade, nullptr);
    const QList<QPushButton*> buttons = parade->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0)->toolTip(), QStringLiteral("Für weitere Informationen klicken Sie bitte hier."));
    EXPECT_FALSE(buttons.at(0)->icon().isNull());
    EXPECT_TRUE(buttons.at(1)->toolTip().isEmpty());

    // The plain logo is clicked first, while no browser dialog is open; after the other click the
    // empty list would prove nothing.
    buttons.at(1)->click();
    EXPECT_TRUE(browserDialogs().isEmpty());
    buttons.at(0)->click();
    const QList<KXBrowserDialog*> dialogs = browserDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    const QUrl opened = dialogs.first()->url();
    // The link is relative and resolves against the server's base address. The query is cut off
    // for this comparison and checked on its own in the next line.
    EXPECT_EQ(opened.adjusted(QUrl::RemoveQuery), server.baseUrl().resolved(QUrl(QStringLiteral("/partner/a.html"))));
    EXPECT_TRUE(QUrlQuery(opened).hasQueryItem(QStringLiteral("clientid"))) << opened.toString().toStdString();
    dialogs.first()->close();
}

TEST_F(LoginLogos, WithoutLogosThereIsNoParadeAndTheExpressLoginNeverHasOne)
{
    {
        // The block ends this list before the next one is set, so each of the two saves and
        // restores the original list.
        LogoList none({});
        createWizard(0, 1);
        EXPECT_EQ(paradeOf(wizard.get()), nullptr);
    }
    LogoList logos({logo("logos/klimaneutral.svg", "")});
    // This time there is a logo, so the missing parade comes from the false passed here and not
    // from an empty list.
    createWizard(0, 1, false);
    EXPECT_EQ(paradeOf(wizard.get()), nullptr);
}

struct KeyAccountCase
{
    bool generic;
    const char* partner;
    bool shown;
};

void PrintTo(const KeyAccountCase& c, std::ostream* os)
{
    *os << (c.generic ? "generic" : "own") << " partner '" << c.partner << "'";
}

class MyAccountKeyAccountLogo : public LoginLogos, public ::testing::WithParamInterface<KeyAccountCase>
{
protected:
    void TearDown() override
    {
        KXKeyAccount::instance()->setGeneric(false, false);
        KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("configuredKeyAccount"));
        LoginLogos::TearDown();
    }
};

TEST_P(MyAccountKeyAccountLogo, StandsAboveTheLoginOnlyForAGenericInstallationGivenToAPartner)
{
    const KeyAccountCase& c = GetParam();
    KXKeyAccount::instance()->setGeneric(c.generic, false);
    // Without a partner no entry is written at all, so that case runs with the key missing rather
    // than empty.
    if (*c.partner)
        KXGenericKeyAccountController::instance()->writeEntry(QStringLiteral("configuredKeyAccount"),
                                                              QString::fromLatin1(c.partner));
    adopt(KXOrderWizardFactory::instance()->createMyAccountWizard(0x40a901));
    QWidget* login = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenLogin"))->widget();
    auto* logoLabel = login->findChild<QLabel*>(QStringLiteral("keyAccountLogoLabel"));
    ASSERT_EQ(logoLabel != nullptr, c.shown);
    if (c.shown) {
        EXPECT_FALSE(logoLabel->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(login->findChild<QLabel*>(QStringLiteral("keyAccountHintLabel"))->text(),
                  QStringLiteral("Ihr Fotohändler:"));
    }
}

// Both conditions are needed: a generic installation with PARTNER7 shows the logo, while a generic
// one without a partner and an own one with PARTNER7 do not.
INSTANTIATE_TEST_SUITE_P(Installations, MyAccountKeyAccountLogo,
                         ::testing::Values(KeyAccountCase{true, "PARTNER7", true}, KeyAccountCase{true, "", false},
                                           KeyAccountCase{false, "PARTNER7", false}));
