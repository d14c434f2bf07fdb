#pragma once

#include <QRectF>
#include <QSizeF>

class KXAreaFotoAbstract;

// How a photo newly put into a frame is fitted, as "Verhalten beim Einfügen
// von Fotos" chose for the product's kind (KXEditorSettings::
// adjustBoxesToFotos): 6 placed optimally (filling the frame, on its faces
// where they are known), 1 centred, 0 the frame takes the photo's shape.
class KXNewFotoFitting
{
public:
    static const int FRAME_TAKES_THE_PHOTOS_SHAPE = 0;
    static const int CENTRED = 1;
    static const int OPTIMAL = 6;

    // Called after the area took its new photo, inside the undo step that
    // put it there.
    static void fit(KXAreaFotoAbstract* area);

private:
    // The photo's size is needed now: it is being put in.
    static const int SIZE_PRIORITY = 4;
    // Shapes closer than this share of their ratio count as the same.
    static constexpr double SAME_SHAPE = 0.01;
    static QRectF photoShapeIn(const QRectF& frame, const QSizeF& photo);
    static bool ofAboutTheShape(const QSizeF& frame, const QSizeF& photo);
};
