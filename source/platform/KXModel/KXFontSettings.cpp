/*
 * Stores a text format and a list of favourite fonts through the inherited settings entries. Each
 * part of the format has an entry of its own under a common prefix, and the font entry doubles as
 * the sign that a format is stored. The favourites are a single list entry, which
 * addFavoriteFont() rewrites before it emits the new list.
 */
#include "KXFontSettings.h"

namespace {
// The list stays short enough to stand at the top of the font menu.
const int MAX_FAVORITES = 10;
const QString FORMAT = QStringLiteral("userTextFormat/");
}

KXTextFormat KXFontSettings::factoryDefaultFormat()
{
    return KXTextFormat();
}

KXTextFormat KXFontSettings::format() const
{
    KXTextFormat format = factoryDefaultFormat();
    if (!doesEntryExist(FORMAT + QStringLiteral("font")))
        return format;
    QFont font;
    // A text that QFont cannot parse leaves the default font in place, while the other entries are
    // still read.
    if (font.fromString(value(FORMAT + QStringLiteral("font")).toString()))
        format.setFont(font);
    // The second argument of value() keeps the default for an entry that is missing.
    format.setAlignment(value(FORMAT + QStringLiteral("alignment"), format.alignment()).toInt());
    format.setLineHeight(value(FORMAT + QStringLiteral("lineHeight"), format.lineHeight()).toInt());
    format.setIndentMargin(KXDistance(value(FORMAT + QStringLiteral("indent"), 0.0).toDouble()));
    format.setForeground(QColor(value(FORMAT + QStringLiteral("foreground")).toString()));
    format.setBackground(QColor(value(FORMAT + QStringLiteral("background")).toString()));
    KXOutlineConfig outline;
    outline.setColor(QColor(value(FORMAT + QStringLiteral("outlineColor")).toString()));
    outline.setWidth(KXDistance(value(FORMAT + QStringLiteral("outlineWidth"), 0.0).toDouble()));
    format.setOutline(outline);
    return format;
}

void KXFontSettings::setUserTextFormat(const KXTextFormat& format)
{
    writeEntry(FORMAT + QStringLiteral("font"), format.font().toString());
    writeEntry(FORMAT + QStringLiteral("alignment"), format.alignment());
    writeEntry(FORMAT + QStringLiteral("lineHeight"), format.lineHeight());
    writeEntry(FORMAT + QStringLiteral("indent"), format.indentMargin().value());
    writeEntry(FORMAT + QStringLiteral("foreground"), format.foreground().name(QColor::HexArgb));
    writeEntry(FORMAT + QStringLiteral("background"), format.background().name(QColor::HexArgb));
    writeEntry(FORMAT + QStringLiteral("outlineColor"), format.outline().color().name(QColor::HexArgb));
    writeEntry(FORMAT + QStringLiteral("outlineWidth"), format.outline().width().value(), true);
}

void KXFontSettings::resetUserFormatToFactoryDefault()
{
    // These must be the keys setUserTextFormat() writes. A font entry left behind would make
    // format() read a stored format again.
    for (const char* key : {"font", "alignment", "lineHeight", "indent", "foreground", "background", "outlineColor",
                            "outlineWidth"})
        deleteEntry(FORMAT + QLatin1String(key));
}

QStringList KXFontSettings::favoriteFonts() const
{
    return value(QStringLiteral("favoriteFonts")).toStringList();
}

void KXFontSettings::addFavoriteFont(const QString& family)
{
    if (family.isEmpty())
        return;
    QStringList favorites = favoriteFonts();
    // A family already in front changes nothing, so nothing is written and no signal goes out.
    if (!favorites.isEmpty() && favorites.first() == family)
        return;
    // Removing before prepending moves a known family instead of doubling it: A, B, C with C
    // chosen becomes C, A, B. An eleventh family pushes out the last one.
    favorites.removeAll(family);
    favorites.prepend(family);
    while (favorites.size() > MAX_FAVORITES)
        favorites.removeLast();
    writeEntry(QStringLiteral("favoriteFonts"), favorites, true);
    emit favoriteFontsChanged(favorites);
}
