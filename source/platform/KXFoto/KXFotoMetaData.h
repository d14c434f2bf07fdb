#pragma once

#include "KXMetaData.h"

#include <QStringList>

// The metadata of a photo as the program uses them.
class KXFotoMetaData
{
public:
    KXFotoMetaData() = default;
    explicit KXFotoMetaData(const KXMetaData& data) : myData(data) {}

    // By how much the camera enlarged the picture digitally, so that the
    // photo holds fewer real pixels than it shows. A missing ratio, or one
    // of 0 or less (cameras write 0 for "no zoom"), is 1.
    double digitalZoomRatio() const
    {
        const double ratio = myData.digitalZoomRatio();
        return ratio > 0.0 ? ratio : 1.0;
    }

    // Whether the user removed red eyes from the photo already (the lab
    // need not do it again).
    bool redEyeCorrectionUsed() const { return myData.redEyeCorrectionUsed(); }

    // Whether the photo was taken with flash, so that it may show red eyes.
    bool takenWithFlash() const { return myData.flashFired(); }

    // Whether an image editor wrote the photo (its EXIF software names
    // one): such a photo has had its colours and contrast worked on
    // already, where the lab's automatic optimisation may undo the work.
    // A camera's or phone's firmware does not count.
    bool editedInImageEditor() const
    {
        const QString software = myData.software();
        for (const QString& editor : imageEditors()) {
            if (software.contains(editor, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

private:
    static const QStringList& imageEditors()
    {
        static const QStringList editors{
            QStringLiteral("Photoshop"), QStringLiteral("Lightroom"),   QStringLiteral("GIMP"),
            QStringLiteral("Affinity"),  QStringLiteral("Paint.NET"),   QStringLiteral("PaintShop"),
            QStringLiteral("darktable"), QStringLiteral("RawTherapee"), QStringLiteral("Capture One"),
            QStringLiteral("digiKam"),   QStringLiteral("ACDSee"),      QStringLiteral("Luminar"),
            QStringLiteral("Pixelmator"), QStringLiteral("Krita"),      QStringLiteral("Snapseed"),
            QStringLiteral("PhotoDirector"), QStringLiteral("ImageMagick"), QStringLiteral("Picasa"),
        };
        return editors;
    }

    KXMetaData myData;
};
