#include "KXShownImageReader.h"

#include "KXMetaData.h"

#include <QImageReader>
#include <QTransform>

namespace {

// The EXIF orientation (1 to 8) as Qt names the same turns.
QImageIOHandler::Transformations transformationOf(int orientation)
{
    switch (orientation) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

// Mirrors first, then turns, as the EXIF orientations are defined.
QImage turned(const QImage& image, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationNone || image.isNull())
        return image;
    if (turn == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    QImage result = image.mirrored(turn & QImageIOHandler::TransformationMirror,
                                   turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        result = result.transformed(QTransform().rotate(90));
    return result;
}

bool isQuarterTurn(QImageIOHandler::Transformations turn)
{
    return turn & QImageIOHandler::TransformationRotate90;
}

}

KXShownImageReader::KXShownImageReader(const QString& path) : myPath(path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    myStoredSize = reader.size();
    myFormat = reader.format().toLower();
    myTurn = reader.transformation();
    myQtTurns = myTurn != QImageIOHandler::TransformationNone;
    if (!myQtTurns && myFormat == "png" && myStoredSize.isValid())
        myTurn = transformationOf(KXMetaData::read(KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex())).orientation());
}

QSize KXShownImageReader::shownSize() const
{
    return isQuarterTurn(myTurn) ? myStoredSize.transposed() : myStoredSize;
}

bool KXShownImageReader::decodesScaled() const
{
    return myFormat == "jpeg" || myFormat == "jpg" || myFormat == "svg" || myFormat == "svgz";
}

bool KXShownImageReader::isTooLarge() const
{
    // Told by the header alone, before anything is decoded. A JPEG is read
    // scaled, yet its decoder may hold its whole coefficients (progressive
    // files) and production prints it whole: the bound is the same.
    const bool drawing = myFormat == "svg" || myFormat == "svgz";
    return myStoredSize.isValid() && !drawing
           && qint64(myStoredSize.width()) * myStoredSize.height() > MAX_WHOLE_PIXELS;
}

QImage KXShownImageReader::read(const QSize& shown)
{
    if (!myStoredSize.isValid() || isTooLarge())
        return QImage();
    QImageReader reader(myPath);
    reader.setAutoTransform(myQtTurns);
    // The scaled size applies before the turn: ask for the stored shape.
    if (shown.isValid() && !shown.isEmpty() && shown != shownSize())
        reader.setScaledSize(isQuarterTurn(myTurn) ? shown.transposed() : shown);
    const QImage image = reader.read();
    return myQtTurns ? image : turned(image, myTurn);
}
