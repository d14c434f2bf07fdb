#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A named picture of the program's resources at a size: the icon of that
// id (a bundled file, else the desktop theme's), scaled into the size with
// the given modes; an invalid size keeps the picture's own. An unknown or
// empty name gives a null picture. The variant character selects among
// variants of a picture where the resources have them.
class KXPixmapScaleConfig
{
public:
    KXPixmapScaleConfig(const QString& name, char variant, const QSize& size,
                        Qt::AspectRatioMode ratioMode = Qt::KeepAspectRatio,
                        Qt::TransformationMode transformMode = Qt::SmoothTransformation)
        : myName(name), myVariant(variant), mySize(size), myRatioMode(ratioMode), myTransformMode(transformMode)
    {
    }

    QString name() const { return myName; }
    QPixmap pixmap() const;

private:
    QString myName;
    char myVariant;
    QSize mySize;
    Qt::AspectRatioMode myRatioMode;
    Qt::TransformationMode myTransformMode;
};
