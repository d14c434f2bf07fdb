#pragma once

#include "KXGeoPositionRect.h"
#include "KXMoney.h"
#include "KXOsmMapStyle.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// The book assistant's map-options screen: whether the book gets a map of
// the places of its photos, in which style, and for which region.
class KXExtrasSelctionWidget : public QWidget
{
    Q_OBJECT

public:
    KXExtrasSelctionWidget(QWidget* parent, const KXMoney& theLandMapPrice);
    KXMoney landMapPrice() const { return myPrice; }
    bool isLandMapWanted() const;

public slots:
    void setLandMapPrice(const KXMoney& thePrice);
    // Forgets a region the user chose.
    void resetSearch();
    void geoDataPhotoInModel(bool theHasGeoData);
    void activateLandMapsOption(bool theActive);

signals:
    void userWantsLandMapInBook(bool theWanted);
    void osmStyleSelected(const KXOsmMapStyle& theStyle);
    void geoPositionOverrideSelected(const KXGeoPositionRect& theRegion);
    void useGeoDataFromPhotos(bool theUse);

private:
    KXMoney myPrice;
    QCheckBox* myLandMap;
    QLabel* myPriceLabel;
    QComboBox* myStyle;
    QComboBox* myRegion;
    QLabel* myNoGeoData;
};
