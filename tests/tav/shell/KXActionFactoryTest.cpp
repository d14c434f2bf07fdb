#include "KXActionCatalogue.h"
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
#include "KXFotoSelectionController.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXLoggerView.h"
#include "KXMainWindow.h"
#include "KXModelBaseSettings.h"
#include "KXOrderDisplayController.h"
#include "KXPromptScript.h"
#include "KXTextFormatController.h"

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {
KXActionRegistry* registryWithProgramFactory()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
        registry->addActionFactory(new KXActionFactoryTAV());
    return registry;
}
}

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
    std::function<QObject*()> expected;
};

class ActionTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ActionTarget, IsTheObjectThatCarriesTheActionOut)
{
    KXActionFactoryTAV factory;
    EXPECT_EQ(factory.actionTarget(GetParam().type), GetParam().expected());
}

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
        TargetCase{7, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->areaPositionController()); }},
        TargetCase{26, [] { return static_cast<QObject*>(KXPhotoFunController::instance()->areaCreationController()); }}));

class GroupExtras : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXAppearanceConfig::instance()->setWhiteLabelTAV(false);
    }
    KXActionFactoryTAV factory;
};

TEST_F(GroupExtras, MasterModeAppendsTheDebugActionsToGroupThree)
{
    const QList<int> base = KXActionCatalogue::instance()->group(3);
    EXPECT_EQ(factory.actionsForGroup(3), base);
    KXBasisSettings::instance()->setRunOption(8);
    EXPECT_EQ(factory.actionsForGroup(3), (base + QList<int>{104, 125}));
}

TEST_F(GroupExtras, WhiteLabelRemovesEveryAssistantAction)
{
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
    EXPECT_EQ(left.count(), 0);
    registry->action(73)->trigger();
    EXPECT_EQ(left.count(), 1);
    // a checkable action reports both its toggle and its trigger
    registry->action(14)->trigger();
    EXPECT_EQ(left.count(), 3);
    // The registry outlives the test: the action starts unchecked for the next.
    registry->checkAction(14, false);
}

TEST(BuiltActions, StartCheckedAsConfigured)
{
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
        const QSignalBlocker quiet(qualityLight);
        qualityLight->setChecked(false);
    }
    KXModelBaseSettings::instance()->setShowQualityLight(false);
    qualityLight->setChecked(true);
    EXPECT_TRUE(KXModelBaseSettings::instance()->showQualityLight());
}

TEST(BuiltActions, WithoutAControllerTheyDoNothing)
{
    KXActionRegistry* registry = registryWithProgramFactory();
    QAction* raise = registry->action(7);
    EXPECT_EQ(raise->text(), QStringLiteral("Nach vorne"));
    raise->trigger();
}

TEST(Trampoline, CertificateQuestionWithoutResultAsksNothing)
{
    KXPromptScript::reset();
    KXActionTrampolinTAV::instance()->askIgnoreSSLErrors(QStringLiteral("host"), {QStringLiteral("expired")}, nullptr);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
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
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* view = qobject_cast<KXLoggerView*>(widget)) {
            ++views;
            EXPECT_EQ(view->size(), QSize(700, 500));
        }
    }
    EXPECT_EQ(views, 2);
}
