#pragma once

#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookController.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookScreenImages.h"
#include "KXPhotoFunController.h"
#include "KXProgramModeID.h"
#include "KXTabWidgetType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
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
    // Until the assistant's delayed calls are done (its timers, among them
    // leaving the photos tab and the default style after it), or only
    // those of the timer named, 3 s at most.
    static void waitUntilNothingIsScheduled(const QString& timerName = QString())
    {
        QElapsedTimer waited;
        waited.start();
        const auto scheduled = [&timerName] {
            for (const QTimer* timer : assistant()->findChildren<QTimer*>(timerName, Qt::FindDirectChildrenOnly))
                if (timer->isActive())
                    return true;
            return false;
        };
        while (scheduled() && waited.elapsed() < 3000)
            QTest::qWait(5);
    }
    // Raising another tab than the photos tab leaves the photos tab 300 ms
    // later: the fixtures wait for it in their TearDown.
    static void raise(int tab)
    {
        editor()->onTabRaise(KXTabWidgetType(tab));
    }

    static KXAutoBookNavigationBar* bar;
    static KXAutoBookCentralWidget* central;
    static QWidget* photoDock;
    static KXAutoBookScreenImages* screen;
};

inline KXAutoBookNavigationBar* KXAssistantWidgetsFixture::bar = nullptr;
inline KXAutoBookCentralWidget* KXAssistantWidgetsFixture::central = nullptr;
inline QWidget* KXAssistantWidgetsFixture::photoDock = nullptr;
inline KXAutoBookScreenImages* KXAssistantWidgetsFixture::screen = nullptr;
