// Every test of the program's test programs starts as a test alone in its
// process does: CTest runs them so, and a whole run must give the same.
// After each test the state that the program's singletons would carry into
// the next goes: the product in the editor, the cart and the prompt answers.
#include "KXOrderGroup.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {
class KXTestIsolation : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (KXPhotoFunController::exists() && KXPhotoFunController::instance()->hasProduct())
            KXPhotoFunController::instance()->setModel(nullptr);
        if (KXOrderGroup::exists())
            KXOrderGroup::instance()->clear();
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
