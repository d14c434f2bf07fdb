/*
 * Builds the tool tip texts for areas and puts them on screen through QToolTip. The two show
 * methods get their words from hoverText or movingText, which look at the preferences first and
 * then leave the wording to describe or describePosition. An empty text means there is nothing to
 * show and hides the tip, so callers need not check the preferences themselves.
 */
#include "KXAreaToolTip.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXEditorSettings.h"
#include "KXGeneralSettings.h"
#include "KXGridSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QToolTip>

namespace {
// These are free functions without a class context of their own, so the translation context is
// named here.
QString tr(const char* text)
{
    return QCoreApplication::translate("KXAreaToolTip", text);
}

QString kindOf(const KXAreaAbstract* area)
{
    switch (area->areaType()) {
    case KXAreaTypePhoto:
        return tr("Foto");
    case KXAreaTypePhotoBackground:
        return tr("Hintergrundfoto");
    case KXAreaTypeLegacyMap:
    case KXAreaTypeTileMap:
        return tr("Landkarte");
    case KXAreaTypeLegacyMapBackground:
        return tr("Landkarte als Hintergrund");
    case KXAreaTypeText:
    case KXAreaTypeText2:
        return tr("Text");
    case KXAreaTypeCalendarium:
        return tr("Kalendarium");
    case KXAreaTypeClipart:
    case KXAreaTypeSVG:
        return tr("Clipart");
    case KXAreaTypeSpineLogo:
        return tr("Logo auf dem Buchrücken");
    case KXAreaTypeQRCode:
        return tr("QR-Code");
    // Every kind of the enum has a case above; this word is left for other values.
    default:
        return tr("Objekt");
    }
}

// Model units are tenths of a millimetre.
QString millimetres(qreal units)
{
    // The locale is fixed, so 1234 units read "123,4" whatever the system's language is.
    return QLocale(QLocale::German).toString(units / 10.0, 'f', 1);
}

void show(const QString& text, const QPoint& globalPosition, QWidget* widget)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPosition, text, widget);
}
}

void KXAreaToolTip::showHover(const KXAreaAbstract* area, const QPoint& globalPosition, QWidget* widget)
{
    show(hoverText(area), globalPosition, widget);
}

void KXAreaToolTip::showMoving(const QPointF& topLeftOnPage, const QPoint& globalPosition, QWidget* widget)
{
    show(movingText(topLeftOnPage), globalPosition, widget);
}

QString KXAreaToolTip::describe(const KXAreaAbstract* area, bool uniqueNumbers)
{
    // No area gives an empty text, which hides the tip when it comes through showHover.
    if (!area)
        return QString();
    QString text = kindOf(area);
    const QString file = area->foto().fileName();
    if (!file.isEmpty())
        text += QStringLiteral(": ") + file;
    // The number goes on a second line, below the kind and the file name.
    if (uniqueNumbers)
        text += QLatin1Char('\n') + tr("Objektnummer %1").arg(area->areaId());
    return text;
}

QString KXAreaToolTip::describePosition(const QPointF& topLeftOnPage)
{
    return tr("Position: %1 mm × %2 mm").arg(millimetres(topLeftOnPage.x()), millimetres(topLeftOnPage.y()));
}

QString KXAreaToolTip::hoverText(const KXAreaAbstract* area)
{
    if (!KXEditorSettings::instance()->showImageTooltip())
        return QString();
    return describe(area, KXGeneralSettings::instance()->useExtendedTooltips());
}

QString KXAreaToolTip::movingText(const QPointF& topLeftOnPage)
{
    // Both preferences must be on; either one alone leaves the text empty.
    if (!KXEditorSettings::instance()->showImageTooltip() || !KXGridSettings::instance()->extendedAreaToolTip())
        return QString();
    return describePosition(topLeftOnPage);
}
