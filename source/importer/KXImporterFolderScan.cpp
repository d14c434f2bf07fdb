/*
 * Collects media files in two passes: the first walks the folder tree and keeps the paths that
 * isMediaFile() accepts, the second reads the dates of each file. Both compare the counter with
 * the generation before every file, so an overtaken scan ends soon. Nothing is kept between calls
 * except the set of suffixes.
 */
#include "KXImporterFolderScan.h"

#include "KXMediaDescriptor.h"
#include "KXMetaData.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

// Only the name counts, the file is not opened: "IMG_1.JPG" gives "jpg" and passes, ".IMG_1.JPG"
// fails on its leading dot.
bool KXImporterFolderScan::isMediaFile(const QString& path)
{
    // Built on the first call and shared afterwards; C++ makes this initialisation thread-safe,
    // which matters because scans run on a worker thread.
    static const QSet<QString> suffixes = [] {
        QSet<QString> result{QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi"),
                             QStringLiteral("mts"), QStringLiteral("m4v"), QStringLiteral("3gp"),
                             QStringLiteral("heic"), QStringLiteral("heif")};
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            result.insert(QString::fromLatin1(format).toLower());
        return result;
    }();
    const QFileInfo info(path);
    return !info.fileName().startsWith(QLatin1Char('.')) && suffixes.contains(info.suffix().toLower());
}

KXFotoInfoList KXImporterFolderScan::scan(const QDir& folder, int generation, const std::atomic<int>* counter)
{
    QStringList paths;
    QDirIterator it(folder.absolutePath(), QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Without a counter the scan cannot be stopped and runs to its end.
        if (counter && counter->load() != generation)
            break;
        const QString path = it.next();
        if (isMediaFile(path))
            paths << path;
    }
    // QDirIterator promises no order, so the sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    KXFotoInfoList result;
    for (const QString& path : qAsConst(paths)) {
        if (counter && counter->load() != generation)
            break;
        KXFotoInfo info;
        info.foto = KXFoto(path);
        info.fileDate = QFileInfo(path).lastModified();
        // The list shows when a photo was taken, not when the card got it.
        info.captureDate = KXMetaData::read(KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex())).captureTime();
        result.append(info);
    }
    return result;
}
