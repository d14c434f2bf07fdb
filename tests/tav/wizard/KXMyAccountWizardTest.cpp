/*
 * Opens the account wizard against a loopback server and checks by object name which screen is
 * current after opening, logging in or pressing next. The option value handed to the factory picks
 * the first screen: 0x40a901 starts on the login, 0x80a901 on the email screen. Two parameterised
 * suites then check which links the start screen offers and when the dialog controller opens a
 * dialog at all. Shop settings live in singletons that outlast a test, so each test sets what it
 * needs before it opens anything, and the parameterised fixtures put some of it back in
 * TearDown().
 */
#include "KXWizardFixture.h"

#include "KXActionRegistry.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXLoopedOrderWizard.h"
#include "KXMyAccountDialogController.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
class MyAccountWizard : public WizardAgainstLoopbackServer
{
protected:
    KXLoopedOrderWizard* createMyAccount(quint32 options)
    {
        auto* looped = KXOrderWizardFactory::instance()->createMyAccountWizard(options);
        adopt(looped);
        return looped;
    }
    // Works only while the login is the current screen: findChild() returns null on a page without
    // these fields, and the result is used unchecked. click() emits its signal inside the call, so
    // directly connected handlers have run when this returns, while queued ones still need the
    // event loop.
    void logIn(const QString& email)
    {
        QWidget* page = wizard->currentPage();
        page->findChild<QLineEdit*>(QStringLiteral("emailLineEdit"))->setText(email);
        page->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(PASSWORD);
        page->findChild<QPushButton*>(QStringLiteral("loginButton"))->click();
    }
};
}

TEST_F(MyAccountWizard, FromTheCartItStartsOnTheLoginAndGoesToTheStartScreen)
{
    createMyAccount(0x40a901);
    // Fatal on purpose, because logIn() would dereference null on another screen.
    ASSERT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLogin"));
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Mein Konto"));

    logIn(ERIKA);

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
}

TEST_F(MyAccountWizard, ABouncedAddressAtItsLoginLeadsToTheEmailScreen)
{
    // Queued before the login, so that the Yes is already waiting if a question comes up during
    // the click.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));
    createMyAccount(0x40a901);

    logIn(BOUNCED);
    // The login names its target through a queued signal.
    QCoreApplication::processEvents();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenMyAccountChangeEmail"));
    // The email screen has to appear inside the wizard that is already open, without a further
    // dialog.
    EXPECT_TRUE(promptsOfKind(KXPrompt::Dialog).isEmpty());
}

TEST_F(MyAccountWizard, AfterABouncedMailItStartsOnTheEmailScreen)
{
    // Compared with 0x40a901, bit 0x400000 is cleared and bit 0x800000 set; the lower bits are the
    // same.
    createMyAccount(0x80a901);

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenMyAccountChangeEmail"));
}

TEST_F(MyAccountWizard, NextOnATargetLeadsBackToTheStartScreen)
{
    createMyAccount(0x80a901);

    wizard->next();

    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenTrampolin"));
}

namespace {
struct LinkCase
{
    const char* name;
    quint32 options;
    // Compared as an ordered list, so the names must stand in the order in which findChildren()
    // meets the buttons.
    QStringList visibleLinks;
    // The shop's discount models (512: photo packs).
    QList<int> discountModels = {};
};

void PrintTo(const LinkCase& links, std::ostream* os)
{
    *os << links.name;
}

class StartScreenLinks : public MyAccountWizard, public ::testing::WithParamInterface<LinkCase>
{
protected:
    void TearDown() override
    {
        // The models sit in a singleton and would otherwise reach the tests that follow.
        KXOrderingDetails::instance()->setSupportedDicountModels({});
        MyAccountWizard::TearDown();
    }
};
}

TEST_P(StartScreenLinks, FollowTheOptions)
{
    KXOrderingDetails::instance()->setSupportedDicountModels(GetParam().discountModels);
    KXLoopedOrderWizard* looped = createMyAccount(GetParam().options);
    // Jumps straight to the start screen without a login, so no account data can add links.
    looped->jumpTo(looped->jumpScreen());

    QStringList visible;
    // Asks isHidden() rather than isVisible(), because isVisible() is false for each child of a
    // window that is not shown, while isHidden() tells only whether the button itself was hidden.
    for (QAbstractButton* link : looped->jumpScreen()->widget()->findChildren<QAbstractButton*>())
        if (!link->isHidden())
            visible << link->objectName();

    EXPECT_EQ(visible, GetParam().visibleLinks);
}

// 0x1000000 alone leaves no link, but together with model 512 the photo pack link remains, so that
// link does not follow this option. 0x800000 leaves just the email link.
INSTANTIATE_TEST_SUITE_P(Options, StartScreenLinks,
                         // Photo packs need the shop's discount model 512, the
                         // orders a logged-in account with orders: neither here.
                         ::testing::Values(LinkCase{"Plain",
                                                    0,
                                                    {QStringLiteral("toPasswordScreenButton"),
                                                     QStringLiteral("toAddressScreenButton"),
                                                     QStringLiteral("toNewsletterScreenButton"),
                                                     QStringLiteral("toEmailScreenButton"),
                                                     QStringLiteral("toDeletePaymentDataScreenButton"),
                                                     QStringLiteral("toDeleteUserAccountScreenButton")}},
                                           LinkCase{
                                               "HideByBaseRule", 0x800000, {QStringLiteral("toEmailScreenButton")}},
                                           LinkCase{"HideAll", 0x1000000, {}},
                                           LinkCase{"PhotoPacksAlone", 0x1000000, {QStringLiteral("toPhotoPacksScreenButton")}, {512}}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

namespace {
struct EntryCase
{
    const char* name;
    // A generic installation without a partner chosen.
    bool unconfiguredGeneric;
    bool canModify;
    // With the empty addresses used here, only 1 opens the dialog; 2 and 3 open nothing.
    int strategy;
    QUrl url;
    QStringList shownTitles;
};

void PrintTo(const EntryCase& entry, std::ostream* os)
{
    *os << entry.name;
}

class MyAccountEntry : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<EntryCase>
{
protected:
    void TearDown() override
    {
        KXKeyAccount::instance()->setGeneric(false, false);
        WizardAgainstLoopbackServer::TearDown();
    }
};
}

TEST_P(MyAccountEntry, ShowsWhatTheShopOffers)
{
    const EntryCase& entry = GetParam();
    KXClientStrategyException strategy;
    strategy.setMyAccount(entry.strategy, entry.url);
    setStrategy(strategy);
    KXOrderingDetails::instance()->setCanModifyAccountData(entry.canModify);
    KXKeyAccount::instance()->setGeneric(entry.unconfiguredGeneric, false);
    // Removes a stored partner choice, so that a generic installation really counts as
    // unconfigured.
    KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("configuredKeyAccount"));

    KXMyAccountDialogController::instance()->showMyAccountDialog(0x40a901);

    QStringList titles;
    for (const KXPrompt& prompt : promptsOfKind(KXPrompt::Dialog))
        titles << prompt.title;
    EXPECT_EQ(titles, entry.shownTitles);
    // Tells the reasons for an empty title list apart. OtherStrategy opens nothing either, but
    // must not log this line; AccountDataLocked must.
    EXPECT_EQ(
        logLines.contains(QStringLiteral("Unconfigured generic keyaccount or modifying account data is not possible")),
        !entry.canModify || entry.unconfiguredGeneric);
    // The strategy plays no part here: OtherStrategy shows no dialog and still expects true.
    EXPECT_EQ(KXMyAccountDialogController::instance()->isMyAccountEnabled(),
              entry.canModify && !entry.unconfiguredGeneric);
}

INSTANTIATE_TEST_SUITE_P(Strategies, MyAccountEntry,
                         ::testing::Values(EntryCase{"OwnWizard", false, true, 1, QUrl(), {QStringLiteral("Mein Konto")}},
                                           EntryCase{"SingleSignOnWithoutAddress", false, true, 2, QUrl(), {}},
                                           EntryCase{"OtherStrategy", false, true, 3, QUrl(), {}},
                                           EntryCase{"AccountDataLocked", false, false, 1, QUrl(), {}},
                                           EntryCase{"UnconfiguredGeneric", true, true, 1, QUrl(), {}}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(MyAccountWizard, MenuActionFollowsTheKeyAccount)
{
    // Called for its effect alone: the controller has to exist before the signals below are
    // emitted.
    KXMyAccountDialogController::instance();
    KXActionRegistry* registry = KXActionRegistry::instance();

    KXOrderingDetails::instance()->setCanModifyAccountData(false);
    // Emitted by hand, since the test expects the action to follow this signal and not the setter
    // alone. Checking off first and then on proves a real switch, whatever state the action
    // started in.
    emit KXGenericKeyAccountController::instance()->updateOrderDisplayContent();
    EXPECT_FALSE(registry->action(322)->isEnabled());

    KXOrderingDetails::instance()->setCanModifyAccountData(true);
    emit KXGenericKeyAccountController::instance()->updateOrderDisplayContent();
    EXPECT_TRUE(registry->action(322)->isEnabled());
}
