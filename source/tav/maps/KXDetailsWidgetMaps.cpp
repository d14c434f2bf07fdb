#include "KXDetailsWidgetMaps.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXGpxTrackSelectionWidget.h"
#include "KXLocrToOsmConverter.h"
#include "KXMapPointsOfInterestController.h"
#include "KXPhotoFunController.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The groups of this page, by their bit.
KXDisclosureType disclosureBit(int bit)
{
    return KXDisclosureType(static_cast<KXDisclosureTypeValue>(Q_INT64_C(1) << bit));
}
const int TRACKS_GROUP = 33;
const int PINS_GROUP = 34;
const int EDITOR_GROUP = 35;
const int CONVERSION_GROUP = 37;

} // namespace

KXDetailsWidgetMaps::KXDetailsWidgetMaps(QWidget* parent) : KXDetailsWidgetMaskableArea(parent)
{
    addConversion();
    addTracks();
    createDisclosureToolBox(disclosureBit(PINS_GROUP), {{362, 371}}, false);
    createDisclosureToolBox(disclosureBit(EDITOR_GROUP), {{44}}, false);
    addMaskedFrameControl();
    addMaskControl();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetMaps"));
}

void KXDetailsWidgetMaps::addConversion()
{
    QWidget* content = createItem(disclosureBit(CONVERSION_GROUP), true);
    QVBoxLayout* column = createVBoxLayout(content);
    auto* convert = new QPushButton(tr("Neue Karte verwenden"), content);
    convert->setObjectName(QStringLiteral("convertMapButton"));
    convert->setToolTip(tr("Die alten Landkarten können nicht mehr bearbeitet werden. Sie können die alten "
                           "Landkarten im Editor weiter ansehen und bestellen bis zu dem Zeitpunkt, an dem der alte "
                           "Landkartenservice endgültig eingestellt wird."));
    column->addWidget(convert);
    connect(convert, &QPushButton::clicked, this, &KXDetailsWidgetMaps::convertCurrentMapToOsm);
}

void KXDetailsWidgetMaps::addTracks()
{
    QWidget* content = createItem(disclosureBit(TRACKS_GROUP), true);
    content->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    QVBoxLayout* column = createVBoxLayout(content);
    myTrackList = new KXGpxTrackSelectionWidget(content);
    column->addWidget(myTrackList);
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, myTrackList,
            &KXGpxTrackSelectionWidget::editorSelectionChanged);
    connect(myTrackList, &KXGpxTrackSelectionWidget::tracksChanged, KXMapPointsOfInterestController::instance(),
            &KXMapPointsOfInterestController::setTracks);
}

void KXDetailsWidgetMaps::convertCurrentMapToOsm()
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXAreaAbstractList maps;
    for (KXAreaAbstract* area : editor->selectedAreas()) {
        if (qobject_cast<KXAreaLocrMapAbstract*>(area))
            maps << area;
    }
    if (KXAreaAbstract* converted = KXLocrToOsmConverter::convert(maps))
        editor->selectAreas({converted});
}
