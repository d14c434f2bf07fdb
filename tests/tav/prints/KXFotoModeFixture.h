#pragma once

#include "KXFotoModeController.h"
#include "KXFotoModeWidget.h"
#include "KXPrintsFixture.h"

#include <QStackedWidget>

// Photo prints mode entered for standard prints (0x8000) over the cart
// tests' catalogue: the mode's controller made anew, its page built by the
// mode's factory in a stack of its own, a plain cart mode beside it.
class FotoModeTest : public PrintsTest
{
protected:
    FotoModeTest();
    ~FotoModeTest() override;

    static KXFotoModeController* controller() { return KXFotoModeController::instance(); }
    static KXFotoModeWidget* page() { return controller()->widget(); }
    void enter(qint64 articleClass);
    // Selects exactly these rows of the page's grid, in one change.
    void select(const QList<int>& rows);

    QStackedWidget myStack;
};
