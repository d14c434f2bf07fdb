#pragma once

#include "KXImageOrientation.h"
#include "KXMediaDescriptor.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

// The text fields that a written image file carries: in a JPEG or PNG they
// are the EXIF entries "Exif.Image.ImageDescription", "Exif.Image.DocumentName"
// and "Exif.Image.Software".
enum class KXMetaDataText {
    Description = 1,
    Title = 2,
    Software = 256,
};

// What a photo file's EXIF data tells, read through Exiv2 (this library's
// metadata module is the one that links it; the photo libraries above ask
// here). A file
// without EXIF data, or one Exiv2 cannot read, gives the empty values.
//
// Read with its blocks, it also keeps the file's whole EXIF and XMP data,
// so that a file made from the photo (KXImageFileHandler) carries them on;
// the orientation, the text fields and the red-eye mark set here replace
// theirs when that file is written.
class KXMetaData
{
public:
    // Reads the file of the medium now; safe from worker threads. With
    // blocks, the EXIF and XMP data are kept for writing them again.
    static KXMetaData read(const KXMediaDescriptor& media, bool withBlocks = false);

    // "Exif.Photo.DateTimeOriginal", else "Exif.Image.DateTime", as local
    // time; invalid when the file has neither.
    QDateTime captureTime() const { return myCaptureTime; }
    // "Exif.Photo.DigitalZoomRatio" as written by the camera; 0 when the
    // file has none (the camera's own "no zoom" is 0 as well).
    double digitalZoomRatio() const { return myDigitalZoomRatio; }
    // The star rating, 0 to 5: "Xmp.xmp.Rating", else "Exif.Image.Rating";
    // 0 when the file has none (a rejected photo's -1 is 0 as well).
    int rating() const { return myRating; }
    // The place of taking from the GPS tags in decimal degrees (north and
    // east positive); hasGpsPosition() is false when the file has none.
    bool hasGpsPosition() const { return myHasGpsPosition; }
    double gpsLatitude() const { return myGpsLatitude; }
    double gpsLongitude() const { return myGpsLongitude; }
    // "Exif.Image.Orientation", 1 (upright) to 8; 1 when the file has none.
    int orientation() const { return myOrientation; }
    KXImageOrientation imageOrientation() const { return KXImageOrientation(myOrientation); }
    // Written files are stored upright, so their orientation is set to 1.
    void setImageOrientation(const KXImageOrientation& orientation) { myOrientation = orientation.value(); }

    // Whether the flash fired: bit 0 of "Exif.Photo.Flash"; false when the
    // file has no such entry.
    bool flashFired() const { return myFlashFired; }
    // The program that wrote the file as "Exif.Image.Software" names it (a
    // camera's firmware or an image editor); empty when the file has none.
    // Read only: a written file takes the software of its text fields.
    QString software() const { return mySoftware; }

    QString text(KXMetaDataText field) const { return myTexts.value(field); }
    void setText(KXMetaDataText field, const QString& text) { myTexts.insert(field, text); }
    QMap<KXMetaDataText, QString> texts() const { return myTexts; }

    // Whether the user's red eyes were already corrected in the photo, so
    // that the lab must not do it again: "Xmp.tav.RedEyeCorrected" True.
    bool redEyeCorrectionUsed() const { return myRedEyeCorrectionUsed; }
    void setRedEyeCorrectionUsed(bool used) { myRedEyeCorrectionUsed = used; }

    // The source's EXIF data as a TIFF block and its XMP packet; empty when
    // read without blocks or when the file has none.
    QByteArray exifBlock() const { return myExifBlock; }
    QByteArray xmpPacket() const { return myXmpPacket; }

private:
    // The metadata module fills the values in.
    friend class KXExiv2MetaDataReader;

    QDateTime myCaptureTime;
    double myDigitalZoomRatio = 0.0;
    int myRating = 0;
    bool myHasGpsPosition = false;
    double myGpsLatitude = 0.0;
    double myGpsLongitude = 0.0;
    int myOrientation = 1;
    bool myFlashFired = false;
    QString mySoftware;
    QMap<KXMetaDataText, QString> myTexts;
    bool myRedEyeCorrectionUsed = false;
    QByteArray myExifBlock;
    QByteArray myXmpPacket;
};
