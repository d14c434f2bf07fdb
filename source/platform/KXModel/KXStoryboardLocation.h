#pragma once

#include "KXEnumWrapper.h"

#include <QKeySequence>
#include <QList>
#include <QMetaType>

// Where the storyboard sits: 1 bottom without storyboard (products of one
// double page), 2 right of the canvas, 4 bottom, 8 filling the editor.
enum class KXStoryboardLocationEnum : qint64 { None = 0, BottomWithout = 1, Right = 2, Bottom = 4, Full = 8 };

template <>
struct KXEnumNames<KXStoryboardLocationEnum>
{
    static void fill(KXEnumToStringTable<KXStoryboardLocationEnum>& table)
    {
        table.add(1, QStringLiteral("bottomWithout"));
        table.add(2, QStringLiteral("right"));
        table.add(4, QStringLiteral("bottom"));
        table.add(8, QStringLiteral("full"));
        table.setDefault(0, QStringLiteral("none"));
    }
};

class KXStoryboardLocation : public KXEnumWrapper<KXStoryboardLocationEnum>
{
public:
    using KXEnumWrapper<KXStoryboardLocationEnum>::KXEnumWrapper;
    KXStoryboardLocation(const KXEnumWrapper<KXStoryboardLocationEnum>& other)
        : KXEnumWrapper<KXStoryboardLocationEnum>(other) {}
    // The locations a user can choose, in menu order.
    static QList<KXStoryboardLocation> allValues();
    QString humanReadableName() const;
    QKeySequence hotkey() const;
};
Q_DECLARE_METATYPE(KXStoryboardLocation)
