#pragma once

#include "KXArticleClass.h"
#include "KXEnumWrapper.h"

// Names of the article classes that files of the program store (the cart
// file keys a photo-print class's paper and border colour by them). A class
// without a name of its own gives "unknown".
enum class KXArticleClassEnum : qint64 {
    PhotoBook = 0x1,
    Calendar = 0x2,
    Agenda = 0x4,
    Card = 0x8,
    WallDecor = 0x40,
    Slipcase = 0x4000,
    StandardFotos = 0x8000,
    PremiumFotos = 0x10000,
    Poster = 0x20000
};

template <>
struct KXEnumNames<KXArticleClassEnum>
{
    static void fill(KXEnumToStringTable<KXArticleClassEnum>& table)
    {
        table.add(0x1, QStringLiteral("photobook"));
        table.add(0x2, QStringLiteral("calendar"));
        table.add(0x4, QStringLiteral("agenda"));
        table.add(0x8, QStringLiteral("card"));
        table.add(0x40, QStringLiteral("walldecor"));
        table.add(0x4000, QStringLiteral("slipcase"));
        table.add(0x8000, QStringLiteral("standardfotos"));
        table.add(0x10000, QStringLiteral("premiumfotos"));
        table.add(0x20000, QStringLiteral("poster"));
        table.setDefault(0, QStringLiteral("unknown"));
    }
};
