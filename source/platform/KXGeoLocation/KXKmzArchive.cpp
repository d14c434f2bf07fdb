/*
 * Pulls the KML text out of a zip archive read from a device. It picks the entry, checks the size
 * the directory declares, then inflates in chunks while counting, and hands out the bytes only if
 * the entry was read to its end without a zip error. Each failure gives a null array; only an
 * exceeded limit also sets the flag.
 */
#include "KXKmzArchive.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace {
QString documentEntry(QuaZip& zip)
{
    const QStringList names = zip.getFileNameList();
    if (names.contains(QStringLiteral("doc.kml")))
        return QStringLiteral("doc.kml");
    for (const QString& name : names) {
        // The first match in archive order wins, in any letter case and also inside a folder.
        if (name.endsWith(QStringLiteral(".kml"), Qt::CaseInsensitive))
            return name;
    }
    return QString();
}
}

QByteArray KXKmzArchive::readDocument(QIODevice* archive, qint64 sizeLimit, bool* beyondLimit)
{
    if (beyondLimit)
        *beyondLimit = false;
    if (!archive)
        return QByteArray();
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return QByteArray();
    const QString entry = documentEntry(zip);
    if (entry.isEmpty() || !zip.setCurrentFile(entry, QuaZip::csSensitive))
        return QByteArray();
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return QByteArray();
    // A negative limit counts as 0; without the qMax it would turn into a huge unsigned number and
    // let the entry pass this check.
    if (info.uncompressedSize > quint64(qMax<qint64>(0, sizeLimit))) {
        if (beyondLimit)
            *beyondLimit = true;
        return QByteArray();
    }

    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The size in the directory may lie: count what actually comes out.
    QByteArray document;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 read = file.read(chunk, sizeof(chunk));
        if (read < 0) {
            document.clear();
            break;
        }
        if (read == 0)
            break;
        // Tested before appending, so the document never grows beyond the limit.
        if (document.size() + read > sizeLimit) {
            if (beyondLimit)
                *beyondLimit = true;
            document.clear();
            break;
        }
        document.append(chunk, int(read));
    }
    const bool intact = file.getZipError() == UNZ_OK;
    file.close();
    // A damaged entry fails its checksum on closing.
    if (!intact || file.getZipError() != UNZ_OK || document.isEmpty())
        return QByteArray();
    return document;
}
