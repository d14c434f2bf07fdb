#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

// Reads a still image the one way the program shows it: turned as the file
// says (JPEG and TIFF through their own handlers, PNG through its EXIF
// orientation, which Qt's handler ignores), scaled while decoding where the
// format can. Only images up to MAX_WHOLE_PIXELS are read, by what their
// header says: a small file may unpack to gigabytes (a JPEG too, whose
// header may claim 65,000 by 65,000 pixels). Drawings have no such bound.
class KXShownImageReader
{
public:
    // 120 megapixels: the largest camera TIFFs, 480 MB decoded.
    static const qint64 MAX_WHOLE_PIXELS = 120000000;

    explicit KXShownImageReader(const QString& path);

    // The pixel size as stored, before turning; invalid when unreadable.
    QSize storedSize() const { return myStoredSize; }
    // The size as shown: a photo held on its side answers its turned size.
    QSize shownSize() const;
    QByteArray format() const { return myFormat; }
    // Whether the file is read scaled (JPEG, drawings) rather than whole.
    bool decodesScaled() const;
    // Whether its header claims more than MAX_WHOLE_PIXELS.
    bool isTooLarge() const;
    // The image at the shown size given (its own size for an invalid or
    // empty one); null when the file cannot be read or is too large.
    QImage read(const QSize& shown = QSize());

private:
    QString myPath;
    QSize myStoredSize;
    QByteArray myFormat;
    QImageIOHandler::Transformations myTurn = QImageIOHandler::TransformationNone;
    bool myQtTurns = false;
};
