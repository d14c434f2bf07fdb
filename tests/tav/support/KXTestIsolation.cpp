// Every test of the program's test programs starts as a test alone in its
// process does: CTest runs them so, and a whole run must give the same.
// After each test the state that the program's singletons would carry into
// the next goes: the product in the editor, the cart, the prompt answers,
// suppressed load warnings and actions switched off or hidden for the last
// product (they are as freshly built again). Before each test the program's action factory is
// registered, as the program does at start: an action asked for without it
// would stay a blank one for the rest of the run.
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAutoBookController.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXFotiliModel.h"
#include "KXGeneralSettings.h"
#include "KXOrderGroup.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
class KXTestIsolation : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (KXPhotoFunController::exists()) {
            // A test that started the book assistant leaves the editor to the next one.
            KXPhotoFunController::instance()->leaveAssistant();
            KXAutoBookController* assistant = KXPhotoFunController::instance()->autoBookController();
            assistant->setRunning(false);
            // The assistant's book starts without the photos of the last test.
            assistant->fotiliModel()->removeFotos(assistant->fotiliModel()->fotos());
            KXPhotoFunController::instance()->setModel(nullptr);
            KXPhotoFunController::instance()->setModelDirty(false);
        }
        // A fresh cart: orders keep express choices and transmitted marks.
        KXOrderGroup::deleteInstance();
        // A parsed "-suppressLoadWarnings" would silence the next test's warnings.
        KXGeneralSettings::instance()->setSuppressLoadWarnings(false);
        {
            KXActionRegistry* registry = KXActionRegistry::instance();
            for (int type = 0; type < 2000; ++type) {
                if (registry->hasAction(type)) {
                    registry->setActionEnabled(type, true);
                    registry->setActionVisible(type, true);
                }
            }
        }
        // The content panes' filter refresh that the test left pending runs
        // now: 500 ms later it would ask the next test's actions to update.
        if (KXContentControllerRegistry::exists()) {
            for (KXContentController* pane : KXContentControllerRegistry::instance()->selectionControllerList()) {
                const bool before = pane->setUpdateAllImmediately(true);
                pane->setUpdateAllImmediately(before);
            }
        }
        // ... and the download-portal checks it started (some only once a
        // queued signal arrives) answer within this test, not in the next
        // one's count of checks.
        QCoreApplication::sendPostedEvents();
        QThreadPool::globalInstance()->waitForDone();
        // What the test queued reaches its receivers now, not in the next test;
        // a file-open request that waits for a mode circles no further.
        QCoreApplication::sendPostedEvents();
        if (KXApplicationController::exists())
            QCoreApplication::removePostedEvents(KXApplicationController::instance(), QEvent::MetaCall);
        // Keys a test held (Shift for a selection) would stay held for the
        // next one: the application takes its modifiers from the last key event.
        {
            static QWidget* keyTarget = new QWidget();
            QTest::keyRelease(keyTarget, Qt::Key_A, Qt::NoModifier);
        }
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const bool theIsolationInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new KXTestIsolation());
    return true;
}();
}
