#include "KXQualityTypeManager.h"

#include <QCoreApplication>

QColor KXQualityTypeManager::color(int quality)
{
    switch (quality) {
    case 0:
        return QColor(QStringLiteral("#d62c1a"));
    case 1:
        return QColor(QStringLiteral("#f08a00"));
    default:
        return quality < 0 ? QColor() : QColor(QStringLiteral("#3a9a35"));
    }
}

QString KXQualityTypeManager::tooltip(int quality)
{
    switch (quality) {
    case 0:
        return QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist für dieses Format zu gering.");
    case 1:
        return QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist für dieses Format gerade noch ausreichend.");
    default:
        return quality < 0 ? QString() : QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist gut.");
    }
}
