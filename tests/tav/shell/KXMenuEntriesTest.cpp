/*
 * Checks entries of the main window's menus and tool bars: whether they are enabled, which
 * shortcuts they claim, and what the user is told when no server is set. The fixture loads the
 * catalogue, empties the server address and builds the window, so a test starts without a server
 * unless it sets an address itself. Actions, server address, editor and recorded prompts are
 * reached through static calls and outlast a test, which is why the address is put back afterwards
 * and the prompts are reset around the calls that raise them.
 */
#include "KXActionRegistry.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXAutoBookController.h"
#include "KXDirectoryConfig.h"
#include "KXComponentSelectionWidget.h"
#include "KXExtrasSelctionWidget.h"
#include "KXHelpSystem.h"
#include "KXMainWindow.h"
#include "KXModelFactory.h"
#include "KXPhotoFunController.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXServerAddress.h"
#include "KXUnavailableActions.h"
#include "KXTestMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <memory>

// Entries of the menus and tool bars that a user found doing nothing: each
// either works or is disabled and says why in its tool tip.
class MenuEntries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        // Kept before it is overwritten, so that TearDown can put it back for the tests that
        // follow.
        previousServer = KXServerAddress::baseUrl();
        // Emptied before the window is built: the cases without a server do not call apply()
        // themselves and read the actions as SetUp leaves them.
        KXServerAddress::setBaseUrl(QUrl());
        KXTestMainWindow::build();
    }
    void TearDown() override
    {
        KXServerAddress::setBaseUrl(previousServer);
        // Changing the address is not enough, as the shared actions keep their state and tool tip
        // until the rules are applied to them again.
        KXUnavailableActions::apply();
    }
    static QAction* action(int type) { return KXActionRegistry::instance()->action(type); }
    // Searches the top level of the menu bar. The title must match the entry's text exactly, and
    // nullptr comes back both for an unknown title and for a window whose menu widget is no
    // QMenuBar.
    static QMenu* menu(const QString& title)
    {
        const auto* bar = qobject_cast<QMenuBar*>(KXMainWindow::instance()->menuWidget());
        if (!bar)
            return nullptr;
        for (QAction* entry : bar->actions())
            if (entry->menu() && entry->text() == title)
                return entry->menu();
        return nullptr;
    }

    QUrl previousServer;
};

struct UnavailableCase
{
    const char* name;
    int type;
    bool withServer;
    bool enabled;
    // Part of the expected tool tip in UTF-8, since it holds German text; it is not looked at when
    // the entry is expected to be enabled.
    const char* reason;
};

class UnavailableEntry : public MenuEntries, public ::testing::WithParamInterface<UnavailableCase>
{
};

TEST_P(UnavailableEntry, IsDisabledWithItsReasonOrEnabled)
{
    if (GetParam().withServer) {
        // The address has to be set before apply(). For type 163 this turns the disabled entry of
        // "UpdatesWithoutServer" into the enabled one of "UpdatesWithServer".
        KXServerAddress::setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        KXUnavailableActions::apply();
    }
    QAction* entry = action(GetParam().type);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->isEnabled(), GetParam().enabled);
    // SetUp left the entry without a server, so this also checks that enabling it took the old
    // reason out of the tool tip.
    if (GetParam().enabled)
        EXPECT_FALSE(entry->toolTip().contains(QStringLiteral("Nicht verfügbar"))) << entry->toolTip().toStdString();
    else
        EXPECT_TRUE(entry->toolTip().contains(QString::fromUtf8(GetParam().reason))) << entry->toolTip().toStdString();
}

// The last case stays disabled although a server is set, because its reason is the data folder and
// not the server. The names become part of the test names, where GoogleTest takes letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableEntry,
    ::testing::Values(UnavailableCase{"HelpWithoutServer", 1135, false, false, "Online-Hilfe"},
                      UnavailableCase{"OnlineHelpWithoutServer", 1170, false, false, "Online-Hilfe"},
                      UnavailableCase{"UpdatesWithoutServer", 163, false, false, "Aktualisierungen"},
                      UnavailableCase{"HelpWithServer", 1135, true, true, ""},
                      UnavailableCase{"UpdatesWithServer", 163, true, true, ""},
                      UnavailableCase{"NewWindowOnTheSameDataFolder", 334, true, false, "denselben Datenordner"}),
    [](const ::testing::TestParamInfo<UnavailableCase>& info) { return std::string(info.param.name); });

// Qt runs no action for a key sequence that two actions claim.
TEST_F(MenuEntries, CtrlShiftZRedoesAndNoOtherEntryClaimsIt)
{
    const QKeySequence redo(QStringLiteral("Ctrl+Shift+Z"));
    EXPECT_TRUE(action(6)->shortcuts().contains(redo));
    EXPECT_TRUE(action(6)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    // findChildren() goes through the whole object tree below the window, so actions of nested
    // menus and widgets are compared too.
    for (QAction* other : KXMainWindow::instance()->findChildren<QAction*>()) {
        if (other != action(6) && other->shortcuts().contains(redo))
            ADD_FAILURE() << other->text().toStdString() << " claims Ctrl+Shift+Z as well";
    }
}

TEST_F(MenuEntries, TheTextsMenuHoldsNoEmptyBoxOnlyEntriesWithText)
{
    QMenu* texts = menu(QStringLiteral("Texte"));
    ASSERT_TRUE(texts);
    // popup() emits aboutToShow, on which a menu may fill itself, and returns at once, whereas
    // exec() would wait for the user.
    texts->popup(QPoint());
    for (QAction* entry : texts->actions()) {
        EXPECT_FALSE(qobject_cast<QWidgetAction*>(entry)) << entry->text().toStdString();
        EXPECT_TRUE(entry->isSeparator() || !entry->text().isEmpty());
    }
    texts->hide();
}

// The map option starts at 1 € and shows the price list's map add-on once
// the assistant starts for a product.
TEST_F(MenuEntries, TheMapSurchargeIsThePriceListsMapAddOnOnceTheAssistantStarts)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const KXArticle book = KXArticle::createFromArticleId(1001);
    const KXArticle mapAddOn = book.findMapAddOn();
    ASSERT_TRUE(mapAddOn.isValid());
    // With an add-on of exactly 100 cents the last check would pass even if the price never
    // changed.
    ASSERT_NE(mapAddOn.price().cents(), 100) << "a price other than the starting one";
    editor->setModel(KXModelFactory::createFullModel(book, false));

    auto tabs = std::make_unique<KXComponentSelectionWidget>();
    const QList<KXExtrasSelctionWidget*> options = tabs->findChildren<KXExtrasSelctionWidget*>();
    ASSERT_EQ(options.size(), 1);
    EXPECT_EQ(options.first()->landMapPrice().cents(), 100);
    // The signal is emitted by hand in place of a real run. A stopped assistant (false) must leave
    // the price at 100 cents; the switch to the add-on's price comes with true.
    emit editor->autoBookController()->assistantRunning(false);
    EXPECT_EQ(options.first()->landMapPrice().cents(), 100);
    emit editor->autoBookController()->assistantRunning(true);
    EXPECT_EQ(options.first()->landMapPrice().cents(), mapAddOn.price().cents());
}

// The start page's "Hilfe" link reaches the help system directly.
TEST_F(MenuEntries, HelpWithoutServerSaysWhyInsteadOfDoingNothing)
{
    // Clears what earlier tests recorded, as the count of exactly one prompt below is meant for
    // this call alone.
    KXPromptScript::reset();
    KXHelpSystem::instance()->showHelp();
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Hilfe"));
    EXPECT_TRUE(prompts.first().text.contains(QStringLiteral("nicht verfügbar")));
    KXPromptScript::reset();
}

TEST_F(MenuEntries, CheckingForUpdatesWithoutServerSaysWhy)
{
    KXPromptScript::reset();
    KXProgramUpdateJobScheduler::instance()->checkForUpdates();
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.contains(QStringLiteral("kein Server")));
    KXPromptScript::reset();
}
