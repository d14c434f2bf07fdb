/*
 * Keeps one table of single-bit kinds, which serves for the names and decides which values count
 * as a kind at all.
 */
#include "KXJigType.h"

#include <QHash>

namespace {
const QHash<int, QString>& names()
{
    static const QHash<int, QString> table = {
        {1, QStringLiteral("Backgrounds")},         {2, QStringLiteral("Cliparts")},
        {4, QStringLiteral("ThemeContents")},       {8, QStringLiteral("Layouts")},
        {16, QStringLiteral("Masks")},              {128, QStringLiteral("Frames")},
        {256, QStringLiteral("FramePassepartouts")}, {512, QStringLiteral("FrameGlasses")},
        {1024, QStringLiteral("Wallholders")},      {2048, QStringLiteral("DesignStyles")},
        {4096, QStringLiteral("BookTemplates")},    {8192, QStringLiteral("VariantTemplates")},
    };
    return table;
}
const int VARIANT_TEMPLATES = 8192;
} // namespace

QString KXJigTypeInfo::encode(int jigType)
{
    // A combination such as 3 is no key, so value() returns an empty string.
    return names().value(jigType);
}

int KXJigTypeInfo::dlpType(int jigType)
{
    // 8 gives 8, while 8192, though named, and a combination such as 3 give 0.
    if (jigType == VARIANT_TEMPLATES || !names().contains(jigType))
        return 0;
    return jigType;
}
