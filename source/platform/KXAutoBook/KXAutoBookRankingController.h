#pragma once

#include "KXFacePreference.h"
#include "KXFoto.h"
#include "KXRange.h"

#include <QObject>
#include <QPointer>

class KXFotiliModel;
class KXFotoSafeContainer;

// Chooses (tags) the photos of the book's photo list that go into the book:
// the best rated first, of equal rating the earlier taken, then by path.
// Photos below the minimum stars come only after all others; the user's
// manual photos always go in. A small set (no more photos than the
// smallest book takes at the fewest photos per page) goes in whole; a
// larger one gets as many photos as the user asked for, or as many as the
// book's pages take at the middle of the photos-per-page range.
class KXAutoBookRankingController : public QObject
{
    Q_OBJECT

public:
    KXAutoBookRankingController(KXFotiliModel* bookModel, const KXRealRange& fotosPerPage,
                                KXFotoSafeContainer* safeContainer, QObject* parent = nullptr);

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
    // Forgets the user's count and tags the default choice.
    void applyBestPhotoSelection();
    void userSetFotoCountTo(int count);
    void userSetPageCountTo(int count);
    void userChangedStarFiltering();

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

    QPointer<KXFotiliModel> myBookModel;
    KXRealRange myFotosPerPage;
    KXFotoSafeContainer* mySafeContainer;
    KXFacePreference myFacePreference = KXFacePreferenceIgnoreFaces;
    int myUserFotoCount = 0;
    int myPageCount = 0;
};
