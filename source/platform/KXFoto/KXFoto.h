#pragma once

#include "KXFotoSortOption.h"
#include "KXMediaDescriptor.h"
#include "KXMediaFormat.h"

#include <QMimeData>

#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>

// A photo or video of the user, known by its file.
class KXFoto
{
public:
    KXFoto() = default;
    explicit KXFoto(const QString& path) : myPath(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath()) {}
    explicit KXFoto(const QFileInfo& file) : KXFoto(file.filePath()) {}
    explicit KXFoto(const KXMediaDescriptor& media) : KXFoto(media.fileInfo().filePath()) {}

    bool isValid() const { return !myPath.isEmpty(); }
    QString path() const { return myPath; }
    QString fileName() const { return QFileInfo(myPath).fileName(); }
    // What the photo is called where it is shown or imported: its file name.
    QString description() const { return fileName(); }
    bool exists() const { return isValid() && QFileInfo(myPath).isFile(); }
    bool isVideo() const;
    QFileInfo localFileInfo() const { return QFileInfo(myPath); }
    QString localFilePath() const { return myPath; }
    KXMediaFormat mediaFormat() const { return KXMediaFormat::fromFileName(myPath); }
    // A base name for files made from this one: its own base name and a
    // short digest of its path, so that two files of one name stay apart.
    QString filenameHint() const;
    // What the photo was made from, when it is a kit photo (see KXFotoKit).
    class KXFotoKit createKit() const;

    bool operator==(const KXFoto& other) const { return myPath == other.myPath; }
    bool operator!=(const KXFoto& other) const { return myPath != other.myPath; }
    bool operator<(const KXFoto& other) const { return myPath < other.myPath; }

private:
    QString myPath;
};
// A path only: lists hold photos in place instead of one allocation each.
Q_DECLARE_TYPEINFO(KXFoto, Q_MOVABLE_TYPE);

class KXFotoSafeContainer;

class KXFotoList : public QList<KXFoto>
{
public:
    using QList<KXFoto>::QList;
    // Whether the list holds a video, so that the video hint may be shown.
    bool isSuitableForVideoInfoWindow() const;
    // The videos of the list (true) or its photos (false), in order.
    KXFotoList filterVideos(bool videos) const;
    // The frames of videos shown as photos, and the list without them, in order.
    KXFotoList videoFrames() const;
    KXFotoList withoutVideoFrames() const;
    // The photos that can be printed: files that are there and that the
    // status registry does not know as failed; no videos. In order.
    KXFotoList onlyHealthy() const;
    // Leaves out the preview pictures of legacy maps (KXFotoAccess::isLocrMapPreview).
    void removeLocrMapPreviews();
    // Whether the two lists share a photo.
    bool intersects(const KXFotoList& other) const;
    // The mime type of a photo list that the program itself puts on the
    // clipboard or drags.
    static QString mimeType() { return QStringLiteral("brix/foto-list"); }
    // Whether the mime data carries photos: our own list or local files.
    static bool containsFotos(const QMimeData* mimeData);
    // The photos of mime data: our own list (UTF-8, one path a line;
    // relative paths lie in the safe container's folder), else the local
    // files among the URLs.
    KXFotoList(const QMimeData* mimeData, const KXFotoSafeContainer* safeContainer);
    // The photos whose place of taking is known, in order.
    KXFotoList filterGeoReferenced() const;
    // The box around where the photos were taken; invalid when none tells.
    class KXGeoPositionRect gpsBoundingBox() const;
    bool containsGeoPositions() const { return !filterGeoReferenced().isEmpty(); }
    // The videos of the list the order server does not take (too long), in order.
    KXFotoList videosNotSuitableForTransfer() const;
    // The photos that are files of this computer, in order: all of them
    // here, where every photo is known by its path.
    KXFotoList onlyLocalFiles() const { return *this; }
    // A copy in the order of the option: by file name, or by the time the
    // photo was taken and then by path; equal keys keep the list's order.
    // The time a photo was taken is its file's modification time here, read
    // once per run; ratings are not kept, so rating keeps the list's order.
    KXFotoList sorted(KXFotoSortOption option, bool ascending) const;
    // count consecutive parts whose sizes differ by at most one, the larger
    // ones first; none for a count below 1.
    QList<KXFotoList> splitEvenly(int count) const;
    // count photos spread evenly over the list, in its order: the middle one
    // of each of count equal stretches; the whole list when it is not longer.
    KXFotoList representativeSubset(int count) const;
};

Q_DECLARE_METATYPE(KXFoto)
Q_DECLARE_METATYPE(KXFotoList)
