#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaMovementInstruction.h"

#include <QCoreApplication>

class KXAreaAbstract;

// Catches areas that lie too close to the border of their page (the zone
// and where a caught area goes: KXRegionMath). Whether an area is caught
// follows the editor's preference for its kind (KXEditorSettings::
// objectCatcherOption): photos and cliparts (2), texts (32), maps
// (0x4000); 0 asks each time, 1 catches, 2 leaves the area be. Texts on
// wall decor are always caught: their edge is wrapped round the frame.
// While an operation of the editor holds the object-capture override (an
// area aligned to the page), a preference that asks catches without
// asking, since the operation's macro is still open. Each catch made on
// its own is one undo step, so that it can be taken back alone.
class KXObjectCatcher
{
    Q_DECLARE_TR_FUNCTIONS(KXObjectCatcher)

public:
    // Adorner action states: what just happened to the area.
    static const int POSITIONED = 2;
    static const int CREATED = 4;

    // Catches the area when it is too close to the border and its
    // preference (or the user) agrees; true when it was moved.
    static bool correctAreasToCloseToBorder(KXAreaAbstract* area, int adornerActionState);
    // The same for every area of the list, one after the other.
    static void checkAreas(const KXAreaAbstractList& areas, int adornerActionState);
    // The move that would catch the area without asking anybody: invalid
    // when it stays (not too close, its preference says no or asks while
    // no override holds).
    static KXAreaMovementInstruction silentCatch(KXAreaAbstract* area, int adornerActionState);
    // The preference key of the area's kind; 0 for kinds never caught.
    static int catcherKind(const KXAreaAbstract* area);

private:
    static bool alwaysCaught(const KXAreaAbstract* area);
    static bool userAgrees(const KXAreaAbstract* area);
};
