#pragma once

#include "KXEnumToStringTable.h"

#include <QMetaType>

// Which parts of a track are drawn: flags.
enum KXGPXTrackDisplayOptionsEnum { KXGPXTrackDisplayNothing = 0, KXGPXTrackDisplayLine = 1, KXGPXTrackDisplayFill = 2 };

template <>
struct KXEnumNames<KXGPXTrackDisplayOptionsEnum>
{
    static void fill(KXEnumToStringTable<KXGPXTrackDisplayOptionsEnum>& table)
    {
        table.setDefault(KXGPXTrackDisplayNothing, QStringLiteral("none"));
        table.add(KXGPXTrackDisplayLine, QStringLiteral("line"));
        table.add(KXGPXTrackDisplayFill, QStringLiteral("fill"));
    }
};

// Log text of a flag value: the names of the set bits, lowest first, joined
// by ", "; a bit without a name and a value without any set bit give the
// table's default name.
template <class E>
QString kxFlagsLogName(qint64 value)
{
    const KXEnumToStringTable<E>& table = KXEnumToStringTable<E>::table();
    return value < 1 ? table.defaultName() : table.toLogString(value);
}

class KXGPXTrackDisplayOptions
{
public:
    KXGPXTrackDisplayOptions() = default;
    KXGPXTrackDisplayOptions(int value) : myValue(value) {}

    int value() const { return myValue; }
    bool testFlag(KXGPXTrackDisplayOptionsEnum flag) const { return (myValue & flag) == flag && flag != 0; }
    QString name() const { return kxFlagsLogName<KXGPXTrackDisplayOptionsEnum>(myValue); }

    bool operator==(const KXGPXTrackDisplayOptions& other) const { return myValue == other.myValue; }
    bool operator!=(const KXGPXTrackDisplayOptions& other) const { return myValue != other.myValue; }

private:
    int myValue = 0;
};
Q_DECLARE_METATYPE(KXGPXTrackDisplayOptions)
