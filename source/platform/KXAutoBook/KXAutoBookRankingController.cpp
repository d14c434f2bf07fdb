#include "KXAutoBookRankingController.h"

#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"

#include <QtMath>

#include <algorithm>

KXAutoBookRankingController::KXAutoBookRankingController(KXFotiliModel* bookModel, const KXRealRange& fotosPerPage,
                                                         KXFotoSafeContainer* safeContainer, QObject* parent)
    : QObject(parent), myBookModel(bookModel), myFotosPerPage(fotosPerPage), mySafeContainer(safeContainer)
{
    if (!bookModel)
        return;
    KXFotiliFotoListModel* list = bookModel->fotoListModel();
    connect(list, &KXFotiliFotoListModel::countImagesChanged, this, &KXAutoBookRankingController::onFotoListChanged);
    connect(list, &KXFotiliFotoListModel::videoUseChanged, this, &KXAutoBookRankingController::onFotoListChanged);
    connect(list, &KXFotiliFotoListModel::manuallyRankedImagesChanged, this,
            &KXAutoBookRankingController::onManualListChanged);
}

KXFotoList KXAutoBookRankingController::rankedFotos() const
{
    if (!myBookModel)
        return KXFotoList();
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList manual = list->manualPositiveList();
    const int stars = myBookModel->minimumStars();
    KXFotoList candidates = list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false);
    // One key per photo: the files are read once, not at every comparison.
    struct Key {
        bool manual;
        bool belowStars;
        int rating;
        QDateTime taken;
        QString path;
    };
    QHash<QString, Key> keys;
    for (const KXFoto& foto : candidates) {
        const int rating = list->rating(foto);
        keys.insert(foto.path(), Key{manual.contains(foto), rating < stars, rating, list->captureTime(foto), foto.path()});
    }
    std::sort(candidates.begin(), candidates.end(), [&keys](const KXFoto& a, const KXFoto& b) {
        const Key& first = keys[a.path()];
        const Key& second = keys[b.path()];
        if (first.manual != second.manual)
            return first.manual;
        if (first.belowStars != second.belowStars)
            return second.belowStars;
        if (first.rating != second.rating)
            return first.rating > second.rating;
        if (first.taken != second.taken)
            return first.taken < second.taken;
        return first.path < second.path;
    });
    return candidates;
}

int KXAutoBookRankingController::defaultFotoCount() const
{
    if (!myBookModel)
        return 0;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const int available = list->usesVideos() ? list->photoAndVideoCount() : list->fotos().filterVideos(false).size();
    const int minPages = qMax(1, myBookModel->pageCountOrganization().minPages());
    const int smallSet = qCeil(minPages * qMax(1.0, myFotosPerPage.first()));
    if (available <= smallSet)
        return available;
    const int pages = qMax(minPages, myPageCount > 0 ? myPageCount : myBookModel->pageCount());
    return qMin(available, qMax(smallSet, qRound(pages * myFotosPerPage.centre())));
}

bool KXAutoBookRankingController::tag(int count)
{
    if (!myBookModel)
        return false;
    KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList ranked = rankedFotos();
    const int taken = qBound(qMin(list->manualPositiveList().size(), ranked.size()), count, ranked.size());
    const KXFotoList before = list->taggedFotos();
    KXFotoList chosen = ranked;
    chosen.erase(chosen.begin() + taken, chosen.end());
    list->setTaggedFotos(chosen);
    return list->taggedFotos() != before;
}

void KXAutoBookRankingController::onFotoListChanged()
{
    if (!myBookModel)
        return;
    const int count = myUserFotoCount > 0 ? myUserFotoCount : defaultFotoCount();
    if (tag(count))
        emit rankedFotosChanged();
    const int tagged = myBookModel->fotoListModel()->taggedFotos().size();
    emit changeFotoCountTo(tagged);
    emit changePageCountTo(myBookModel->calculateOptimumNumberOfPages(tagged));
}

void KXAutoBookRankingController::onManualListChanged()
{
    if (!myBookModel)
        return;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    // The user's own photos come on top of the ranking's choice.
    const int count = qMax(list->taggedFotos().size(), list->manualPositiveList().size());
    if (tag(count))
        emit rankedFotosChanged();
    emit changeFotoCountAsManuallyRankedItemsChanged(list->taggedFotos().size());
}

void KXAutoBookRankingController::userSetFaceDetectionTo(KXFacePreference preference)
{
    if (preference == myFacePreference)
        return;
    myFacePreference = preference;
    emit rebuildBook();
}

void KXAutoBookRankingController::applyBestPhotoSelection()
{
    myUserFotoCount = 0;
    const int count = defaultFotoCount();
    if (tag(count))
        emit rankedFotosChanged();
    if (myBookModel)
        emit changeFotoCountTo(myBookModel->fotoListModel()->taggedFotos().size());
}

void KXAutoBookRankingController::userSetFotoCountTo(int count)
{
    // The book model repeats the ranking's own count back: no choice of the user's.
    if (!myBookModel || count == myBookModel->fotoListModel()->taggedFotos().size())
        return;
    myUserFotoCount = qMax(0, count);
    if (tag(myUserFotoCount))
        emit rankedFotosChanged();
}

void KXAutoBookRankingController::userSetPageCountTo(int count)
{
    myPageCount = count;
}

void KXAutoBookRankingController::userChangedStarFiltering()
{
    if (!myBookModel)
        return;
    if (tag(myBookModel->fotoListModel()->taggedFotos().size()))
        emit rankedFotosChanged();
}
