#pragma once

#include "KXPhotoAnalysis.h"

#include <QString>

// Keeps the analysis of each photo on disk, one file per photo in its
// folder, so that a photo is analysed once and not on every start. A
// record holds the photo's path, size and modification time: a photo that
// changed since does not match it. Each record is written whole
// (QSaveFile) and ends in a checksum of all before it; a record that does
// not read back whole, with its checksum, is ignored and written anew.
// Stateless apart from its folder: any thread may recall or keep.
class KXPhotoAnalysisStore
{
public:
    // An empty folder keeps nothing.
    explicit KXPhotoAnalysisStore(const QString& folder = QString());

    bool isEnabled() const { return !myFolder.isEmpty(); }
    // The analysis kept for the photo as it is on disk now; false for none.
    bool recall(const QString& path, KXPhotoAnalysis* analysis) const;
    // Keeps the analysis for the photo as it was on disk when it was analysed.
    bool keep(const QString& path, qint64 modifiedMs, qint64 size, const KXPhotoAnalysis& analysis) const;
    // The file of the photo's record.
    QString recordOf(const QString& path) const;

private:
    QString myFolder;
};
