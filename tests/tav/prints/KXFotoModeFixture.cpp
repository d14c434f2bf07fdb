/*
 * Builds the photo prints mode anew around each test. The constructor removes what an earlier test
 * may have left in the singletons, hands its own stack to the application controller, creates both
 * modes and enters class 0x8000; the destructor removes the singletons again while that stack
 * still exists.
 */
#include "KXFotoModeFixture.h"

#include "KXApplicationController.h"
#include "KXArticleClassPropertyManager.h"
#include "KXController.h"
#include "KXFotoModeFactory.h"
#include "KXFotoModeStartParameter.h"
#include "KXOrderListView.h"
#include "KXPlainModeFactory.h"

#include <QItemSelectionModel>

namespace {
// Created on first use and kept until the program ends, so the tests share this one cart
// controller.
KXController& cartController()
{
    static KXController controller(nullptr, "cart");
    return controller;
}
}

FotoModeTest::FotoModeTest()
{
    KXFotoModeController::deleteInstance();
    KXApplicationController::deleteInstance();
    KXArticleClassPropertyManager::instance()->clear();
    KXApplicationController* application = KXApplicationController::instance();
    application->setMainWidgets(nullptr, &myStack);
    KXFotoModeFactory(controller()).createMode();
    KXPlainModeFactory(&cartController(), KXProgramModeCart).createMode();
    enter(0x8000);
}

FotoModeTest::~FotoModeTest()
{
    KXApplicationController::deleteInstance();
    KXFotoModeController::deleteInstance();
    KXArticleClassPropertyManager::instance()->clear();
}

void FotoModeTest::enter(qint64 articleClass)
{
    KXApplicationController::instance()->changeTo(KXProgramModeFotos);
    controller()->setArticleClass(KXFotoModeStartParameter(KXArticleClass(articleClass)));
}

void FotoModeTest::select(const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows)
        selection.select(controller()->listModel()->index(row), controller()->listModel()->index(row));
    // ClearAndSelect drops the earlier selection in the same step.
    page()->fotoListView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}
