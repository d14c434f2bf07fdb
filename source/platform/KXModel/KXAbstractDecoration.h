#pragma once

#include "KXCategorization.h"
#include "KXDesignElementID.h"
#include "KXSpotColor.h"

#include <QColor>
#include <QList>
#include <QString>

// A decoration of the decoration registry (clipart, mask): its design
// element id, its proportions and whether it has an anchor point (a pin
// placed on a map by its tip). It is sorted under categories per category
// type (KXCategoryType): 1 its thematic categories, 16 its primary ones
// (masks: frames or passe-partouts), 32 restrictions (linen-capable).
class KXAbstractDecoration
{
public:
    explicit KXAbstractDecoration(const KXDesignElementID& id, qreal heightToWidth = 1.0, bool anchorPoint = false)
        : myId(id), myRatio(heightToWidth), myAnchorPoint(anchorPoint)
    {
    }
    virtual ~KXAbstractDecoration() = default;
    // KXJigType of the kind: 2 cliparts, 16 masks.
    virtual int jigType() const = 0;
    KXDesignElementID designElementID() const { return myId; }
    qreal heightToWidthRatio() const { return myRatio; }
    // Height to width, as a grid of cliparts sizes their boxes.
    virtual qreal aspectRatio() const { return myRatio; }
    bool hasAnchorPoint() const { return myAnchorPoint; }
    KXSpotColor spotColor() const { return mySpotColor; }
    void setSpotColor(const KXSpotColor& color) { mySpotColor = color; }
    // The colours the decoration is drawn with, each once, in the order of
    // its drawing; the user may replace each of them.
    QList<QRgb> colors() const { return myColors; }
    void setColors(const QList<QRgb>& colors) { myColors = colors; }

    KXCategorization categories() const { return myCategories; }
    void setCategories(const KXCategorization& categories) { myCategories = categories; }
    KXThematicCategorySet thematicCategories(const KXCategoryType& type) const { return myCategories.value(type); }
    // The categories it is shown under: the thematic ones, with the
    // primary ones behind them when asked for.
    KXThematicCategorySet effectiveCategories(bool withPrimary) const;

    // The picture's file; its name (without folder) labels it on sheets.
    QString filePath() const { return myFilePath; }
    void setFilePath(const QString& path) { myFilePath = path; }
    virtual QString fileName() const;
    // The SVG text it is drawn from; empty for a decoration of another format.
    QString svgComposition() const;

private:
    KXDesignElementID myId;
    qreal myRatio;
    bool myAnchorPoint;
    KXSpotColor mySpotColor;
    QList<QRgb> myColors;
    KXCategorization myCategories;
    QString myFilePath;
};
