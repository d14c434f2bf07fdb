/*
 * Keeps the assistant's photos in one sorted list, and beside it the paths of the tagged ones and
 * the list ranked by hand. Adding, removing, restoring and resorting work within a model reset,
 * whereas tagging only changes data of existing rows. Ratings and capture times are read through
 * info() on first need and cached by path; sorting, data() and the geo check share that cache. The
 * setters for tags and manual photos accept held photos only, and removeFotos() drops both marks
 * along with the photo.
 */
#include "KXFotiliFotoListModel.h"

#include "KXFotoAccess.h"
#include "KXMetaData.h"
#include "KXThumbnailCache.h"

#include <QFileInfo>

#include <algorithm>

KXFotiliFotoListModel::KXFotiliFotoListModel(QObject* parent) : QAbstractListModel(parent)
{
}

int KXFotiliFotoListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : myFotos.size();
}

QVariant KXFotiliFotoListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myFotos.size())
        return QVariant();
    const KXFoto& foto = myFotos.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return foto.fileName();
    case Qt::ToolTipRole:
        return foto.path();
    case Qt::DecorationRole: {
        // A video gets a null image and so no decoration. Other pictures are fitted into the 96 by
        // 96 box without distortion: 192 by 128 becomes 96 by 64.
        const QImage image = foto.isVideo() ? QImage() : KXThumbnailCache::instance()->thumbnail(foto.path(), theIconSize);
        return image.isNull() ? QVariant() : QVariant(image.scaled(theIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    case Qt::CheckStateRole:
        return isTagged(foto) ? Qt::Checked : Qt::Unchecked;
    case FotoRole:
        return QVariant::fromValue(foto);
    case TaggedRole:
        return isTagged(foto);
    case RatingRole:
        return rating(foto);
    case CaptureTimeRole:
        return captureTime(foto);
    case IsVideoRole:
        return foto.isVideo();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KXFotiliFotoListModel::roleNames() const
{
    // Starting from the base class's names keeps the standard roles available beside the model's
    // own.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(FotoRole, "foto");
    names.insert(TaggedRole, "tagged");
    names.insert(RatingRole, "rating");
    names.insert(CaptureTimeRole, "captureTime");
    names.insert(IsVideoRole, "isVideo");
    return names;
}

int KXFotiliFotoListModel::videoCount() const
{
    return myFotos.filterVideos(true).size();
}

const KXFotiliFotoListModel::Info& KXFotiliFotoListModel::info(const KXFoto& foto) const
{
    // The file is read on a miss only. The entry then stays for the model's life, even when the
    // photo is removed, so later changes to the file are not noticed. Callers copy one field out
    // at once, because a further insert into the hash may invalidate the reference.
    auto found = myInfos.find(foto.path());
    if (found != myInfos.end())
        return *found;
    // Videos and missing files keep rating 0, and they are cached like the others so that the
    // check is not repeated.
    Info info;
    if (foto.exists() && !foto.isVideo()) {
        const KXMetaData data = KXMetaData::read(KXMediaDescriptor(foto.localFileInfo(), KXVideoFrameIndex()));
        info.rating = data.rating();
        info.captureTime = data.captureTime();
        // The photo explorer's look-ups find the place from now on.
        if (data.hasGpsPosition() && !KXFotoAccess::geoPosition(foto, 0, false).isValid())
            KXFotoAccess::setGeoPosition(foto, KXGeoPosition(data.gpsLatitude(), data.gpsLongitude()));
    }
    // Without a time in the file the file's own time stands in.
    if (!info.captureTime.isValid() && foto.exists())
        info.captureTime = foto.localFileInfo().lastModified();
    return *myInfos.insert(foto.path(), info);
}

int KXFotiliFotoListModel::rating(const KXFoto& foto) const
{
    return info(foto).rating;
}

QDateTime KXFotiliFotoListModel::captureTime(const KXFoto& foto) const
{
    return info(foto).captureTime;
}

KXFotoList KXFotiliFotoListModel::sortedFotos(const KXFotoList& fotos) const
{
    // Sorts a copy, so callers decide when the rows change. A sort option without a case below
    // leaves the order as it came.
    KXFotoList sorted = fotos;
    switch (mySortOption) {
    case KXFotoSortName:
        // Equal file names from different folders are ordered by path, which makes the result
        // independent of the order of adding.
        std::stable_sort(sorted.begin(), sorted.end(), [](const KXFoto& a, const KXFoto& b) {
            return a.fileName() < b.fileName() || (a.fileName() == b.fileName() && a.path() < b.path());
        });
        break;
    case KXFotoSortDate:
    case KXFotoSortDateTaken:
        // The first comparison of a photo may read its file; later ones are answered from the
        // cache. Equal times fall back to the path.
        std::stable_sort(sorted.begin(), sorted.end(), [this](const KXFoto& a, const KXFoto& b) {
            const QDateTime first = captureTime(a);
            const QDateTime second = captureTime(b);
            return first < second || (first == second && a.path() < b.path());
        });
        break;
    case KXFotoSortRating:
        // Best rating first. The stable sort keeps equal ratings in their previous order: a, b, c
        // rated 3, 5, 3 become b, a, c.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [this](const KXFoto& a, const KXFoto& b) { return rating(a) > rating(b); });
        break;
    default:
        break;
    }
    return sorted;
}

KXFotoList KXFotiliFotoListModel::addFotos(const KXFotoList& fotos)
{
    KXFotoList added;
    for (const KXFoto& foto : fotos) {
        // Checking added as well catches repeats within the given list: with A held, the list A,
        // B, B adds B once.
        if (foto.isValid() && !myFotos.contains(foto) && !added.contains(foto))
            added << foto;
    }
    // Without anything new there is no reset, so views keep their selection and no signal goes
    // out.
    if (added.isEmpty())
        return added;
    const int previous = myFotos.size();
    beginResetModel();
    KXFotoList all = myFotos;
    all.append(added);
    myFotos = sortedFotos(all);
    endResetModel();
    announceCountChange(previous);
    return added;
}

KXFotoList KXFotiliFotoListModel::removeFotos(const KXFotoList& fotos)
{
    KXFotoList removed;
    for (const KXFoto& foto : fotos) {
        if (myFotos.contains(foto) && !removed.contains(foto))
            removed << foto;
    }
    if (removed.isEmpty())
        return removed;
    // The sizes are noted before the removal, so that afterwards only the lists that really shrank
    // are announced.
    const int previous = myFotos.size();
    const int taggedBefore = myTagged.size();
    const int manualBefore = myManualPositive.size();
    beginResetModel();
    // Row, tag and manual entry go together within one reset, so no view reads a tag of a photo
    // that is gone.
    for (const KXFoto& foto : removed) {
        myFotos.removeAll(foto);
        myTagged.remove(foto.path());
        myManualPositive.removeAll(foto);
    }
    endResetModel();
    announceCountChange(previous);
    // Emitted after the reset has ended, when receivers can read the model again.
    if (myManualPositive.size() != manualBefore)
        emit manuallyRankedImagesChanged();
    if (myTagged.size() != taggedBefore)
        emit rankingNumbersChanged();
    return removed;
}

void KXFotiliFotoListModel::announceCountChange(int previous)
{
    // restoreContent() may lead here with an unchanged count, so both numbers can be equal.
    emit countImagesChanged(previous, myFotos.size());
    emit modelHasContent(!myFotos.isEmpty());
}

KXFotiliFotoListModel::Content KXFotiliFotoListModel::content() const
{
    return Content{myFotos, taggedFotos(), myManualPositive};
}

void KXFotiliFotoListModel::restoreContent(const Content& content)
{
    const int previous = myFotos.size();
    // Both comparisons need the old state and must come before the members are replaced.
    const bool manualChanged = content.manualPositive != myManualPositive;
    const bool taggedChanged = content.tagged != taggedFotos();
    beginResetModel();
    // The sort option is not part of the content and may have changed since it was taken, hence
    // the new sort.
    myFotos = sortedFotos(content.fotos);
    myTagged.clear();
    for (const KXFoto& foto : content.tagged)
        myTagged.insert(foto.path());
    myManualPositive = content.manualPositive;
    endResetModel();
    announceCountChange(previous);
    if (manualChanged)
        emit manuallyRankedImagesChanged();
    if (taggedChanged)
        emit rankingNumbersChanged();
}

KXFotoList KXFotiliFotoListModel::taggedFotos() const
{
    KXFotoList tagged;
    // Walks the rows instead of the set of paths, because a QSet has no order and the result must
    // follow the model's.
    for (const KXFoto& foto : myFotos) {
        if (myTagged.contains(foto.path()))
            tagged << foto;
    }
    return tagged;
}

void KXFotiliFotoListModel::setTaggedFotos(const KXFotoList& fotos)
{
    QSet<QString> tagged;
    for (const KXFoto& foto : fotos) {
        if (myFotos.contains(foto))
            tagged.insert(foto.path());
    }
    if (tagged == myTagged)
        return;
    myTagged = tagged;
    // Only the check state differs, so no reset is needed. Without rows there is no last index to
    // name, hence the guard.
    if (!myFotos.isEmpty())
        emit dataChanged(index(0), index(myFotos.size() - 1), {Qt::CheckStateRole, TaggedRole});
    emit rankingNumbersChanged();
}

void KXFotiliFotoListModel::setManualPositiveList(const KXFotoList& fotos)
{
    KXFotoList manual;
    for (const KXFoto& foto : fotos) {
        if (myFotos.contains(foto) && !manual.contains(foto))
            manual << foto;
    }
    if (manual == myManualPositive)
        return;
    myManualPositive = manual;
    emit manuallyRankedImagesChanged();
}

KXIntRange KXFotiliFotoListModel::possibleTargetFotoCountRange() const
{
    // Of five entries with two videos the range is 1 to 5 with videos in use and 1 to 3 without.
    // If only videos are held and they are not used, it is 0 to 0.
    const int count = myUseVideos ? myFotos.size() : myFotos.filterVideos(false).size();
    return count > 0 ? KXIntRange(1, count) : KXIntRange(0, 0);
}

void KXFotiliFotoListModel::setAutoSortOption(KXFotoSortOption option)
{
    if (option == mySortOption)
        return;
    // Stored even while the list is empty, because the next addFotos() sorts by it.
    mySortOption = option;
    if (myFotos.isEmpty())
        return;
    beginResetModel();
    myFotos = sortedFotos(myFotos);
    endResetModel();
}

void KXFotiliFotoListModel::pleaseCheckGeoFotos()
{
    // Reading the photos' data records their places with the photo access.
    for (const KXFoto& foto : taggedFotos())
        info(foto);
    // Sent in either case, so listeners also learn that no tagged photo has a place.
    emit modelHasGeoPositions(taggedFotos().containsGeoPositions());
}

void KXFotiliFotoListModel::autoSwitchVideos(bool use)
{
    if (use == myUseVideos)
        return;
    // Rows and tags stay as they are; within the model the switch affects the possible photo
    // count.
    myUseVideos = use;
    emit videoUseChanged(use);
    // The one who adds videos warns about them then; switching videos into
    // the book names those of the list that cannot go along.
    if (use) {
        const KXFotoList unsuitable = myFotos.videosNotSuitableForTransfer();
        if (!unsuitable.isEmpty())
            emit videosNotSuitableForTransfer(unsuitable);
    }
}
