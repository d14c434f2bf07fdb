/*
 * Tests preferences boxes whose values belong to other settings singletons, first alone and then
 * inside the dialog that the controller opens. The single boxes are described by a table of small
 * functions, so one test body covers cancelling, accepting and reopening for each of them. The
 * connection test runs against a local HTTP server that is either up or already gone. The wiring
 * fixture answers the dialog prompt with a callback, so a test operates the widgets while exec is
 * still running and checks the settings after it returns.
 */
#include "KXApplicationController.h"
#include "KXFotoCacheManager.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoSettings.h"
#include "KXGeoLocationSettings.h"
#include "KXModelBaseSettings.h"
#include "KXPlainModeFactory.h"
#include "KXPreferencesControllerTAV.h"
#include "KXPreferencesDialog.h"
#include "KXPreferencesExplorer.h"
#include "KXPreferencesGeoLocation.h"
#include "KXPreferencesImageProcessing.h"
#include "KXPreferencesNetworkingTest.h"
#include "KXPreferencesProactiveHelp.h"
#include "KXProActiveHelpSettings.h"
#include "KXPromptScript.h"
#include "KXTestHttpServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// findText gives -1 for a text that is not in the list, and index -1 clears the selection. A
// reworded entry thus shows up as a failed expectation about the edit.
void selectEntry(QWidget* box, const char* comboName, const QString& text)
{
    auto* combo = box->findChild<QComboBox*>(QString::fromLatin1(comboName));
    combo->setCurrentIndex(combo->findText(text));
}

bool entryShown(QWidget* box, const char* comboName, const QString& text)
{
    return box->findChild<QComboBox*>(QString::fromLatin1(comboName))->currentText() == text;
}

// The name must match the object name in the box: findChild gives null otherwise, and the callers
// use the result directly.
QCheckBox* checkBox(QWidget* box, const char* name)
{
    return box->findChild<QCheckBox*>(QString::fromLatin1(name));
}

// A box over settings another library owns: the edit, what the owner
// reads afterwards, and whether a box shows the edit.
struct SettingsBoxCase
{
    const char* name;
    // Called twice in each test, for the edited box and for the reopened one; the caller owns the
    // result.
    std::function<KXPreferencesBox*()> make;
    // Must leave the owner at a value the edit changes, since the test first asserts that the edit
    // is not shown. It also serves as clean-up.
    std::function<void()> reset;
    std::function<void(KXPreferencesBox*)> edit;
    std::function<bool()> ownerReadsEdit;
    std::function<bool(KXPreferencesBox*)> showsEdit;
};

void PrintTo(const SettingsBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each reset differs from its edit: sort option 4 against 1, decoration 4 against 0. KXDecision(0)
// shows as a ticked news box, and unticking it stores a plain no.
const SettingsBoxCase SETTINGS_BOX_CASES[] = {
    {"explorer by name descending", [] { return new KXPreferencesExplorer(nullptr); },
     [] { KXFotoExplorerSettings::instance()->setSortingOrder(4, true); },
     [](KXPreferencesBox* box) {
         selectEntry(box, "explorerSortComboBox", QStringLiteral("Dateiname"));
         selectEntry(box, "explorerDirectionComboBox", QStringLiteral("Absteigend"));
     },
     [] {
         // The direction is asked for option 1, the one the edit selects, and not for option 4
         // from the reset.
         KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
         return settings->sortOption() == 1 && !settings->isAscending(1);
     },
     [](KXPreferencesBox* box) {
         return entryShown(box, "explorerSortComboBox", QStringLiteral("Dateiname")) &&
                entryShown(box, "explorerDirectionComboBox", QStringLiteral("Absteigend"));
     }},
    {"places added at once", [] { return new KXPreferencesGeoLocation(nullptr); },
     [] { KXGeoLocationSettings::instance()->setInstantlyAddLocations(false); },
     [](KXPreferencesBox* box) { checkBox(box, "instantlyAddLocationsCheckBox")->setChecked(true); },
     [] { return KXGeoLocationSettings::instance()->instantlyAddLocations(); },
     [](KXPreferencesBox* box) { return checkBox(box, "instantlyAddLocationsCheckBox")->isChecked(); }},
    {"new photo areas undecorated", [] { return new KXPreferencesImageProcessing(nullptr); },
     [] { KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(4); },
     [](KXPreferencesBox* box) { selectEntry(box, "autoDecorationComboBox", QStringLiteral("Nicht gestalten")); },
     [] { return KXModelBaseSettings::instance()->currentAutoDecorationConfig() == 0; },
     [](KXPreferencesBox* box) { return entryShown(box, "autoDecorationComboBox", QStringLiteral("Nicht gestalten")); }},
    {"no news", [] { return new KXPreferencesProactiveHelp(nullptr); },
     [] { KXProActiveHelpSettings::instance()->setShowNews(KXDecision(0)); },
     [](KXPreferencesBox* box) { checkBox(box, "newsCheckBox")->setChecked(false); },
     [] { return KXProActiveHelpSettings::instance()->showNews() == KXDecision::fromBool(false); },
     [](KXPreferencesBox* box) { return !checkBox(box, "newsCheckBox")->isChecked(); }},
};
}

class PreferencesSettingsBox : public ::testing::TestWithParam<SettingsBoxCase>
{
protected:
    void TearDown() override { GetParam().reset(); }
};

TEST_P(PreferencesSettingsBox, AnAcceptedEditReachesTheOwnerAndSurvivesReopeningACancelledOneDoesNot)
{
    const SettingsBoxCase& c = GetParam();
    c.reset();
    std::unique_ptr<KXPreferencesBox> box(c.make());
    box->readFromConfig();
    // If the box showed the edit from the start, the expectations after accepting would prove
    // nothing.
    ASSERT_FALSE(c.showsEdit(box.get()));
    c.edit(box.get());
    // The cancelled path: the widgets must go back, and the owner must not have seen the edit.
    box->revertChanges();
    EXPECT_FALSE(c.showsEdit(box.get()));
    EXPECT_FALSE(c.ownerReadsEdit());
    c.edit(box.get());
    box->writeToConfig();
    // Syncing comes before reopening, so that the accepted edit is written out and the checks
    // below read what the store kept.
    KXSettings::syncSettings();
    KXSettings::reopenStore();
    EXPECT_TRUE(c.ownerReadsEdit());
    std::unique_ptr<KXPreferencesBox> reopened(c.make());
    reopened->readFromConfig();
    EXPECT_TRUE(c.showsEdit(reopened.get()));
}

INSTANTIATE_TEST_SUITE_P(Boxes, PreferencesSettingsBox, ::testing::ValuesIn(SETTINGS_BOX_CASES));

TEST(PreferencesSettingsBoxValues, AnUnknownDecorationReadsAsUndecorated)
{
    // No entry belongs to 7, so the box must show the one for no decoration. The last line puts
    // back 4, the value the table's reset uses as well.
    KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(7);
    KXPreferencesImageProcessing box(nullptr);
    box.readFromConfig();
    EXPECT_TRUE(entryShown(&box, "autoDecorationComboBox", QStringLiteral("Nicht gestalten")));
    KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(4);
}

TEST(PreferencesProactiveHelp, ResettingToursForgetsCompletedToursOnlyOnAccept)
{
    KXProActiveHelpSettings* settings = KXProActiveHelpSettings::instance();
    settings->setTourCompleted(QStringLiteral("editor"));
    KXPreferencesProactiveHelp box(nullptr);
    box.readFromConfig();
    checkBox(&box, "resetToursCheckBox")->setChecked(true);
    // Reverting must also take back the tick. The write after it then has nothing to reset, and
    // the completed tour stays in the list.
    box.revertChanges();
    box.writeToConfig();
    EXPECT_EQ(settings->completedTours(), QStringList({"editor"}));
    // The same box is ticked again and written without a revert, which is the only difference from
    // the steps above.
    checkBox(&box, "resetToursCheckBox")->setChecked(true);
    box.writeToConfig();
    EXPECT_TRUE(settings->completedTours().isEmpty());
}

namespace {
struct NetworkingCase
{
    bool serverUp;
    bool reachable;
    const char* resultStart;
};

void PrintTo(const NetworkingCase& c, std::ostream* os)
{
    *os << (c.serverUp ? "server up" : "server down");
}
}

class PreferencesNetworkingTest : public ::testing::TestWithParam<NetworkingCase>
{
};

TEST_P(PreferencesNetworkingTest, TheTestReportsWhetherTheTypedServerAnswers)
{
    const NetworkingCase& c = GetParam();
    // Held by pointer so that the server can be destroyed before the test starts. Its address is
    // copied first and then leads to a port that nobody serves any more.
    auto server = std::make_unique<KXTestHttpServer>();
    const QUrl address = server->baseUrl();
    if (!c.serverUp)
        server.reset();
    KXPreferencesNetworkingTest box(nullptr, nullptr);
    box.setTarget([address] { return address; });
    QSignalSpy finished(&box, &KXPreferencesNetworkingTest::testFinished);
    box.testButton()->click();
    // The signal may arrive during the click, and QSignalSpy::wait sees only signals emitted after
    // it is called, so the count is looked at first.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    EXPECT_EQ(finished.first().at(0).toBool(), c.reachable);
    EXPECT_TRUE(box.resultText().startsWith(QString::fromUtf8(c.resultStart))) << box.resultText().toStdString();
    EXPECT_TRUE(box.testButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Servers, PreferencesNetworkingTest,
                         ::testing::Values(NetworkingCase{true, true, "Der Server 127.0.0.1 ist erreichbar."},
                                           NetworkingCase{false, false, "Keine Verbindung zum Server 127.0.0.1"}));

// The controller hands the photo folder box the photo settings and points
// the connection test at the server field.
class PreferencesSettingsBoxWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        // After a fatal failure in SetUp GoogleTest skips the test body, so the tests can rely on
        // the start page being active.
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        KXApplicationController::deleteInstance();
    }
    int run(KXPreferencesType type, const std::function<void(KXPreferencesDialog*)>& look)
    {
        // Runs inside exec, while the dialog and its widgets exist, and then accepts it. Capturing
        // look by reference holds because exec returns before run does. Other prompts are accepted
        // without calling look.
        KXRequest::setAnswerer([&](const KXPrompt& prompt) {
            if (auto* dialog = qobject_cast<KXPreferencesDialog*>(prompt.dialog))
                look(dialog);
            return KXPromptAnswer::acceptedDialog();
        });
        return KXPreferencesControllerTAV::instance()->exec(type, false);
    }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    // Fetched anew for each test, because TearDown deletes the instance.
    KXApplicationController* application = KXApplicationController::instance();
};

TEST_F(PreferencesSettingsBoxWiring, ThePhotoFolderTypedIsThePhotoSettingsFolderAfterAccept)
{
    QTemporaryDir folder;
    KXFotoSettings* settings = KXFotoSettings::instance();
    const QString before = settings->picturesHome();
    const bool chosenBefore = settings->picturesHomeWasChosenByUser();
    QString shown;
    run(4, [&](KXPreferencesDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("picturesHomeEdit"));
        shown = edit->text();
        edit->setText(folder.path());
    });
    // shown was taken before the new folder was typed, so it proves that the dialog was filled
    // from these same settings.
    EXPECT_EQ(shown, before);
    EXPECT_EQ(settings->picturesHome(), folder.path());
    EXPECT_TRUE(settings->picturesHomeWasChosenByUser());
    // The temporary folder is deleted with folder at the end of the test, so the earlier path is
    // put back and saved.
    settings->setPicturesHome(before);
    settings->setPicturesHomeWasChosenByUser(chosenBefore);
    settings->saveSettings();
}

TEST_F(PreferencesSettingsBoxWiring, TheConnectionTestReachesTheServerTypedButNotYetStored)
{
    KXTestHttpServer server;
    bool reachable = false;
    run(128, [&](KXPreferencesDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("serverAddressEdit"))->setText(server.baseUrl().toString());
        auto* test = dialog->findChild<KXPreferencesNetworkingTest*>();
        QSignalSpy finished(test, &KXPreferencesNetworkingTest::testFinished);
        test->testButton()->click();
        // The click happens before the dialog is accepted, so the address can only come from the
        // edit field. The && keeps first() from being called on an empty spy after a timeout.
        reachable = (finished.count() > 0 || finished.wait(20000)) && finished.first().at(0).toBool();
        // Leaves the stored address as it was.
        dialog->findChild<QLineEdit*>(QStringLiteral("serverAddressEdit"))->clear();
    });
    EXPECT_TRUE(reachable);
    // Shows that this very server was contacted, and not an address stored earlier.
    EXPECT_FALSE(server.requests().isEmpty());
}

TEST_F(PreferencesSettingsBoxWiring, ThePhotoCacheBoundIsStoredAndTakenAtOnce)
{
    KXFotoSettings* settings = KXFotoSettings::instance();
    const int before = settings->maxCacheSize();
    const qint64 cacheBefore = KXFotoCacheManager::maximumCacheSize();
    // Stays at -1 if the callback never finds the dialog, which keeps that apart from a size
    // really shown.
    int shown = -1;
    run(64, [&](KXPreferencesDialog* dialog) {
        auto* megabytes = dialog->findChild<QSpinBox*>(QStringLiteral("photoCacheSpinBox"));
        shown = megabytes->value();
        megabytes->setValue(256);
    });
    // Both results are copied out first, because the next lines put the old bounds back.
    const int stored = settings->maxCacheSize();
    const qint64 cache = KXFotoCacheManager::maximumCacheSize();
    settings->setMaxCacheSize(before);
    settings->saveSettings();
    KXFotoCacheManager::setMaximumCacheSize(cacheBefore);
    // Three units meet here: the spin box counts megabytes, the settings kilobytes and the cache
    // manager bytes. The typed 256 is stored as 262144 and reaches the cache as 268435456.
    EXPECT_EQ(shown, before / 1024);
    EXPECT_EQ(stored, 256 * 1024);
    EXPECT_EQ(cache, qint64(256) * 1024 * 1024);
}
