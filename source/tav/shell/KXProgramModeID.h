#pragma once

// Program modes: 0 none (quitting), 1 start page, 2 product editor,
// 4 shopping cart and order display, 8 photo prints.
enum KXProgramModeID : int {
    KXProgramModeNone = 0,
    KXProgramModeStartPage = 1,
    KXProgramModeEditor = 2,
    KXProgramModeCart = 4,
    KXProgramModeFotos = 8
};

#include <QMetaType>
Q_DECLARE_METATYPE(KXProgramModeID)
