/*
 * Turns the facts of the photos into an order and tags the head of that order in the photo list.
 * factsOf() collects the facts, selectionOf() runs the selection library over them and caches its
 * result, rankedFotos() sorts by it, and tag() writes the first photos back to the list model. The
 * slots differ mainly in the count they hand to tag() and in the signals they send afterwards. A
 * count set by the user replaces defaultFotoCount() until it is set back to 0. completeFacts() has
 * to run before pagePlan() if the plan is to rest on the full analysis.
 */
#include "KXAutoBookRankingController.h"

#include "KXBookPagePlan.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXSpoiltShots.h"

#include <QImageReader>
#include <QSet>
#include <QtMath>

#include <algorithm>

KXAutoBookRankingController::KXAutoBookRankingController(KXFotiliModel* bookModel, const KXRealRange& fotosPerPage,
                                                         KXFotoSafeContainer* safeContainer, QObject* parent)
    : QObject(parent), myBookModel(bookModel), myFotosPerPage(fotosPerPage), mySafeContainer(safeContainer)
{
    // The ranking and tagging methods test the pointer again, because the QPointer turns null when
    // the book model is deleted.
    if (!bookModel)
        return;
    KXFotiliFotoListModel* list = bookModel->fotoListModel();
    connect(list, &KXFotiliFotoListModel::countImagesChanged, this, &KXAutoBookRankingController::onFotoListChanged);
    connect(list, &KXFotiliFotoListModel::videoUseChanged, this, &KXAutoBookRankingController::onFotoListChanged);
    connect(list, &KXFotiliFotoListModel::manuallyRankedImagesChanged, this,
            &KXAutoBookRankingController::onManualListChanged);
}

namespace {

// What the files tell without analysing their pictures: the size as shown.
QVector<KXPhotoAnalysis> factsFromFiles(const KXFotoList& fotos)
{
    QVector<KXPhotoAnalysis> facts;
    facts.reserve(fotos.size());
    for (const KXFoto& foto : fotos) {
        KXPhotoAnalysis one;
        one.id = foto.path();
        // A video or a missing file still gets an entry with its path, so that facts and photos
        // keep the same positions.
        if (!foto.isVideo() && foto.exists()) {
            QImageReader reader(foto.path());
            QSize size = reader.size();
            // The quarter-turn bit is also part of the 270 degree and the mirrored quarter-turn
            // values, so one test covers them all. A file of 4000 x 3000 with such a turn is
            // recorded as 3000 x 4000.
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                size.transpose();
            one.width = size.width();
            one.height = size.height();
        }
        facts << one;
    }
    return facts;
}

}

void KXAutoBookRankingController::setFactsSource(const FactsSource& source)
{
    myFactsSource = source;
    // Without its key the cached selection no longer matches, so the next facts of a non-empty
    // list go through the library again. Nothing is tagged here.
    mySelectionKey.clear();
}

QVector<KXPhotoAnalysis> KXAutoBookRankingController::factsOf(const KXFotoList& fotos) const
{
    // Asks for what is known at once; only completeFacts() asks the source to wait.
    return factsOf(fotos, false);
}

QVector<KXPhotoAnalysis> KXAutoBookRankingController::factsOf(const KXFotoList& fotos, bool complete) const
{
    QVector<KXPhotoAnalysis> facts = myFactsSource ? myFactsSource(fotos, complete) : factsFromFiles(fotos);
    // One entry per photo even if the source answers fewer: the loop below and the callers index
    // facts and photos with the same number.
    facts.resize(fotos.size());
    if (!myBookModel)
        return facts;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    for (int i = 0; i < fotos.size(); ++i) {
        KXPhotoAnalysis& one = facts[i];
        one.id = fotos.at(i).path();
        // What the list read of an existing file is what the user sees.
        if (!fotos.at(i).exists())
            continue;
        one.rating = list->rating(fotos.at(i));
        const QDateTime taken = list->captureTime(fotos.at(i));
        // Without a valid capture time the source's own time stands. A time before 1970 is
        // negative in milliseconds and is stored as 0.
        if (taken.isValid())
            one.takenMs = qMax<qint64>(0, taken.toMSecsSinceEpoch());
    }
    return facts;
}

const KXBookSelection::Result& KXAutoBookRankingController::selectionOf(const QVector<KXPhotoAnalysis>& facts) const
{
    // The key spells out the facts that decide whether the cached selection still holds. A fact
    // missing from it, such as the position of a face, causes no new selection when it changes; a
    // new kind of fact the library is to react to has to be added here.
    QString key;
    for (const KXPhotoAnalysis& one : facts) {
        key += QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
                   .arg(one.id)
                   .arg(one.width)
                   .arg(one.height)
                   .arg(one.takenMs)
                   .arg(one.rating)
                   .arg(one.analysed ? one.aesthetics : -1.0)
                   .arg(one.faces.size());
    }
    // The returned reference points into the cache: a later call with other facts overwrites the
    // result, so callers must be done with it by then.
    if (key != mySelectionKey) {
        mySelection = KXBookSelection::select(facts);
        mySelectionKey = key;
    }
    return mySelection;
}

KXFotoList KXAutoBookRankingController::rankedFotos() const
{
    if (!myBookModel)
        return KXFotoList();
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList manual = list->manualPositiveList();
    const int stars = myBookModel->minimumStars();
    // Videos take part only while the list uses them; the other methods filter in the same way, so
    // that they share the cached selection.
    KXFotoList candidates = list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false);
    const QVector<KXPhotoAnalysis> facts = factsOf(candidates);
    const KXBookSelection::Result& selection = selectionOf(facts);
    const QVector<bool> spoilt = KXSpoiltShots::find(facts, selection);
    // One key per photo: the files are read once, not at every comparison.
    struct Key {
        bool manual;
        bool belowStars;
        bool spoilt;
        int rank;
    };
    QHash<QString, Key> keys;
    for (int i = 0; i < candidates.size(); ++i) {
        const KXFoto& foto = candidates.at(i);
        // value() gives a default where the library answered fewer choices than there are photos,
        // while facts always has an entry for each.
        keys.insert(foto.path(), Key{manual.contains(foto), facts.at(i).rating < stars, spoilt.value(i),
                                     selection.choices.value(i).rank});
    }
    // Every path is in the hash already, so the lookups insert nothing and both references stay
    // valid.
    std::sort(candidates.begin(), candidates.end(), [&keys](const KXFoto& a, const KXFoto& b) {
        const Key& first = keys[a.path()];
        const Key& second = keys[b.path()];
        // The criteria apply strictly one after the other. With a minimum of 3 stars, a manual
        // photo with 2 stars still comes first, while another photo with 2 stars comes after all
        // those with 3, however good its rank.
        if (first.manual != second.manual)
            return first.manual;
        if (first.belowStars != second.belowStars)
            return second.belowStars;
        if (first.spoilt != second.spoilt)
            return second.spoilt;
        if (first.rank != second.rank)
            return first.rank < second.rank;
        // The path settles ties, so the same facts give the same order although std::sort is not
        // stable.
        return a.path() < b.path();
    });
    return candidates;
}

void KXAutoBookRankingController::completeFacts()
{
    if (!myBookModel || !myFactsSource)
        return;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    // The answer is dropped on purpose: the call makes the source finish its analysis, and
    // onFactsChanged() then reads the facts again.
    factsOf(list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false), true);
    onFactsChanged();
}

void KXAutoBookRankingController::onFactsChanged()
{
    if (!myBookModel)
        return;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    // Nothing new of the photos: the choice stands, also one made by hand.
    const QString known = mySelectionKey;
    // Called for its effect on mySelectionKey, which is why the old key was copied before.
    selectionOf(factsOf(list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false)));
    if (mySelectionKey == known)
        return;
    // The user's own count and photos stay; only the choice among the others follows.
    const int before = list->taggedFotos().size();
    const int count = myUserFotoCount > 0 ? myUserFotoCount : defaultFotoCount();
    if (!tag(qMax(count, list->manualPositiveList().size())))
        return;
    emit rankedFotosChanged();
    const int tagged = list->taggedFotos().size();
    // The tags can change while their number stays: 40 photos with two exchanged send
    // rankedFotosChanged() but no new counts.
    if (tagged == before)
        return;
    emit changeFotoCountTo(tagged);
    emit changePageCountTo(myBookModel->calculateOptimumNumberOfPages(tagged));
}

KXFoto KXAutoBookRankingController::coverFoto() const
{
    if (!myBookModel)
        return KXFoto();
    const KXFotoList tagged = myBookModel->fotoListModel()->taggedFotos().filterVideos(false);
    // The order holds positions in the tagged list, which is why the facts must come from that
    // same filtered list.
    const QVector<int> order = KXBookSelection::coverOrder(factsOf(tagged));
    return order.isEmpty() ? KXFoto() : tagged.value(order.first());
}

QList<KXFotoList> KXAutoBookRankingController::pagePlan(int pageCount, int maxPerPage) const
{
    QList<KXFotoList> pages;
    if (!myBookModel || pageCount < 1)
        return pages;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    // The moments are the selection's over all photos given, not only the tagged.
    const KXFotoList all = list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false);
    const KXBookSelection::Result& selection = selectionOf(factsOf(all));
    QHash<QString, QString> moments;
    for (int i = 0; i < all.size() && i < selection.choices.size(); ++i)
        moments.insert(all.at(i).path(), selection.choices.at(i).momentId);
    const KXFotoList tagged = list->taggedFotos();
    QStringList momentIds;
    // A tagged photo that is not among the photos above gets an empty moment; leaving it out would
    // shift the positions of all that follow.
    for (const KXFoto& foto : tagged)
        momentIds << moments.value(foto.path());
    // The plan answers with positions, so facts, moments and tagged photos have to run in the same
    // order.
    for (const QVector<int>& page : KXBookPagePlan::plan(factsOf(tagged), momentIds, pageCount, maxPerPage)) {
        KXFotoList fotos;
        for (int position : page)
            fotos << tagged.at(position);
        pages << fotos;
    }
    return pages;
}

QHash<QString, QString> KXAutoBookRankingController::momentsOfPhotos() const
{
    QHash<QString, QString> moments;
    if (!myBookModel)
        return moments;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList all = list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false);
    const KXBookSelection::Result& selection = selectionOf(factsOf(all));
    // Hands out the scene of each choice, whereas pagePlan() takes the momentId of the same
    // choices.
    for (int i = 0; i < all.size() && i < selection.choices.size(); ++i)
        moments.insert(all.at(i).path(), selection.choices.at(i).sceneId);
    return moments;
}

int KXAutoBookRankingController::defaultFotoCount() const
{
    if (!myBookModel)
        return 0;
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList candidates = list->usesVideos() ? list->fotos() : list->fotos().filterVideos(false);
    const QVector<KXPhotoAnalysis> facts = factsOf(candidates);
    const KXBookSelection::Result& selection = selectionOf(facts);
    // A shot far worse than the best of its moment fills no page: where the
    // others are too few, the pages take fewer photos each (and the book
    // fewer pages, within what the product allows).
    const int available = candidates.size() - KXSpoiltShots::find(facts, selection).count(true);
    const int minPages = qMax(1, myBookModel->pageCountOrganization().minPages());
    // Rounded up, and with at least one photo per page: 25 pages at 1.5 photos give 37.5, so up to
    // 38 photos go in whole.
    const int smallSet = qCeil(minPages * qMax(1.0, myFotosPerPage.first()));
    if (available <= smallSet)
        return available;
    // The page count set by the user goes before the book's own, but neither falls below the
    // product's minimum.
    const int pages = qMax(minPages, myPageCount > 0 ? myPageCount : myBookModel->pageCount());
    const int forPages = qMin(available, qMax(smallSet, qRound(pages * myFotosPerPage.centre())));
    // More photos than scenes would bring the bursts' second shots in; a
    // count at the library's floor judges nothing (too few photos it could take).
    int moments = selection.recommendedCount;
    if (moments <= selection.leastRecommendedCount) {
        // The floor judges nothing; the moments are the scenes of the photos
        // that stand for their bursts (a blurred or dark second shot does not).
        QSet<QString> scenes;
        for (const KXBookSelection::Choice& choice : selection.choices) {
            if (choice.representsSeries)
                scenes << choice.sceneId;
        }
        moments = scenes.size();
    }
    // Example with at least 24 pages, a range of 1 to 3 with centre 2, and a book of 30 pages: the
    // small set is 24 and the pages would take 60. Of 50 available photos forPages is 50; 35
    // moments then give 35 photos, while 10 moments give 24.
    return qMin(forPages, qMax(smallSet, moments));
}

bool KXAutoBookRankingController::tag(int count)
{
    if (!myBookModel)
        return false;
    KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    const KXFotoList ranked = rankedFotos();
    // Manual photos rank first, so a lower bound of their number keeps them all in. With 3 manual
    // photos among 10 ranked, a count of 1 takes 3 and a count of 50 takes 10.
    const int taken = qBound(qMin(list->manualPositiveList().size(), ranked.size()), count, ranked.size());
    const KXFotoList before = list->taggedFotos();
    KXFotoList chosen = ranked;
    chosen.erase(chosen.begin() + taken, chosen.end());
    list->setTaggedFotos(chosen);
    // Compares what the list holds now with what it held before, so tagging the same photos again
    // reports no change.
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
    // The counts go out even if the tags stayed the same, unlike in onFactsChanged().
    emit changeFotoCountTo(tagged);
    emit changePageCountTo(myBookModel->calculateOptimumNumberOfPages(tagged));
}

void KXAutoBookRankingController::onManualListChanged()
{
    if (!myBookModel)
        return;
    // With 10 tagged photos and 2 manual ones the count stays 10, and newly added manual photos
    // push out the lowest ranked; with 12 manual ones it grows to 12.
    const KXFotiliFotoListModel* list = myBookModel->fotoListModel();
    // The user's own photos come on top of the ranking's choice.
    const int count = qMax(list->taggedFotos().size(), list->manualPositiveList().size());
    if (tag(count))
        emit rankedFotosChanged();
    emit changeFotoCountAsManuallyRankedItemsChanged(list->taggedFotos().size());
}

void KXAutoBookRankingController::userSetFaceDetectionTo(KXFacePreference preference)
{
    // Setting the same preference again must not ask for another rebuild.
    if (preference == myFacePreference)
        return;
    myFacePreference = preference;
    emit rebuildBook();
}

void KXAutoBookRankingController::applyBestPhotoSelection()
{
    // The best photos for the count the user set in "Fotos im Buch"; the
    // recommended count while the user has set none.
    const int count = myUserFotoCount > 0 ? myUserFotoCount : defaultFotoCount();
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
    // A count of 0 means that the user has set none, so the next change of the list falls back to
    // the default count.
    myUserFotoCount = qMax(0, count);
    if (tag(myUserFotoCount))
        emit rankedFotosChanged();
}

void KXAutoBookRankingController::userSetPageCountTo(int count)
{
    // Only stored: it takes effect when defaultFotoCount() is next worked out, and the present
    // tags stay.
    myPageCount = count;
}

void KXAutoBookRankingController::userChangedStarFiltering()
{
    if (!myBookModel)
        return;
    // The minimum stars change the order, not the number: where too few photos reach them, others
    // still fill the count.
    if (tag(myBookModel->fotoListModel()->taggedFotos().size()))
        emit rankedFotosChanged();
}
