/*
 * Builds the details page for a tile map and keeps it in step with the one map selected.
 * editorSelectionChanged() picks the map and listens to its contentChanged signal, and
 * updateContent() copies the map's state into the controls. In the other direction, the handlers
 * of the controls log the action and run an undo command on the map, while found tracks go through
 * the points of interest controller. Without a current map the handlers change nothing. The
 * cropping group is shown only together with an open place search.
 */
#include "KXDetailsWidgetOsm.h"

#include "KXAreaOsm.h"
#include "KXBasisSettings.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDisclosureGroup.h"
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackConfiguration.h"
#include "KXGeoLocationSettings.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXMapPointsOfInterestController.h"
#include "KXOsmBeeliningWidget.h"
#include "KXGpxTrackSelectionWidgetOsm.h"
#include "KXOsmDialogAddSearchResultToMap.h"
#include "KXOsmMapStyleSelectionWidget.h"
#include "KXOsmSearchResult.h"
#include "KXOsmSearchWidget.h"
#include "KXOsmZoomF.h"
#include "KXUndoCommandAreaSetOsmCroppingOpacity.h"
#include "KXUndoCommandOsmGoto.h"
#include "KXUndoCommandSetOsmPaintScale.h"
#include "KXUndoCommandSetOsmStyle.h"
#include "KXUndoCommandSetOsmZoomDetail.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Index i of the detail-level box stands for the zoom detail 3 - i.
const int COARSEST_DETAIL = 3;
// Zoom detail for jumping to a found place. On the scale of the detail box 0.5 is cut to 0, which
// is index 3, the finest entry.
const double SEARCH_ZOOM = 0.5;
// Triggered once the tracks of a found place have been added to the map.
const KXActionType SHOW_TRACKS_ACTION = 371;

QString backgroundStyle()
{
    return QStringLiteral("DockWidgetBackgroundStyle");
}
}

KXDetailsWidgetOsm::KXDetailsWidgetOsm(QWidget* parent) : KXDetailsWidgetMaskableArea(parent)
{
    // Has to come before the cropping group: showCroppingIfMarked() tests only that group for
    // null, then asks the place search group whether it is open.
    addPlaceSearch();
    addCropping();
    addBeelining();
    addMapStyling();
    addMaskedFrameControl();
    addMaskControl();
    addStretch();
    // The page for the old maps carries the same object name, so a lookup by name alone does not
    // tell the two apart.
    setObjectName(QStringLiteral("detailsWidgetMaps"));
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetOsm::editorSelectionChanged);
    // Runs after all groups are built. While there is no map it hides the cropping group and
    // leaves the other controls as they are.
    updateContent();
}

KXAreaOsm* KXDetailsWidgetOsm::currentMap() const
{
    return myCurrentMap;
}

void KXDetailsWidgetOsm::addPlaceSearch()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosurePlaceSearch, false);
    myPlaceSearchGroup = group.first;
    auto* column = new QVBoxLayout(group.second);
    column->setContentsMargins(29, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    mySearchWidget = new KXOsmSearchWidget(group.second);
    column->addWidget(mySearchWidget);
    myTrackList = new KXGpxTrackSelectionWidgetOsm(group.second);
    column->addWidget(myTrackList);

    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, myTrackList,
            &KXGpxTrackSelectionWidgetOsm::editorSelectionChanged);
    connect(myTrackList, &KXGpxTrackSelectionWidgetOsm::tracksChanged, KXMapPointsOfInterestController::instance(),
            &KXMapPointsOfInterestController::setOsmTracksQuietly);
    // The animation starts after the click that asked for it has been handled.
    connect(myTrackList, &KXGpxTrackSelectionWidgetOsm::pleaseAnimateTrack, this,
            &KXDetailsWidgetOsm::triggerTrackAnimation, Qt::QueuedConnection);
    // The beelining widget never meets the track list directly: its signal is passed on by the
    // page's own beelineGenerated, and the list adds the line from there.
    connect(this, &KXDetailsWidgetOsm::beelineGenerated, myTrackList, &KXGpxTrackSelectionWidgetOsm::addBeeline);
    connect(mySearchWidget, &KXOsmSearchWidget::selectedGeoPositionChanged, this,
            &KXDetailsWidgetOsm::onSelectedGeoPositionChanged);
    connect(mySearchWidget, &KXOsmSearchWidget::selectedGeoTrackChanged, this,
            &KXDetailsWidgetOsm::onSelectedGeoTrackChanged);
    // The cropping group has no visible header to click, so it opens and closes with this group.
    connect(group.first, &KXDisclosureGroup::disclosed, this,
            [this](bool open) { discloseCropping(KXDisclosurePlaceSearch, open); });
}

void KXDetailsWidgetOsm::addCropping()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureCropping, true);
    myCroppingGroup = group.first;
    myCroppingGroup->setHeaderVisible(false);
    auto* column = new QVBoxLayout(group.second);
    column->setContentsMargins(29, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addWidget(KXDisclosureGroup::createFinishLine(group.second));

    auto* row = new QWidget(group.second);
    row->setProperty("cssstyle", backgroundStyle());
    row->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(new QLabel(tr("Freistellen:"), row));
    myCroppingOpacitySlider = new QSlider(Qt::Horizontal, row);
    myCroppingOpacitySlider->setObjectName(QStringLiteral("croppingOpacitySlider"));
    myCroppingOpacitySlider->setProperty("cssstyle", backgroundStyle());
    // Set before any value is shown: with Qt's default maximum of 99, an opacity of 200 would be
    // cut to 99.
    myCroppingOpacitySlider->setRange(0, 255);
    rowLayout->addWidget(myCroppingOpacitySlider, 1);
    column->addWidget(row);
    // A slider reports values while it is being dragged, so one drag can run the handler, and with
    // it an undo command, many times.
    connect(myCroppingOpacitySlider, &QSlider::valueChanged, this, &KXDetailsWidgetOsm::userChangedCropOpacity);
}

void KXDetailsWidgetOsm::addBeelining()
{
    QWidget* content = createDisclosureGroup(KXDisclosureBeelining, true).second;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* beelining = new KXOsmBeeliningWidget(content);
    column->addWidget(beelining);
    connect(beelining, &KXOsmBeeliningWidget::beelineGenerated, this, &KXDetailsWidgetOsm::beelineGenerated);
}

void KXDetailsWidgetOsm::addMapStyling()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureMapStyling, true);
    myMapStylingGroup = group.first;
    QVBoxLayout* column = createVBoxLayout(group.second);

    myDetailLevelBox = new QComboBox(group.second);
    myDetailLevelBox->setObjectName(QStringLiteral("detailLevelBox"));
    // The order is tied to COARSEST_DETAIL: the first entry stands for zoom detail 3, the last for
    // 0. A fifth entry would yield -1.
    myDetailLevelBox->addItems({tr("Detailstufe: niedrig"), tr("Detailstufe: mittel"), tr("Detailstufe: hoch"),
                                tr("Detailstufe: ultra")});
    // Outside master mode the box is hidden but still exists, and updateContent() goes on setting
    // it.
    myDetailLevelBox->setVisible(KXBasisSettings::instance()->runsInMasterMode());
    column->addWidget(myDetailLevelBox);

    myStyleSelectionWidget = new KXOsmMapStyleSelectionWidget(group.second);
    column->addWidget(myStyleSelectionWidget);
    column->addWidget(createToolBox(group.second, {32, 31}));

    myScaleCheckBox = new QCheckBox(tr("Maßstab einzeichnen"), group.second);
    myScaleCheckBox->setObjectName(QStringLiteral("paintScaleCheckBox"));
    myScaleCheckBox->setToolTip(tr("Soll unten links ein Maßstab in die Karte gezeichnet werden?"));
    myScaleCheckBox->setProperty("cssstyle", backgroundStyle());
    column->addWidget(myScaleCheckBox);

    connect(myStyleSelectionWidget, &KXOsmMapStyleSelectionWidget::styleSelected, this,
            &KXDetailsWidgetOsm::styleSelected);
    // The way back from map to widget: updateContent() emits this signal with the map's style,
    // whereas styleSelected carries the user's choice to the map.
    connect(this, &KXDetailsWidgetOsm::currentTargetMapStyleUpdated, myStyleSelectionWidget,
            &KXOsmMapStyleSelectionWidget::setStyle);
    connect(myScaleCheckBox, &QCheckBox::toggled, this, &KXDetailsWidgetOsm::paintAScaleChanged);
    // Connected after addItems(), which moves an empty box from index -1 to 0 and would otherwise
    // log a change nobody made.
    connect(myDetailLevelBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXDetailsWidgetOsm::detailLevelChanged);
}

void KXDetailsWidgetOsm::editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas)
{
    // Exactly one selected area counts. Two selected maps, or a map and a photo, leave the page
    // without a current map.
    KXAreaOsm* map = theSelectedAreas.size() == 1 ? qobject_cast<KXAreaOsm*>(theSelectedAreas.first()) : nullptr;
    // Keeps the same map from being connected twice, which would run updateContent() twice for
    // each change.
    if (map == myCurrentMap)
        return;
    // A map that is no longer selected must not refresh the page when its content changes.
    if (myCurrentMap)
        disconnect(myCurrentMap, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetOsm::updateContent);
    myCurrentMap = map;
    if (myCurrentMap)
        connect(myCurrentMap, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetOsm::updateContent);
    // Also needed when the map is now null, since this call hides the cropping group. The other
    // controls keep the values of the previous map.
    updateContent();
}

void KXDetailsWidgetOsm::updateContent()
{
    // Controls only show the map here: their handlers must not write the
    // shown values back (a level of 3.7 would become 3).
    KXAreaOsm* map = myCurrentMap;
    if (map && myDetailLevelBox) {
        // The cast drops the fraction: a zoom level of 1.8 becomes 1 and selects index 2. A level
        // of 4 gives -1, which leaves the box with no entry selected.
        const int index = COARSEST_DETAIL - static_cast<int>(map->zoomSelector().zoomLevel());
        if (index != myDetailLevelBox->currentIndex()) {
            const QSignalBlocker blocker(myDetailLevelBox);
            myDetailLevelBox->setCurrentIndex(index);
        }
    }
    if (map)
        emit currentTargetMapStyleUpdated(map->styling());
    if (map && myCroppingOpacitySlider) {
        const QSignalBlocker blocker(myCroppingOpacitySlider);
        myCroppingOpacitySlider->setValue(map->trackSelection().nominalCroppingOpacity());
    }
    // Outside the tests for a map, because having no map is one of the reasons to hide the group.
    showCroppingIfMarked();
    if (map && myScaleCheckBox) {
        const QSignalBlocker blocker(myScaleCheckBox);
        myScaleCheckBox->setChecked(map->paintScale());
    }
}

void KXDetailsWidgetOsm::detailLevelChanged(int index)
{
    logOSM(QStringLiteral("ACTION:detailLevedChanged VALUE:%1").arg(index));
    // The reverse of the mapping in updateContent(): index 1 sets zoom detail 2. A choice in the
    // box thus always yields a whole number.
    if (myCurrentMap)
        execute(new KXUndoCommandSetOsmZoomDetail(myCurrentMap, KXOsmZoomF(COARSEST_DETAIL - index)));
}

void KXDetailsWidgetOsm::styleSelected(const KXOsmMapStyle& style)
{
    logOSM(QStringLiteral("ACTION:styleChanged VALUE:%1").arg(style.internalName()));
    if (myCurrentMap)
        execute(new KXUndoCommandSetOsmStyle(myCurrentMap, style));
}

void KXDetailsWidgetOsm::paintAScaleChanged(bool on)
{
    logOSM(QStringLiteral("ACTION:paintAScale VALUE:%1").arg(on ? 1 : 0));
    if (myCurrentMap)
        execute(new KXUndoCommandSetOsmPaintScale(myCurrentMap, on));
}

void KXDetailsWidgetOsm::userChangedCropOpacity(int value)
{
    logOSM(QStringLiteral("ACTION:croppingOpacity VALUE:%1").arg(value));
    if (myCurrentMap)
        execute(new KXUndoCommandAreaSetOsmCroppingOpacity(myCurrentMap, value, nullptr));
}

void KXDetailsWidgetOsm::onSelectedGeoPositionChanged(const KXGeoPositionRect& rect)
{
    if (!myCurrentMap)
        return;
    logOSM(QStringLiteral("ACTION:selectGeoPosition RECT:%1").arg(rect.toString(false)));
    // A position only moves the map's view to the rectangle; unlike a found track, it adds nothing
    // to the map's track selection.
    execute(new KXUndoCommandOsmGoto(myCurrentMap, rect, KXOsmZoomF(SEARCH_ZOOM), nullptr));
}

void KXDetailsWidgetOsm::onSelectedGeoTrackChanged(const KXOsmSearchResult& result)
{
    if (!myCurrentMap)
        return;
    // With this setting no dialog appears: only the result's most important track is added, in the
    // current default configuration. Otherwise the dialog decides which tracks are taken, and
    // cancelling adds none.
    if (KXGeoLocationSettings::instance()->instantlyAddLocations()) {
        addLocationToCurrentMap(KXGPXConfiguredTrackList(
            KXGPXConfiguredTrack(result.mostImportantTrack(), KXGPXTrackConfiguration::currentDefaultConfiguration())));
        return;
    }
    logOSM(QStringLiteral("ACTION:selectGeoTrackShow VALUE:%1").arg(result.displayName()));
    KXOsmDialogAddSearchResultToMap dialog(window(), result);
    if (dialog.execDialog()) {
        logOSM(QStringLiteral("ACTION:selectGeoTrackAccept VALUE:%1").arg(result.displayName()));
        addLocationToCurrentMap(dialog.selectedTracks());
    } else {
        logOSM(QStringLiteral("ACTION:selectGeoTrackCancel VALUE:%1").arg(result.displayName()));
    }
}

void KXDetailsWidgetOsm::addLocationToCurrentMap(const KXGPXConfiguredTrackList& tracks)
{
    // The dialog ran modally: the map may have gone meanwhile.
    if (!myCurrentMap)
        return;
    KXGPXTrackSelection selection = myCurrentMap->trackSelection();
    // The new tracks join those the map already has, and the extended selection goes to the
    // controller as a whole. Passing only the new ones would leave out the earlier tracks.
    selection.addTracks(tracks);
    KXMapPointsOfInterestController::instance()->setOsmTracks(selection, myCurrentMap);
    // Comes after the tracks are set, so that the action finds them on the map. If the page has no
    // such action, this step is skipped.
    if (QAction* showTracks = action(SHOW_TRACKS_ACTION))
        showTracks->activate(QAction::Trigger);
}

void KXDetailsWidgetOsm::discloseCropping(const KXDisclosureType& type, bool disclosed)
{
    Q_UNUSED(type)
    if (!myCroppingGroup)
        return;
    myCroppingGroup->disclose(disclosed);
    showCroppingIfMarked();
}

// All three conditions have to hold: a current map, at least one marking on it and an open place
// search. It therefore runs after each change of map, content or disclosure.
void KXDetailsWidgetOsm::showCroppingIfMarked()
{
    // Cropping belongs to the place search (its header is hidden), and only
    // a map with markings can be cropped.
    if (myCroppingGroup)
        myCroppingGroup->setVisible(myCurrentMap && myCurrentMap->trackSelection().containsAnyMarking() &&
                                    myPlaceSearchGroup->isDisclosed());
}

void KXDetailsWidgetOsm::triggerTrackAnimation(int number)
{
    // The call arrives through a queued connection, so the selection may have changed since the
    // click. The map that is current now is animated, or none.
    if (myCurrentMap)
        myCurrentMap->animateTrackNumber(number);
}

// Runs a single command as a macro on the map's model. The callers test myCurrentMap first,
// because it is used here without a check; a new caller has to do the same.
void KXDetailsWidgetOsm::execute(QUndoCommand* command)
{
    KXMacroListOfCommands macro(myCurrentMap->model());
    macro.add(command);
    macro.execute();
}

void KXDetailsWidgetOsm::logOSM(const QString& line) const
{
    KXLogger::instance()->logOSM(line);
}
