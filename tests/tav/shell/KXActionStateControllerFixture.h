#pragma once

#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXAllActionsBuilt.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXArticleClass.h"
#include "KXAutoBookController.h"
#include "KXAutoBookInvokedFromState.h"
#include "KXController.h"
#include "KXDirectoryConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXProgramModeID.h"
#include "KXScene.h"
#include "KXUnconfiguredTemplate.h"

#include <QAction>
#include <QStackedWidget>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <set>

// The fixtures shared by the tests of the action state rules: an editor
// showing a product of one double page, and the same with that double page
// shown on the canvas.

enum class Shape { LeftRight, TopBottom, OnePage };

inline constexpr int ARTICLE_ID = 77001;

inline KXArticle articleOf(Shape shape, qint64 articleClass, bool duplex = false)
{
    KXArticle article(ARTICLE_ID, QStringLiteral("Produkt"), KXArticleClass(articleClass), 1);
    article.setSimplex(shape == Shape::OnePage);
    article.setHorizontalPages(shape != Shape::TopBottom);
    article.setDuplex(duplex);
    return article;
}

// A template of the jig type (4 theme content, 1 background, 128 frame)
// made for the page types.
inline KXConfiguredTemplate templateOfJigType(int jigType, int pageTypes, const char* id)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(QString::fromLatin1(id)));
    made.setPageTypes(pageTypes);
    if (jigType == 128)
        made.setFramePart(KXUnconfiguredTemplate::Frame);
    return KXConfiguredTemplate(made);
}

inline std::set<int> visibleOf(const std::set<int>& types)
{
    std::set<int> result;
    for (int type : types)
        if (KXActionRegistry::instance()->action(type)->isVisible())
            result.insert(type);
    return result;
}

inline std::set<int> enabledOf(const std::set<int>& types)
{
    std::set<int> result;
    for (int type : types)
        if (KXActionRegistry::instance()->action(type)->isEnabled())
            result.insert(type);
    return result;
}

// Every rule that writes the action states starts from a known opposite state.
inline void resetActions(const std::set<int>& types)
{
    for (int type : types) {
        KXActionRegistry::instance()->action(type)->setVisible(true);
        KXActionRegistry::instance()->action(type)->setEnabled(true);
    }
}

class ActionStates : public ::testing::Test
{
protected:
    // The rules decide also for actions whose controller does not exist yet.
    KXAllActionsBuilt allBuilt;
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        application->setMainWidgets(nullptr, &stack);
        for (auto id : {KXProgramModeStartPage, KXProgramModeEditor, KXProgramModeFotos})
            KXPlainModeFactory(&modeController, id).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
        setAssistantRunning(false);
        useProduct(Shape::LeftRight, 1, 2);
    }
    void TearDown() override
    {
        // Back to the bundled catalogue: later tests order its articles.
        KXArticleCatalogue::instance()->clear();
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        KXApplicationController::deleteInstance();
    }

    // The editor's assistant runs, and the controller under test, which is
    // no listener of its state machine, is told so as a listener would be.
    void setAssistantRunning(bool running)
    {
        KXPhotoFunController::instance()->autoBookController()->setRunning(running);
        if (controller)
            controller->setState(running ? KXAutoBookInvokedFromState::State::EditorNewProposal
                                         : KXAutoBookInvokedFromState::State::NotStarted);
    }

    // A product of one double page of the given number of normal pages.
    void useProduct(Shape shape, qint64 articleClass, int pages, bool duplex = false)
    {
        KXArticleCatalogue::instance()->add(articleOf(shape, articleClass, duplex));
        controller = std::make_unique<KXActionStateController>();
        model = std::make_unique<KXModel>();
        model->setArticleId(ARTICLE_ID);
        scene = model->addScene();
        for (int i = 0; i < pages; ++i)
            scene->addPage(8);
        controller->setModel(model.get());
        controller->watch(scene);
    }

    KXAreaAbstract* photoArea(const QString& path)
    {
        KXAreaAbstract* area = scene->pages().first()->addArea(KXAreaTypePhoto);
        setShownContent(area, path);
        return area;
    }

    QStackedWidget stack;
    KXController modeController{nullptr, "PlainModeController"};
    KXApplicationController* application = KXApplicationController::instance();
    std::unique_ptr<KXModel> model;
    std::unique_ptr<KXActionStateController> controller;
    KXScene* scene = nullptr;
};

// Selections made on the canvas showing the observed double page.
class CanvasSelection : public ActionStates
{
protected:
    void SetUp() override
    {
        ActionStates::SetUp();
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    }
    void TearDown() override
    {
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        ActionStates::TearDown();
    }
};
