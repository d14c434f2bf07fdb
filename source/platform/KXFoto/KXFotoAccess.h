#pragma once

#include "KXDrawable.h"
#include "KXPerFileCache.h"
#include "KXFoto.h"
#include "KXFotoMetaData.h"
#include "KXFotoRelationshipNature.h"
#include "KXGeoPosition.h"

#include <QDateTime>
#include <QHash>
#include <QReadWriteLock>
#include <QSize>
#include <QSizeF>
#include <QVector>

// What is known about a photo's file beyond its path. The positions come
// from the photo's metadata: reported here when it was read elsewhere,
// else read from the file's GPS tags on the first question.
class KXFotoAccess
{
public:
    static bool isVideo(const KXFoto& foto) { return foto.isVideo(); }
    // Red eyes can be looked for in photos, not in videos.
    static bool redEyeCorrectionMakesSense(const KXFoto& foto) { return foto.isValid() && !foto.isVideo(); }
    // The photo this one derives from with the nature; for the root nature
    // the start of its chain, which is the photo itself when it derives from none.
    static KXFoto source(const KXFoto& foto, KXFotoRelationshipNature nature);
    static bool fotoExists(const KXFoto& foto) { return foto.exists(); }
    // The preview picture of a legacy map as the map service hands it out:
    // the map's section lies beside it in locrMapConfigFile. It shows a map,
    // not a photo, and is printed only as part of a map area.
    static bool isLocrMapPreview(const KXFoto& foto);
    static QString locrMapConfigFile(const KXFoto& foto) { return foto.path() + QStringLiteral(".locrmap"); }
    // The section stored with a legacy map preview: the file beside it holds
    // the service's address of the map; the default section when it holds none.
    static class KXLocrMapConfig locrMapConfig(const KXFoto& foto);
    // A frame of a video shown as a photo: it derives from a kit photo.
    static bool isVideoFrame(const KXFoto& foto) { return source(foto, KXFotoRelationshipKit).isValid(); }
    // Whether the automatic optimisation must stay off for the photo.
    static bool isAboProhibited(const KXFoto& foto);
    // Whether the two pictures' width-to-height ratios differ by less than
    // one percent; pictures that cannot be read count as alike.
    static bool haveApproximatelySameRatio(const KXFoto& first, const KXFoto& second);
    // Whether the photo's source offers one of the abilities (KXFotoSourceAbilities);
    // the photos of this build are local files, which offer all of them.
    static bool canPartially(const KXFoto& foto, int abilities) { return foto.isValid() && abilities != 0; }
    // The place where the photo was taken; invalid when unknown. The
    // priority and the wait flag are those of a look-up in the background.
    static KXGeoPosition geoPosition(const KXFoto& foto, int priority, bool wait);
    static void setGeoPosition(const KXFoto& foto, const KXGeoPosition& position);
    static bool isGeoTagged(const KXFoto& foto, int priority);
    // The size an area showing the photo should have, in page units: the
    // image's pixel size, or 1500 x 1000 when the file cannot be read.
    static QSizeF preferredSize(const KXFoto& foto, int priority, bool wait);
    // Width to height of each photo as it is shown; 0 where the file cannot
    // be read, whose shape is not known.
    static QVector<double> shownRatios(const KXFotoList& fotos);
    // Sizes are read once per file as it is; this forgets them (benchmarks
    // that measure a first look).
    static void forgetSizes();
    // The photo's metadata, read from its file now (priority and wait flag
    // as above; the file is read at once here).
    static KXFotoMetaData metaData(const KXFoto& foto, int priority, bool wait);
    // When the photo was taken (its capture time, else its file's time).
    static QDateTime pictureTaken(const KXFoto& foto, int priority);
    // The same as seconds since 1970 (UTC); 0 when unknown (no file). The
    // wait flag and the option are those of a look-up in the background.
    static qint64 pictureTakenEpoch(const KXFoto& foto, int priority, bool wait, int option);
    // The photo at full resolution; a null image when it cannot be loaded,
    // also for want of memory (KXMediaLoader's allocation limit). The
    // caching option is not used: full-resolution images are never kept.
    // The disk space the photo's file takes, in KiB rounded up; 0 when it is gone.
    static qint64 diskSpaceUseInKB(const KXFoto& foto);
    static KXDrawable fullRes(const KXFoto& foto, int priority, int caching);
    // The photo scaled to fit the pixel size, its proportions kept (a square
    // size gives a landscape photo its full width); a null image as above.
    // The cache hint, when given, is set to 0: the image was loaded now.
    static KXDrawable drawable(const KXFoto& foto, const QSize& size, int priority, int caching, int* cacheHint);

private:
    // The photo's size as shown, read from its head once while the file
    // stays as it was: the editor asks it for every photo of a page each
    // time the page changes.
    static QSize shownSize(const QString& path);

    static QReadWriteLock ourLock;
    static QHash<QString, KXGeoPosition> ourPositions;
    static KXPerFileCache<QSize> ourSizes;
};
