/*
 * Builds the details page for old maps and connects it to the editor. Selection changes go from
 * the dock manager to the track list, and changes of the tracks go from the list to the points of
 * interest controller. The convert button hands the selected old maps to the converter and selects
 * the area that comes back.
 */
#include "KXDetailsWidgetMaps.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXGpxTrackSelectionWidget.h"
#include "KXLocrToOsmConverter.h"
#include "KXMapPointsOfInterestController.h"
#include "KXPhotoFunController.h"

#include <QPushButton>
#include <QVBoxLayout>

KXDetailsWidgetMaps::KXDetailsWidgetMaps(QWidget* parent) : KXDetailsWidgetMaskableArea(parent)
{
    addConversion();
    addTracks();
    createDisclosureToolBox(KXDisclosureMapPins, {{362, 371}}, false);
    createDisclosureToolBox(KXDisclosureMapStyling, {{44}}, false);
    addMaskedFrameControl();
    addMaskControl();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetMaps"));
}

void KXDetailsWidgetMaps::addConversion()
{
    QWidget* content = createItem(KXDisclosureMapConversion, true);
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
    QWidget* content = createItem(KXDisclosureGpsTracks, true);
    content->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    QVBoxLayout* column = createVBoxLayout(content);
    myTrackList = new KXGpxTrackSelectionWidget(content);
    column->addWidget(myTrackList);
    // Qt drops both connections when the list is destroyed, so the shared manager and controller
    // may outlive this page.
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
        // Other selected areas are skipped: of two old maps and a photo, only the maps reach the
        // converter, in the order of the selection. Without such a map it gets an empty list.
        if (qobject_cast<KXAreaLocrMapAbstract*>(area))
            maps << area;
    }
    // A null result leaves the selection as it was.
    if (KXAreaAbstract* converted = KXLocrToOsmConverter::convert(maps))
        editor->selectAreas({converted});
}
