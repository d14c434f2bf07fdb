#pragma once

#include "KXEnumWrapper.h"

#include <QMetaType>
#include <QString>

// How a photo print treats a photo of another aspect ratio: 1 the whole
// photo is printed (no cut), 2 it is cut to the print's format; 0 none
// decided (an empty list, or positions that differ).
enum class KXCropTypeEnum : qint64 { None = 0, NoCrop = 1, Crop = 2 };

template <>
struct KXEnumNames<KXCropTypeEnum>
{
    static void fill(KXEnumToStringTable<KXCropTypeEnum>& table)
    {
        table.add(1, QStringLiteral("noCrop"));
        table.add(2, QStringLiteral("crop"));
        table.setDefault(0, QStringLiteral("none"));
    }
};

class KXCropType : public KXEnumWrapper<KXCropTypeEnum>
{
public:
    using KXEnumWrapper<KXCropTypeEnum>::KXEnumWrapper;
    KXCropType(const KXEnumWrapper<KXCropTypeEnum>& other) : KXEnumWrapper<KXCropTypeEnum>(other) {}
    // Made from its name; an unknown name gives crop type 0.
    explicit KXCropType(const QString& name) : KXEnumWrapper<KXCropTypeEnum>(decode(name)) {}
};
Q_DECLARE_METATYPE(KXCropType)
