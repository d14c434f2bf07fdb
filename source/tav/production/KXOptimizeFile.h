#pragma once

#include "KXMetaData.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <memory>

// One output file of a production job in the order's preparation folder.
// It keeps the name the job asks for (the skeleton) and reserves the real
// name only when the file is first needed, so two jobs asking for one name
// never get one file. It also writes a job's alpha mask: as a one-bit
// stencil (a PNG) where the mask allows it, else as a grey JPEG.
class KXOptimizeFile
{
public:
    explicit KXOptimizeFile(const QString& skeleton);
    KXOptimizeFile(const QString& base, const QString& suffix);
    virtual ~KXOptimizeFile();

    QString skeleton() const { return mySkeleton; }
    // Reserves the file on first use and answers its current state.
    QFileInfo fileInfo() const;
    // As fileInfo, but a first reservation for a one-bit image takes the
    // stencil name ("I_A.JPG" becomes "I_S.PNG").
    QFileInfo alphaFileInfo(const QImage* image) const;
    QString modifiedSkeletonForStencilMask() const;
    QFileInfo* uniqueFileInPreparationDirectory(const QString& name) const;
    // The file is not produced: from now on an empty file info.
    void invalidate();
    bool saveAlphaChannel(const QImage& image, double opacity) const;
    KXMetaData createMetaDataForAlphaMask() const;

private:
    QFileInfo reserve(const QString& name) const;

    QString mySkeleton;
    mutable std::unique_ptr<QFileInfo> myFile;
};
