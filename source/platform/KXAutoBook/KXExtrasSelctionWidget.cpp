/*
 * Builds the map options of the book assistant and turns the user's choices into signals. The
 * check box decides whether style and region can be chosen, and activateLandMapsOption() decides
 * whether the check box itself can be used. The widget applies no choice to the book; it keeps the
 * price and the state of its controls, and listeners do the rest.
 */
#include "KXExtrasSelctionWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The regions offered besides the photos' own places: north-west and south-east corners.
struct Region
{
    // Only marked for translation here; tr() looks the text up when the combo box is filled.
    const char* name;
    double north, west, south, east;
};
// The order is that of the combo box, where each region sits one index higher because the photos'
// own places come first.
const Region REGIONS[] = {{QT_TRANSLATE_NOOP("KXExtrasSelctionWidget", "Deutschland"), 55.1, 5.8, 47.2, 15.1},
                          {QT_TRANSLATE_NOOP("KXExtrasSelctionWidget", "Europa"), 71.2, -10.5, 34.8, 31.6}};
}

KXExtrasSelctionWidget::KXExtrasSelctionWidget(QWidget* parent, const KXMoney& theLandMapPrice)
    : QWidget(parent), myPrice(theLandMapPrice), myLandMap(new QCheckBox(tr("Landkarte ins Buch aufnehmen"), this)),
      myPriceLabel(new QLabel(this)), myStyle(new QComboBox(this)), myRegion(new QComboBox(this)),
      myNoGeoData(new QLabel(tr("Ihre Fotos enthalten keine Ortsdaten."), this))
{
    setObjectName(QStringLiteral("ExtrasSelectionWidget"));
    auto* layout = new QVBoxLayout(this);
    myLandMap->setObjectName(QStringLiteral("landMapCheckBox"));
    // The left dock may be narrower than the texts: they are cut, not the dock widened.
    for (QWidget* part : std::initializer_list<QWidget*>{myLandMap, myPriceLabel, myStyle, myRegion})
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    myNoGeoData->setWordWrap(true);
    layout->addWidget(myLandMap);
    layout->addWidget(myPriceLabel);
    myStyle->addItem(tr("Standard"), QStringLiteral("standard"));
    myStyle->addItem(tr("Hell"), QStringLiteral("light"));
    myStyle->addItem(tr("Gelände"), QStringLiteral("terrain"));
    layout->addWidget(myStyle);
    // Must stay the first entry: the handler of the region box and resetSearch() both take index 0
    // for the photos' own places.
    myRegion->addItem(tr("Orte der Fotos"));
    for (const Region& region : REGIONS)
        myRegion->addItem(tr(region.name));
    layout->addWidget(myRegion);
    layout->addWidget(myNoGeoData);
    layout->addStretch(1);
    myNoGeoData->hide();
    setLandMapPrice(theLandMapPrice);
    // The option starts disabled, until geoDataPhotoInModel(true) or a direct call enables it.
    activateLandMapsOption(false);
    // toggled also fires when code changes the check mark, so style and region follow it in that
    // case too.
    connect(myLandMap, &QCheckBox::toggled, this, [this](bool wanted) {
        myStyle->setEnabled(wanted);
        myRegion->setEnabled(wanted);
        emit userWantsLandMapInBook(wanted);
    });
    // activated fires for a choice by the user only, not when code sets the index.
    connect(myStyle, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit osmStyleSelected(KXOsmMapStyle(myStyle->itemData(index).toString())); });
    connect(myRegion, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // Index 2, for example, first emits false and then the rectangle of REGIONS[1], from 71.2,
        // -10.5 to 34.8, 31.6. Index 0 emits true and no rectangle.
        emit useGeoDataFromPhotos(index == 0);
        if (index > 0) {
            const Region& region = REGIONS[index - 1];
            emit geoPositionOverrideSelected(KXGeoPositionRect(KXGeoPosition(region.north, region.west),
                                                               KXGeoPosition(region.south, region.east)));
        }
    });
}

bool KXExtrasSelctionWidget::isLandMapWanted() const
{
    return myLandMap->isChecked();
}

void KXExtrasSelctionWidget::setLandMapPrice(const KXMoney& thePrice)
{
    myPrice = thePrice;
    myPriceLabel->setText(tr("Aufpreis: %1").arg(thePrice.fullText(true)));
}

void KXExtrasSelctionWidget::resetSearch()
{
    // Setting the index in code does not fire activated, so neither region signal is emitted here.
    myRegion->setCurrentIndex(0);
}

void KXExtrasSelctionWidget::geoDataPhotoInModel(bool theHasGeoData)
{
    myNoGeoData->setVisible(!theHasGeoData);
    // Photos with places make a map possible again; the assistant switches
    // the option off when they go.
    if (theHasGeoData)
        activateLandMapsOption(true);
}

void KXExtrasSelctionWidget::activateLandMapsOption(bool theActive)
{
    // The check mark itself is left alone, so a later activation finds the user's earlier wish.
    // Style and region need both the active option and the check mark.
    myLandMap->setEnabled(theActive);
    myStyle->setEnabled(theActive && myLandMap->isChecked());
    myRegion->setEnabled(theActive && myLandMap->isChecked());
}
