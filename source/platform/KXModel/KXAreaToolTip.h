#pragma once

#include <QPointF>
#include <QString>

class KXAreaAbstract;
class QPoint;
class QWidget;

// The canvas's tool tips for the areas: what the area under the mouse is
// (with its photo's file name), its object number when the preference
// "Eindeutige Objektnummern" asks for it, and, while an area is moved with
// "Erweiterte Positionsangaben beim Verschieben von Objekten", where its
// upper left corner is on the page.
class KXAreaToolTip
{
public:
    // Empty when the preference "Tooltips anzeigen" is off.
    static QString hoverText(const KXAreaAbstract* area);
    // Empty unless tool tips and the extended positions are on.
    static QString movingText(const QPointF& topLeftOnPage);

    // Shows the text at the place over the widget; hides the tip when the
    // text is empty.
    static void showHover(const KXAreaAbstract* area, const QPoint& globalPosition, QWidget* widget);
    static void showMoving(const QPointF& topLeftOnPage, const QPoint& globalPosition, QWidget* widget);

    // The words for an area, whatever the preferences.
    static QString describe(const KXAreaAbstract* area, bool uniqueNumbers);
    static QString describePosition(const QPointF& topLeftOnPage);
};
