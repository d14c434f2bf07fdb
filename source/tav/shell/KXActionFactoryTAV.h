#pragma once

#include "KXActionFactoryCommon.h"

class KXFontTester;

// The program's action factory: for every action type below 1000 the
// object that carries it out, its checked state at start, the program's
// extras of some groups, and the extra connections of every action.
class KXActionFactoryTAV : public KXActionFactoryCommon
{
    Q_OBJECT

public:
    // Registers the program's objects that the catalogue names as targets
    // of the types left to the framework.
    explicit KXActionFactoryTAV(QObject* parent = nullptr);

    QList<int> actionsForGroup(int group) override;
    bool canHandle(int type) override;
    void connectAction(int type, QAction* action, QObject* receiver, const char* slot) override;
    QObject* actionTarget(int type) override;
    bool startupCheckCondition(int type) override;

    void updateFontFamilyAction(KXFontTester* fontTester, QAction* fontFamilyAction);
    void connectFontFamilyAction(QObject* receiver, QAction* fontFamilyAction, const char* slot);
    // A length action speaks millimetres; its slot takes the model's
    // distance. False when the receiver has no such slot.
    static bool connectDistanceAction(QObject* receiver, QAction* distanceAction, const char* slot);
};
