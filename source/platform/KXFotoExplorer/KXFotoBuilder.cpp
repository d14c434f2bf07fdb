#include "KXFotoBuilder.h"

#include "KXBookTitle.h"
#include "KXLoadExifController.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

void KXFotoBuilder::setSearchResult(const KXFotoList& fotos)
{
    mySearchResult = fotos;
    emit searchResultChanged();
}

KXFotoSourceNode KXFotoBuilder::sourceNodeOfFotoList(const KXFotoList& fotos) const
{
    // The longest common start of the photos' folders, each ending in "/",
    // cut after its last "/": one pass over the characters (a product may
    // hold a hundred thousand photos).
    QString common;
    bool first = true;
    for (const KXFoto& foto : fotos) {
        if (!foto.isValid())
            continue;
        const QString path = foto.path();
        const int folderLength = path.lastIndexOf(QLatin1Char('/')) + 1;
        if (first) {
            common = path.left(folderLength);
            first = false;
            continue;
        }
        int same = 0;
        const int most = qMin(common.size(), folderLength);
        while (same < most && common.at(same) == path.at(same))
            ++same;
        common.truncate(same);
        // Only the root is left in common: no folder holds them all.
        if (common.size() <= 1)
            return KXFotoSourceNode();
    }
    common.truncate(common.lastIndexOf(QLatin1Char('/')));
    if (common.isEmpty())
        return KXFotoSourceNode();
    return KXFotoSourceNode(QDir(common));
}

QString KXFotoBuilder::createAutoTitle(const KXFotoList& fotos) const
{
    // Copies from a camera or a phone lie in folders named by the card
    // ("DCIM", "100CANON") or the day of the copying: the months the photos
    // were taken in name a book better, so they come first. A folder names
    // photos that have no time (their files are gone).
    QList<QDateTime> times;
    for (const KXFoto& foto : fotos)
        times << KXLoadExifController::pictureTaken(foto);
    const QString months = KXBookTitle::fromCaptureTimes(times);
    if (!months.isEmpty())
        return months;
    const KXFotoSourceNode node = sourceNodeOfFotoList(fotos);
    if (!node.isValid())
        return QString();
    QString name = QFileInfo(node.url().toLocalFile()).fileName();
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

namespace {
// "foto2" before "foto10", as a person reads them: runs of digits compare
// by their value, everything else without case.
bool readsBefore(const QString& a, const QString& b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int endA = i;
            int endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            const QString numberA = a.mid(i, endA - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            const QString numberB = b.mid(j, endB - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA;
            j = endB;
            continue;
        }
        const QChar left = a.at(i).toLower();
        const QChar right = b.at(j).toLower();
        if (left != right)
            return left < right;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;
}
}

KXFotoList KXFotoBuilder::buildListOfFotosAndVideos(const QDir& folder)
{
    KXFotoList fotos = buildListOfComparableFotos(folder);
    QStringList videos;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        if (KXFoto(file.absoluteFilePath()).isVideo())
            videos << file.fileName();
    }
    std::sort(videos.begin(), videos.end(), readsBefore);
    for (const QString& name : qAsConst(videos))
        fotos << KXFoto(folder.absoluteFilePath(name));
    return fotos;
}

KXFotoList KXFotoBuilder::buildListOfComparableFotos(const QDir& folder)
{
    static const QSet<QString> suffixes = [] {
        QSet<QString> known;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            known.insert(QString::fromLatin1(format).toLower());
        // Formats that only name a container of other images are no photos.
        known.remove(QStringLiteral("svg"));
        known.remove(QStringLiteral("svgz"));
        known.remove(QStringLiteral("ico"));
        known.remove(QStringLiteral("icns"));
        known.remove(QStringLiteral("cur"));
        return known;
    }();
    QStringList names;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        if (suffixes.contains(file.suffix().toLower()))
            names << file.fileName();
    }
    std::sort(names.begin(), names.end(), readsBefore);
    KXFotoList fotos;
    for (const QString& name : qAsConst(names))
        fotos << KXFoto(folder.absoluteFilePath(name));
    return fotos;
}
