#pragma once

#include "KXEnumWrapper.h"

// The role of a text area's text. The stand-in names the roles in German;
// 0 means no role. A text of the role 32 on a cover page is the text on the
// book's spine.
enum class KXAreaTextTypeEnum : qint64 { None = 0, Title = 1, Subtitle = 2, Body = 3, Caption = 4, Date = 5, Spine = 32 };

template <>
struct KXEnumNames<KXAreaTextTypeEnum>
{
    static void fill(KXEnumToStringTable<KXAreaTextTypeEnum>& table)
    {
        table.add(0, QStringLiteral("ohne"));
        table.add(1, QStringLiteral("titel"));
        table.add(2, QStringLiteral("untertitel"));
        table.add(3, QStringLiteral("fließtext"));
        table.add(4, QStringLiteral("bildunterschrift"));
        table.add(5, QStringLiteral("datum"));
        table.add(32, QStringLiteral("buchrücken"));
        table.setDefault(0, QStringLiteral("ohne"));
    }
};

using KXAreaTextType = KXEnumWrapper<KXAreaTextTypeEnum>;
