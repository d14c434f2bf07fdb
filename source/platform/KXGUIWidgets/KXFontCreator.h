#pragma once

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

// The fonts the program starts with: for new texts a family every system
// has, so that a product looks the same on each.
class KXFontCreator
{
public:
    static QString defaultFontFamily()
    {
        const QString preferred = QStringLiteral("DejaVu Sans");
        if (QFontDatabase().families().contains(preferred))
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    static QString defaultUIFontFamily() { return QGuiApplication::font().family(); }
};
