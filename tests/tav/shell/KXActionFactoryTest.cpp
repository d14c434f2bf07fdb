/*
 * Checks how action type numbers become working actions: which object the factory names as target,
 * which types a group lists, which slot a trigger reaches, and whether an action is enabled and
 * has an icon. Some tests ask a KXActionFactoryTAV of their own, others go through the registry,
 * whose actions can already have been built and toggled by earlier tests in the same process. The
 * catalogue, the registry and the settings are shared singletons, so tests put changed entries
 * back, silence signals or count from a baseline instead of assuming a fresh start. A catalogue
 * entry has to be added before the action that depends on it is built.
 */
#include "KXActionCatalogue.h"
#include "KXCatalogueSlots.h"
#include "KXActionFactoryTAV.h"
#include "KXAreaCreationController.h"
#include "KXAreaPositionController.h"
#include "KXPhotoFunController.h"
#include "KXActionRegistry.h"
#include "KXActionTrampolinTAV.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXBasisSettings.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDialogController.h"
#include "KXDirectoryConfig.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGridSettings.h"
#include "KXLoggerView.h"
#include "KXMainWindow.h"
#include "KXModelBaseSettings.h"
#include "KXOrderDisplayController.h"
#include "KXPromptScript.h"
#include "KXTextFormatController.h"
#include "KXWarningCapture.h"

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <gtest/gtest.h>

using KXCatalogueSlots::registryWithProgramFactory;

// The limit is exclusive: 0 and 999 are accepted and 1000 is the first type refused.
TEST(ActionFactory, HandlesEveryTypeBelowOneThousand)
{
    KXActionFactoryTAV factory;
    EXPECT_TRUE(factory.canHandle(0));
    EXPECT_TRUE(factory.canHandle(999));
    EXPECT_FALSE(factory.canHandle(1000));
}

struct TargetCase
{
    int type;
    // A function rather than a pointer, so that the singleton is looked up when the test body runs
    // and not when the table of cases is built.
    std::function<QObject*()> expected;
};

class ActionTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ActionTarget, IsTheObjectThatCarriesTheActionOut)
{
    KXActionFactoryTAV factory;
    EXPECT_EQ(factory.actionTarget(GetParam().type), GetParam().expected());
}

// Each case pairs a type with the exact object expected, compared by address. Types whose lookup
// yields nullptr have no target at all, which is a valid answer and not a failed lookup.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTarget,
    ::testing::Values(
        TargetCase{2, [] { return static_cast<QObject*>(KXApplicationController::instance()); }},
        TargetCase{324, [] { return static_cast<QObject*>(KXApplicationController::instance()); }},
        TargetCase{154, [] { return static_cast<QObject*>(KXMainWindow::instance()); }},
        TargetCase{13, [] { return static_cast<QObject*>(KXTextFormatController::instance()); }},
        TargetCase{225, [] { return static_cast<QObject*>(KXActionTrampolinTAV::instance()); }},
        TargetCase{322, [] { return static_cast<QObject*>(KXOrderDisplayController::instance()); }},
        TargetCase{413, [] { return static_cast<QObject*>(KXFotoSourceControllerRegistry::instance()); }},
        TargetCase{105, [] { return static_cast<QObject*>(KXModelBaseSettings::instance()); }},
        TargetCase{85, [] { return static_cast<QObject*>(KXContentControllerRegistry::fotoSelectionController()); }},
        TargetCase{50, [] { return static_cast<QObject*>(KXContentControllerRegistry::instance()->selectionController("layoutSelectionController")); }},
        TargetCase{603, [] { return static_cast<QObject*>(KXDetailsDockWidgetManager::instance()); }},
        TargetCase{604, [] { return static_cast<QObject*>(nullptr); }},
        TargetCase{520, [] { return static_cast<QObject*>(nullptr); }},
        TargetCase{524, [] { return static_cast<QObject*>(nullptr); }},
        TargetCase{600, [] { return static_cast<QObject*>(nullptr); }},
        TargetCase{409, [] { return static_cast<QObject*>(KXPhotoFunController::instance()); }},
        TargetCase{411, [] { return static_cast<QObject*>(KXPhotoFunController::instance()); }},
        TargetCase{313, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->dialogController()); }},
        // Left to the framework, whose catalogue names the editor's objects.
        TargetCase{410, [] { return static_cast<QObject*>(KXPhotoFunController::instance()); }},
        TargetCase{336, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->dialogController()); }},
        TargetCase{540, [] { return static_cast<QObject*>(KXPhotoFunController::instance()); }},
        TargetCase{544, [] { return static_cast<QObject*>(KXPhotoFunController::instance()); }},
        TargetCase{7, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->areaPositionController()); }},
        TargetCase{26, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->areaCreationController()); }}));

// The program's table leaves these types to the framework: they take its
// answer, whatever the framework's catalogue names.
TEST(ActionFactory, TypesLeftToTheFrameworkTakeItsAnswer)
{
    KXActionFactoryTAV factory;
    // The qualified call runs the base class's version on the same factory, bypassing the
    // override, so both answers come from the same state and must agree for each type.
    for (int type : {336, 410, 520, 524, 540, 541, 542, 543, 544, 600, 604})
        EXPECT_EQ(factory.actionTarget(type), factory.KXActionFactoryCommon::actionTarget(type)) << type;
    KXActionCatalogue::Entry entry = KXActionCatalogue::instance()->entry(410);
    // The catalogue is shared by the whole process, so the entry is copied before it is changed
    // and put back at the end. The check in between is an EXPECT, which lets the test run on to
    // that restoring line even when it fails.
    const KXActionCatalogue::Entry kept = entry;
    // A target name that belongs to no object must turn the answer into nullptr. This shows that
    // the name is read from the catalogue at each call: for 410 the table above expects the photo
    // fun controller.
    entry.target = QStringLiteral("nobody");
    KXActionCatalogue::instance()->addEntry(entry);
    EXPECT_EQ(factory.actionTarget(410), nullptr);
    KXActionCatalogue::instance()->addEntry(kept);
}

class GroupExtras : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so neither master mode nor the white label setting leaks
    // into later tests. Both are set to fixed values, not to what they were before the test.
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXAppearanceConfig::instance()->setWhiteLabelTAV(false);
    }
    KXActionFactoryTAV factory;
};

TEST_F(GroupExtras, MasterModeAppendsTheDebugActionsToGroupThree)
{
    // The expected list is built from the catalogue's own group, so the test holds whatever group
    // 3 contains. Only the two extra types and their place at the end, 104 before 125, are fixed.
    const QList<int> base = KXActionCatalogue::instance()->group(3);
    EXPECT_EQ(factory.actionsForGroup(3), base);
    KXBasisSettings::instance()->setRunOption(8);
    EXPECT_EQ(factory.actionsForGroup(3), (base + QList<int>{104, 125}));
}

TEST_F(GroupExtras, WhiteLabelRemovesEveryAssistantAction)
{
    // The made-up group holds 41 twice, so removing just the first match would be noticed. With
    // white label on, {41, 5, 0, 41} becomes {5, 0}: the order stays and the 0 entry is kept.
    KXActionCatalogue::instance()->setGroup(777, {41, 5, 0, 41});
    EXPECT_EQ(factory.actionsForGroup(777), (QList<int>{41, 5, 0, 41}));
    KXAppearanceConfig::instance()->setWhiteLabelTAV(true);
    EXPECT_EQ(factory.actionsForGroup(777), (QList<int>{5, 0}));
}

TEST(BuiltActions, EveryActionButTextAreaCreationLeavesThatMode)
{
    KXActionRegistry* registry = registryWithProgramFactory();
    QSignalSpy left(KXActionTrampolinTAV::instance(), &KXActionTrampolinTAV::leaveCreateTextAreaMode);
    registry->action(27)->trigger();
    // The new text area may raise the text details, whose dock button is
    // checked then: that button leaves the mode, the text action does not.
    const int base = left.count();
    EXPECT_LE(base, 1);
    registry->action(73)->trigger();
    // Triggering the action below flips this setting, so its state is remembered and put back once
    // the signals have been counted.
    EXPECT_EQ(left.count(), base + 1);
    // a checkable action reports both its toggle and its trigger
    const bool measurements = KXGridSettings::instance()->measurementsVisible();
    // With a base of 1, the count is 2 after action 73 and 4 after this single trigger, as toggle
    // and trigger add one each.
    registry->action(323)->trigger();
    EXPECT_EQ(left.count(), base + 3);
    registry->action(323)->setChecked(measurements);
}

TEST(BuiltActions, StartCheckedAsConfigured)
{
    // The start state of action 105 follows this setting, so it is given a known value before the
    // factory is asked.
    KXModelBaseSettings::instance()->setShowQualityLight(false);
    // What the registry gives an action when it builds it; the actions
    // themselves may have been built and toggled by earlier tests.
    KXActionFactoryAbstract* factory = registryWithProgramFactory()->factoryFor(13);
    EXPECT_TRUE(factory->startupCheckCondition(13));
    EXPECT_FALSE(factory->startupCheckCondition(105));
    EXPECT_FALSE(factory->startupCheckCondition(14));
}

TEST(BuiltActions, ToggleReachesTheTargetsSlot)
{
    KXActionRegistry* registry = registryWithProgramFactory();
    QAction* qualityLight = registry->action(105);
    {
        // Unchecks the action without emitting toggled(), so the slot does not run yet. The step
        // is needed because QAction emits toggled() only on a real change: if an earlier test had
        // left it checked, setChecked(true) below would do nothing.
        const QSignalBlocker quiet(qualityLight);
        qualityLight->setChecked(false);
    }
    // Cleared directly, so that only the action's slot can make the final check true.
    KXModelBaseSettings::instance()->setShowQualityLight(false);
    qualityLight->setChecked(true);
    EXPECT_TRUE(KXModelBaseSettings::instance()->showQualityLight());
}

TEST(BuiltActions, WithoutAControllerTheyDoNothing)
{
    KXActionRegistry* registry = registryWithProgramFactory();
    QAction* raise = registry->action(70);
    EXPECT_EQ(raise->text(), QStringLiteral("Nach vorne"));
    // No check follows: the test passes when the trigger returns without a crash.
    raise->trigger();
}

TEST(Trampoline, CertificateQuestionWithoutResultAsksNothing)
{
    KXPromptScript::reset();
    KXActionTrampolinTAV::instance()->askIgnoreSSLErrors(QStringLiteral("host"), {QStringLiteral("expired")}, nullptr);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    // Starts as true so that the false expected below can only have been written by the call, from
    // the queued No.
    bool result = true;
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    KXActionTrampolinTAV::instance()->askIgnoreSSLErrors(QStringLiteral("host"), {QStringLiteral("expired")}, &result);
    EXPECT_FALSE(result);
    KXPromptScript::reset();
}

TEST(Trampoline, EveryLoggerDialogIsAFurtherViewOfSevenHundredByFiveHundred)
{
    KXActionTrampolinTAV::instance()->runLoggerDialog(nullptr);
    KXActionTrampolinTAV::instance()->runLoggerDialog(nullptr);
    int views = 0;
    // topLevelWidgets() returns its list by value, so deleting a view inside the loop does not
    // disturb the iteration.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* view = qobject_cast<KXLoggerView*>(widget)) {
            ++views;
            EXPECT_EQ(view->size(), QSize(700, 500));
            // A window without parent that nobody closes outlives the
            // application object and leaks.
            delete view;
        }
    }
    // Two calls must give two separate windows; reusing the first would leave one. The count takes
    // in every logger view alive in the process, so a test that opens one has to delete it as
    // well.
    EXPECT_EQ(views, 2);
}

// Every action of the catalogue either reaches an existing slot of its real
// target, is connected by the class the catalogue names, or is disabled as
// not built yet. The list of those still waiting for their controller is
// printed, so that the next pieces of work see what they must enable.
class Catalogue : public ::testing::Test
{
protected:
    static QStringList signatures(const KXActionCatalogue::Entry& entry)
    {
        return KXCatalogueSlots::signatures(entry);
    }
    static QStringList missingSlots(int type, const KXActionCatalogue::Entry& entry)
    {
        return KXCatalogueSlots::missingSlots(type, entry);
    }
};

TEST_F(Catalogue, EveryActionIsConnectedOrDisabledAsNotBuilt)
{
    KXActionCatalogue* catalogue = KXActionCatalogue::instance();
    // Loads the program's own table and stops on failure, since the loop below would have nothing
    // to check with an empty catalogue.
    ASSERT_TRUE(catalogue->load(KXDirectoryConfig::resource(QStringLiteral("actions.xml"))));
    QList<int> types = catalogue->types();
    std::sort(types.begin(), types.end());
    QStringList waiting;
    for (int type : types) {
        const KXActionCatalogue::Entry entry = catalogue->entry(type);
        const QString name = QStringLiteral("%1 \"%2\"").arg(type).arg(entry.text);
        if (entry.notBuilt) {
            // Asking the registry builds the action if needed, so this checks the finished action
            // and not just the mark in the entry.
            EXPECT_FALSE(registryWithProgramFactory()->action(type)->isEnabled()) << name.toStdString();
            // A slot may exist before its work does (a stub that only logs): such
            // an action stays marked, and the list says so.
            const bool slotExists = !signatures(entry).isEmpty() && missingSlots(type, entry).isEmpty();
            waiting << name + QStringLiteral(": ") + signatures(entry).join(QStringLiteral(", ")) +
                           (slotExists ? QStringLiteral(" (slot exists, its work does not)") : QString());
            continue;
        }
        // Such an action is connected by the class named in its entry, so the factory's target
        // need not have the slot.
        if (!entry.wiredBy.isEmpty())
            continue;
        EXPECT_EQ(missingSlots(type, entry), QStringList()) << name.toStdString();
    }
    std::cout << "Actions disabled until their controller is built (" << waiting.size() << "):\n  "
              << waiting.join(QStringLiteral("\n  ")).toStdString() << std::endl;
}

TEST(CatalogueSlots, AMissingSlotIsAWarningNamingTheActionAndTheSlot)
{
    KXActionCatalogue::Entry probe;
    probe.type = 314;
    probe.text = QStringLiteral("Probe");
    probe.slot = QStringLiteral("noSuchSlot()");
    KXActionCatalogue::instance()->addEntry(probe);
    KXActionFactoryTAV factory;
    QObject* target = factory.actionTarget(314);
    // The last check expects this object's class name in the warning, so going on with another
    // target would be pointless.
    ASSERT_EQ(target, KXApplicationController::instance());
    std::unique_ptr<QAction> action(factory.buildAction(314, target, "noSuchSlot()"));
    QStringList capturedWarnings;
    {
        // The capture lives only in this block, so the warnings counted are those of
        // connectAction() and not those of building the action.
        KXWarningCapture capture;
        factory.connectAction(314, action.get(), target, "noSuchSlot()");
        capturedWarnings = capture.warnings();
    }
    // Taken out before the assertions on the warnings, so a failure there does not leave the probe
    // in the shared catalogue.
    KXActionCatalogue::instance()->removeEntry(314);
    // Stops here when the count is wrong, because first() must not be called on an empty list.
    ASSERT_EQ(capturedWarnings.size(), 1);
    EXPECT_TRUE(capturedWarnings.first().contains(QStringLiteral("action 314 \"Probe\"")));
    EXPECT_TRUE(capturedWarnings.first().contains(QStringLiteral("noSuchSlot()")));
    EXPECT_TRUE(capturedWarnings.first().contains(QStringLiteral("KXApplicationController")));
}

TEST(CatalogueSlots, AnActionNotBuiltStaysDisabledWhateverTheStateRulesSay)
{
    KXActionRegistry* registry = registryWithProgramFactory();
    // A type of the program's range that neither the catalogue nor an
    // earlier run of this test in the process has made an action of.
    int type = 999;
    // Searches downwards from the highest type the factory handles. If an earlier run already made
    // an action of 999, this run takes 998.
    while (registry->hasAction(type) || KXActionCatalogue::instance()->contains(type))
        --type;
    KXActionCatalogue::Entry waiting;
    waiting.type = type;
    waiting.text = QStringLiteral("Wartet");
    waiting.slot = QStringLiteral("undo()");
    waiting.notBuilt = true;
    // Has to come before the registry is asked for the action, which is built from this entry.
    KXActionCatalogue::instance()->addEntry(waiting);
    QAction* action = registry->action(type);
    EXPECT_FALSE(action->isEnabled());
    registry->setActionEnabled(type, true);
    EXPECT_FALSE(action->isEnabled());
    // The second way to enable it, straight on the action and past the registry, must be undone as
    // well.
    action->setEnabled(true);
    EXPECT_FALSE(action->isEnabled());
    // once built, the rules decide again
    KXActionCatalogue::instance()->removeEntry(type);
    // The same action object is used again: with its entry gone, nothing holds it disabled, and it
    // need not be rebuilt.
    registry->setActionEnabled(type, true);
    EXPECT_TRUE(action->isEnabled());
}

// The tool rows and context menus of the left dock's content tabs show
// their actions' icons: each comes from the icon theme (the fallback theme
// where the desktop has none), none is empty.
class ContentTabIcons : public ::testing::TestWithParam<int> {};

TEST_P(ContentTabIcons, EveryActionOfTheTabsGroupHasAPicture)
{
    KXGUIWidgetsConfig::setUpIconTheme();
    KXActionFactoryTAV factory;
    const QList<int> types = factory.actionsForGroup(GetParam());
    // An empty group would let the loop pass without checking a single icon.
    ASSERT_FALSE(types.isEmpty());
    for (int type : types) {
        // A group may contain 0 as a place without an action, so there is no icon to look for.
        if (type == 0)
            continue;
        // Built without target or slot, since only the icon matters here. The unique_ptr owns the
        // action, as it does not come from the registry.
        std::unique_ptr<QAction> action(factory.buildAction(type, nullptr, nullptr));
        EXPECT_FALSE(action->icon().pixmap(20, 20).isNull()) << type << " " << action->text().toStdString();
    }
}

TEST(ContentTabIcon, TheDownloadMoreButtonHasAPicture)
{
    KXGUIWidgetsConfig::setUpIconTheme();
    EXPECT_FALSE(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_download_style_with_bg")).pixmap(20, 20).isNull());
}

// The numbers are catalogue groups, not action types; a group added here must hold at least one
// type.
INSTANTIATE_TEST_SUITE_P(LeftDockGroups, ContentTabIcons, ::testing::Values(11, 12, 13, 15, 36, 37, 52, 53));
