/*
 * Puts the application controller through a start page mode and then an editor mode, so that a
 * deriving test begins inside the editor with a product loaded. SetUp creates both modes on the
 * shared stack before it switches to either, and the editor gets its model before its mode is
 * entered. TearDown takes the model away before it deletes the singletons.
 */
#pragma once

#include "KXApplicationController.h"
#include "KXBackgroundJobManager.h"
#include "KXController.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXPromptScript.h"
#include "KXSaveInBackground.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <gtest/gtest.h>

// The editor in program mode 2 with a photo book of the bundled catalogue
// (a cover and twelve double pages), set up as the editor launcher does it.
class KXEditorWiringFixture : public ::testing::Test
{
protected:
    static const int BOOK = 1001;

    void SetUp() override
    {
        KXPromptScript::reset();
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(editor, KXProgramModeEditor).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
        product = createPhotoBook(BOOK, 12);
        editor->setModel(product);
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        // No event loop runs here, so objects waiting after deleteLater() are destroyed by
        // delivering that event by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXSaveInBackground::deleteInstance();
        KXApplicationController::deleteInstance();
        KXPromptScript::reset();
    }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    // gtest builds a new fixture object for every test, so the instance deleted by TearDown is
    // fetched anew.
    KXApplicationController* application = KXApplicationController::instance();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
};
