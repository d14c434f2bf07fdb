#pragma once

#include "KXSingleton.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QString>

// The folder into which the production files of an order are written, and
// the unique names in it.
//
// The preparation folder is "preparation" in the program's temporary
// folder, unless a folder is put in its place with useTempDir (an order
// for a store disc writes each shipping group into a sub-folder) until
// resetTempDir. A requested name is handed out as it is the first time;
// later requests for it (in any case) get the base name followed by "_1",
// "_2" and so on before the suffix ("I.jpg", "I_1.jpg"). Every name handed
// out is remembered for the whole run, case ignored, so that no two jobs
// ever get the same file, and names of files that already lie in the
// folder are skipped. The file itself is not created.
class KXImageDiskHandling : public KXSingleton<KXImageDiskHandling>
{
    friend class KXSingleton<KXImageDiskHandling>;

public:
    // The current preparation folder, created when missing.
    QDir preparationDirectory() const;
    // A new file info, owned by the caller.
    QFileInfo* uniqueFileInPreparationDirectory(const QString& name);
    void useTempDir(const QDir& dir);
    void resetTempDir();

private:
    KXImageDiskHandling() = default;
    QString currentFolder() const;

    mutable QMutex myMutex;
    QString myTempDir;
    QSet<QString> myIssuedPaths;
};
