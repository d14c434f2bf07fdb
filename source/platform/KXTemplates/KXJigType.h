#pragma once

#include <QString>

// Kinds of content offered on the left dock's tabs, as single bits
// (1 backgrounds, 2 cliparts, 4 theme contents, 8 layouts, 16 masks, 128
// frames, 256 frame passe-partouts, 512 frame glasses, 1024 wallholders,
// 2048 design styles, 4096 book templates, 8192 variant templates); a value
// holds the enabled ones.
using KXJigType = int;

class KXJigTypeInfo
{
public:
    // The kind's name, as used in object names and log lines ("Layouts");
    // empty for a value that is not one kind.
    static QString encode(int jigType);
    // The download-portal type of the kind: the portal files its content
    // under the same bits; variant templates come with the article and are
    // not offered there (0).
    static int dlpType(int jigType);
};
