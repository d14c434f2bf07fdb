#pragma once

#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookController.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookScreenImages.h"
#include "KXPhotoFunController.h"
#include "KXProgramModeID.h"
#include "KXTabWidgetType.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The editor's book assistant with its three widgets, its state machine
// started and the editor as the current program mode. A suite adds its
// articles, then calls startAssistant() in its SetUpTestSuite.
class KXAssistantWidgetsFixture : public ::testing::Test
{
protected:
    static void startAssistant()
    {
        bar = new KXAutoBookNavigationBar(nullptr, true);
        // The photo dock stays the caller's; preview and storyboard go into the widget.
        photoDock = new QWidget();
        central = new KXAutoBookCentralWidget(photoDock, new QWidget(), new QWidget());
        screen = new KXAutoBookScreenImages();
        KXAutoBookController* controller = assistant();
        controller->setSuperNavigationBar(bar);
        controller->setScreenImages(screen);
        controller->setCentralWidget(central);
        controller->run();
        QCoreApplication::processEvents();
        controller->onProgramModeChange(KXProgramModeEditor);
    }
    static void TearDownTestSuite()
    {
        delete bar;
        delete central;
        delete screen;
        delete photoDock;
        bar = nullptr;
        central = nullptr;
        screen = nullptr;
        photoDock = nullptr;
    }

    static KXPhotoFunController* editor() { return KXPhotoFunController::instance(); }
    static KXAutoBookController* assistant() { return editor()->autoBookController(); }
    // Raising another tab than the photos tab leaves the photos tab 300 ms
    // later: a test that did so waits for it in its TearDown.
    void raise(int tab)
    {
        myTabRaised = myTabRaised || tab != 6;
        editor()->onTabRaise(KXTabWidgetType(tab));
    }

    static KXAutoBookNavigationBar* bar;
    static KXAutoBookCentralWidget* central;
    static QWidget* photoDock;
    static KXAutoBookScreenImages* screen;
    bool myTabRaised = false;
};

inline KXAutoBookNavigationBar* KXAssistantWidgetsFixture::bar = nullptr;
inline KXAutoBookCentralWidget* KXAssistantWidgetsFixture::central = nullptr;
inline QWidget* KXAssistantWidgetsFixture::photoDock = nullptr;
inline KXAutoBookScreenImages* KXAssistantWidgetsFixture::screen = nullptr;
