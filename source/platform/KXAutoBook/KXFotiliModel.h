#pragma once

#include "KXAutoBookModelAbstract.h"
#include "KXDesignStyle.h"
#include "KXFoto.h"
#include "KXGeoPositionRect.h"
#include "KXOsmMapStyle.h"
#include "KXPageCountOrganization.h"
#include "KXSpotColor.h"

#include <QString>

// The book the assistant builds: which photos, how many of them on how
// many pages, the title, the design style, the spot colour and the map.
// The product is built from it by KXMacroBuildBook. The setters announce a
// change only when the value changed; undo goes through the
// KXUndoCommand... classes of this library.
class KXFotiliModel : public KXAutoBookModelAbstract
{
    Q_OBJECT

public:
    // Pages the optimum page count plans per photo: one page per so many photos.
    static constexpr double theOptimumFotosPerPage = 4.0;

    KXFotiliModel(const KXArticle& article, int occupiedPagesCount, QObject* parent = nullptr);

    // A new article keeps the page count when the article allows it, else
    // takes its nearest allowed count.
    void setArticle(const KXArticle& article) override;

    // Pages of the product that hold content the book must keep.
    int occupiedPagesCount() const { return myOccupiedPagesCount; }
    void setOccupiedPagesCount(int count);
    // The article's page counts, adapted to the occupied pages.
    KXPageCountOrganization pageCountOrganization() const;
    int pageCount() const { return myPageCount; }
    void setPageCount(int count);
    // Whether the article allows the count: within its range, in its steps.
    bool isPageCountValid(int count) const;
    // The allowed page count nearest to one page per theOptimumFotosPerPage photos.
    int calculateOptimumNumberOfPages(int fotoCount) const;

    QString bookTitle() const { return myBookTitle; }
    // The flag says whether the title is the user's own (it then stays
    // when the assistant would put an automatic one).
    void setBookTitle(const QString& title, bool userHasChanged);
    bool userHasChangedBookTitle() const { return myUserHasChangedBookTitle; }
    void resetUserHasChangedBookTitle() { myUserHasChangedBookTitle = false; }

    KXDesignStyle designStyleV2() const { return myDesignStyle; }
    void setDesignStyle(const KXDesignStyle& style);
    KXSpotColor spotColor() const { return mySpotColor; }
    void setSpotColor(const KXSpotColor& color) { mySpotColor = color; }

    // Whether the book gets a map page.
    bool addMap() const { return myAddMap; }
    void setUserWantsMap(bool wanted);
    KXOsmMapStyle mapStyle() const { return myMapStyle; }
    void setMapStyle(const KXOsmMapStyle& style) { myMapStyle = style; }
    KXGeoPositionRect geoPositionOverride() const { return myGeoPositionOverride; }
    void setGeoPositionOverride(const KXGeoPositionRect& region) { myGeoPositionOverride = region; }
    bool usePhotoDataForGeoMap() const { return myUsePhotoDataForGeoMap; }
    void setUsePhotoDataForGeoMap(bool use) { myUsePhotoDataForGeoMap = use; }
    // The region the map shows: the override when set, else (when photo
    // data may be used) the box around the tagged photos' positions.
    KXGeoPositionRect mapRegion() const;
    // The next build only renews the map page and leaves the photo pages.
    void doUpdateLandMapOnly() { myLandMapOnly = true; }
    // Answers whether the flag was set and clears it.
    bool takeLandMapOnly();

    // All photos and videos given to the assistant, and the tagged ones.
    KXFotoList fotos() const;
    KXFotoList taggedFotos() const;
    int countSelectedFotos() const;
    int countSelectedVideos() const;
    void addFotos(const KXFotoList& fotos);
    void removeFotos(const KXFotoList& fotos);

    // How many photos the book is to take.
    int fotoCount() const { return myFotoCount; }
    void setFotoCount(int count);
    // Photos rated below are left to the ranking's last choice.
    int minimumStars() const { return myMinimumStars; }
    void setMinimumStars(int stars);

signals:
    void fotoCountChanged(int count);
    void pageCountChanged(int count);
    void addLocrMapChanged(bool addMap);
    void bookTitleChanged(const QString& title);
    void designStyleChanged(const KXDesignStyle& style);
    void minimumStarsChanged(int stars);

private:
    int nearestValidPageCount(int count) const;

    int myOccupiedPagesCount;
    int myPageCount = 0;
    QString myBookTitle;
    bool myUserHasChangedBookTitle = false;
    KXDesignStyle myDesignStyle;
    KXSpotColor mySpotColor;
    bool myAddMap = false;
    KXOsmMapStyle myMapStyle;
    KXGeoPositionRect myGeoPositionOverride;
    bool myUsePhotoDataForGeoMap = true;
    bool myLandMapOnly = false;
    int myFotoCount = 0;
    int myMinimumStars = 0;
};
