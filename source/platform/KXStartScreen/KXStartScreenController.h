#pragma once

#include "KXControllerAbstract.h"
#include "KXSingleton.h"

// The controller behind the start page mode: the start page may always be
// entered and left.
class KXStartScreenController : public KXControllerAbstract, public KXSingleton<KXStartScreenController>
{
    Q_OBJECT
    friend class KXSingleton<KXStartScreenController>;

public:
    bool checkEnterCondition() override { return true; }
    bool checkLeaveCondition(KXProgramModeAbstract*) override { return true; }
    void prepareModus() override {}

private:
    KXStartScreenController() { setObjectName(QStringLiteral("KXStartScreenController")); }
};
