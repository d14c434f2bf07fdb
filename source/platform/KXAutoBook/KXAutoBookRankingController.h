#pragma once

#include "KXBookSelection.h"
#include "KXFacePreference.h"
#include "KXFoto.h"
#include "KXPhotoAnalysis.h"
#include "KXRange.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class KXFotiliModel;
class KXFotoSafeContainer;

// Chooses (tags) the photos of the book's photo list that go into the book.
// The order is the photo-selection library's (KXBookSelection): one photo
// per scene first, spread over the days and moments in proportion, one
// photo per burst, the better picture of near-duplicates, the user's 4 and
// 5 stars ahead. Photos below the minimum stars come only after all
// others; the user's manual photos always go in. A shot far worse than the
// best of its moment (KXSpoiltShots) comes after every other and fills no
// page: the default count leaves it out even where the pages then take
// fewer photos. A small set (no more photos than the smallest book takes at
// the fewest photos per page) goes in whole but for such shots; a larger
// one gets as many photos as the user asked for, or as
// many as the book's pages take at the middle of the photos-per-page
// range, but no more than there are moments worth a photo: the library's
// recommendation for its scenes, or, where it gives only its floor, the
// scenes of the photos that stand for their bursts.
// The facts of the photos come from the facts source: the photo analysis
// where the program sets one, else only what the list model read of the
// files.
class KXAutoBookRankingController : public QObject
{
    Q_OBJECT

public:
    // Answers the facts of the photos in their order: at once what is known
    // when complete is false, else only once every photo is analysed.
    using FactsSource = std::function<QVector<KXPhotoAnalysis>(const KXFotoList& fotos, bool complete)>;

    KXAutoBookRankingController(KXFotiliModel* bookModel, const KXRealRange& fotosPerPage,
                                KXFotoSafeContainer* safeContainer, QObject* parent = nullptr);

    void setFactsSource(const FactsSource& source);
    // The facts of the photos as the ranking sees them: the user's stars and
    // the capture time of the list model over the source's.
    QVector<KXPhotoAnalysis> factsOf(const KXFotoList& fotos) const;
    // Waits until the source knows all facts of the photos and tags again
    // when they change the choice; the build calls it before it plans.
    void completeFacts();
    // The tagged photo best suited for the cover; an invalid photo for none.
    KXFoto coverFoto() const;
    // The tagged photos on the pages of a book of pageCount pages, in capture order.
    QList<KXFotoList> pagePlan(int pageCount, int maxPerPage) const;
    // The moment that each photo of the list shows, by path: its scene as
    // the selection found it, so that shots of one moment share it.
    QHash<QString, QString> momentsOfPhotos() const;

    KXFotiliModel* bookModel() const { return myBookModel; }
    KXFotoSafeContainer* safeContainer() const { return mySafeContainer; }
    KXRealRange fotosPerPageRange() const { return myFotosPerPage; }
    KXFacePreference facePreference() const { return myFacePreference; }
    // The photos list in ranking order (best first).
    KXFotoList rankedFotos() const;
    // How many photos the ranking tags now without a count of the user's.
    int defaultFotoCount() const;
    // The count the user asked for; 0 when none.
    int userFotoCount() const { return myUserFotoCount; }

public slots:
    void userSetFaceDetectionTo(KXFacePreference preference);
    // Tags the best photos for the user's count, or for the default count
    // while the user has set none.
    void applyBestPhotoSelection();
    void userSetFotoCountTo(int count);
    void userSetPageCountTo(int count);
    void userChangedStarFiltering();
    // The source learnt more of the photos: the choice is made again.
    void onFactsChanged();

signals:
    void changeFotoCountTo(int count);
    void changePageCountTo(int count);
    void changeFotoCountAsManuallyRankedItemsChanged(int count);
    void rankedFotosChanged();
    void rebuildBook();

private:
    void onFotoListChanged();
    void onManualListChanged();
    // Tags the best count photos; answers whether the tags changed.
    bool tag(int count);
    QVector<KXPhotoAnalysis> factsOf(const KXFotoList& fotos, bool complete) const;
    // The library's choice for the photos, worked out once per set of facts.
    const KXBookSelection::Result& selectionOf(const QVector<KXPhotoAnalysis>& facts) const;

    QPointer<KXFotiliModel> myBookModel;
    KXRealRange myFotosPerPage;
    KXFotoSafeContainer* mySafeContainer;
    KXFacePreference myFacePreference = KXFacePreferenceIgnoreFaces;
    int myUserFotoCount = 0;
    int myPageCount = 0;
    FactsSource myFactsSource;
    mutable QString mySelectionKey;
    mutable KXBookSelection::Result mySelection;
};
