/*
 * Runs the track list of the tile map against a real map area and its undo history. Data goes
 * round in a circle: the list reads the selected map after a short delay, an edit leaves it as
 * tracksChanged, the fixture writes the tracks to the map, and that change makes the list read the
 * map again. Tests must therefore let the list settle before they look at its rows. They cover
 * which selections count as a target, the bundling of reloads, refit requests, undo steps, and
 * cancelling in the embedded editor.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXAreaOsm.h"
#include "KXDecorationClipart.h"
#include "KXDecorationRegistry.h"
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackConfigurationEditor.h"
#include "KXGPXTrackListModel.h"
#include "KXGeoLocationSettings.h"
#include "KXGpxTrackSelectionWidgetOsm.h"
#include "KXFullyVisibleListView.h"
#include "KXLogger.h"
#include "KXMacro.h"
#include "KXRequest.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {
// Three points derived from the latitude, so tracks with different latitudes differ in geometry as
// well as in name. The configuration is the default value.
KXGPXConfiguredTrack track(const QString& name, double latitude)
{
    const KXGPXTrack points(name, {KXGeoPosition(latitude, 10.0), KXGeoPosition(latitude + 0.1, 10.2),
                                   KXGeoPosition(latitude + 0.2, 10.1)});
    return KXGPXConfiguredTrack(points, KXGPXTrackConfiguration::defaultValue());
}

// Builds numbered tracks one degree apart: a count of 2 gives "Strecke 1" at 48.0 and "Strecke 2"
// at 49.0. A count of 0 gives a selection without tracks.
KXGPXTrackSelection selectionOf(int count)
{
    KXGPXConfiguredTrackList tracks;
    for (int i = 0; i < count; ++i)
        tracks.append(track(QStringLiteral("Strecke %1").arg(i + 1), 48.0 + i));
    return KXGPXTrackSelection(tracks);
}

// Holds a single track, so adding it to the fixture's map takes the list from 2 rows to 3.
const char* const GPX = R"(<?xml version="1.0"?>
<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">
 <trk><name>Radtour</name><trkseg>
  <trkpt lat="47.0" lon="11.0"/><trkpt lat="47.1" lon="11.1"/><trkpt lat="47.2" lon="11.3"/>
 </trkseg></trk>
</gpx>)";
} // namespace

// A tile map on the left page, shown by the track list the way the details
// widget shows it; what the list sends becomes one undo step on the map.
class TrackList : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        // Comes first, because the pages and the product used below belong to the base fixture.
        KXEditorAreaFixture::SetUp();
        map = qobject_cast<KXAreaOsm*>(area(left, {100, 100, 400, 300}, KXAreaTypeTileMap));
        // Done before the list exists. Some tests expect exactly 0 undo steps afterwards, so
        // nothing in this setup may leave a step behind.
        map->setTrackSelection(selectionOf(2));
        list = new KXGpxTrackSelectionWidgetOsm(nullptr);
        // The list is also the context object, so the connection ends with it. The unnamed bool is
        // the request to refit the map, which the fixture ignores; tests read it from their own
        // spy.
        QObject::connect(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged, list,
                         [this](const KXGPXConfiguredTrackList& tracks, KXAreaOsm* target, bool) {
                             // The macro bundles everything the assignment causes into one undo
                             // step, which the tests count.
                             KXMacro macro(product);
                             macro.beginMacro();
                             // Works on a copy of the map's selection and exchanges just the
                             // tracks, so its other settings stay as they are.
                             KXGPXTrackSelection selection = target->trackSelection();
                             selection.setTracks(tracks);
                             target->setTrackSelection(selection);
                             macro.endMacro();
                         });
    }
    void TearDown() override
    {
        // Deleted before the base fixture is taken down, while the map it was showing still
        // exists.
        delete list;
        KXEditorAreaFixture::TearDown();
    }

    void show(const KXAreaAbstractList& areas)
    {
        list->editorSelectionChanged(areas);
        settle();
    }
    // Longer than the refresh delay, and until the refresh has run on a
    // loaded machine.
    void settle() const
    {
        QTest::qWait(150);
        // Gives up after about 5000 ms in steps of 20. Running out of time does not fail here; the
        // caller's next expectation does.
        for (int waited = 0; waited < 5000 && list->refreshPending(); waited += 20)
            QTest::qWait(20);
    }
    // Counts the list's model, not the map. After a change to the map it lags behind until the
    // refresh has run.
    int rows() const { return list->model()->rowCount(); }

    KXAreaOsm* map = nullptr;
    KXGpxTrackSelectionWidgetOsm* list = nullptr;
};

// maps counts the tile maps selected, the fixture's own being the first; photo adds an area of
// another kind.
struct TargetCase
{
    const char* name;
    int maps;
    bool photo;
    bool enabled;
};

class TrackListTarget : public TrackList, public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(TrackListTarget, OnlyASingleTileMapIsATargetAndTheRowsStayWithout)
{
    const TargetCase& c = GetParam();
    // Fills the list with two rows first. The case's selection then has to leave them in place
    // even where the list becomes disabled.
    show({map});
    ASSERT_EQ(rows(), 2);
    KXAreaAbstractList areas;
    // The second map comes without a track selection from this test, so two rows afterwards also
    // show that the list did not read it.
    for (int i = 0; i < c.maps; ++i)
        areas << (i == 0 ? map : area(right, {100, 100, 300, 300}, KXAreaTypeTileMap));
    if (c.photo)
        areas << area(right, {500, 500, 100, 100});
    show(areas);
    EXPECT_EQ(list->isEnabled(), c.enabled);
    EXPECT_EQ(rows(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackListTarget,
                         ::testing::Values(TargetCase{"oneMap", 1, false, true},
                                           TargetCase{"twoMaps", 2, false, false},
                                           TargetCase{"mapAndPhoto", 1, true, false},
                                           TargetCase{"photo", 0, true, false},
                                           TargetCase{"nothing", 0, false, false}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(TrackList, ABurstOfContentChangesReloadsOnce)
{
    show({map});
    // Created after the first load, so that reset is not counted.
    QSignalSpy reloads(list->model(), &QAbstractItemModel::modelReset);
    for (int count = 1; count <= 4; ++count)
        map->setTrackSelection(selectionOf(count));
    // Nothing has returned to the event loop yet, so a reload here would mean the list no longer
    // delays it. After settling, a single reload shows the last selection with 4 tracks.
    EXPECT_EQ(reloads.count(), 0);
    settle();
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(rows(), 4);
}

// refit is the expected third argument of tracksChanged. rows applies to the map and the list
// alike, starting from two tracks.
struct ChangeCase
{
    const char* name;
    std::function<void(KXGpxTrackSelectionWidgetOsm*)> change;
    bool refit;
    int rows;
};

class TrackListChange : public TrackList, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(TrackListChange, FilesBeelinesAndDeletingAskForARefitOtherChangesDoNot)
{
    const ChangeCase& c = GetParam();
    show({map});
    // The configuration cases act on the current track, and without one nothing would be sent.
    list->setCurrentTrack(0);
    QSignalSpy changes(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged);
    const int stepsBefore = undoSteps();
    c.change(list);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(1).value<KXAreaOsm*>(), map);
    EXPECT_EQ(changes.last().at(2).toBool(), c.refit);
    // Checked before settling: the fixture's handler runs inside the signal, so the map has
    // already been written when the change returns.
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    settle();
    EXPECT_EQ(map->trackSelection().tracks().size(), c.rows);
    EXPECT_EQ(rows(), c.rows);
}

// Adding the beeline gives 2 + 1 = 3 tracks and deleting leaves 2 - 1 = 1; both alter which places
// the map has to show. A new configuration leaves the points alone, so no refit is requested.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackListChange,
    ::testing::Values(
        ChangeCase{"beeline",
                   [](KXGpxTrackSelectionWidgetOsm* list) {
                       list->addBeeline(KXGPXTrack(QStringLiteral("Luftlinie"),
                                                   {KXGeoPosition(50.0, 8.0), KXGeoPosition(52.0, 13.0)}));
                   },
                   true, 3},
        ChangeCase{"delete", [](KXGpxTrackSelectionWidgetOsm* list) { list->deleteItem(1); }, true, 1},
        ChangeCase{"configuration",
                   [](KXGpxTrackSelectionWidgetOsm* list) {
                       KXGPXTrackConfiguration changed = list->model()->trackAt(list->model()->index(0, 0)).configuration();
                       changed.setLineColor(QColor(0x12, 0x34, 0x56));
                       list->userChangedTheCurrentTrack(changed);
                   },
                   false, 2},
        ChangeCase{"defaultToCurrent",
                   [](KXGpxTrackSelectionWidgetOsm* list) { list->applyDefaultTrackConfigurationToCurrent(); }, false,
                   2},
        ChangeCase{"defaultToAll",
                   [](KXGpxTrackSelectionWidgetOsm* list) { list->applyDefaultTrackConfigurationToAll(); }, false, 2}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(TrackList, AFileAsksForARefitAndItsUndoWhileEditingReturnsToTheList)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("radtour.gpx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GPX);
    // Closing flushes the content, so the list finds the complete file when it reads it.
    file.close();
    show({map});
    QSignalSpy changes(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged);

    // Queued beforehand, because the file dialog is asked for and answered within addFilePressed.
    KXRequest::queueAnswer(KXPromptAnswer::entered(file.fileName()));
    list->addFilePressed();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.last().at(2).toBool());
    settle();
    ASSERT_EQ(rows(), 3);

    // Row 2 is the track just added. Undoing that step removes the very track being edited, so
    // after the refresh the editor has nothing left to show and must give way to the list.
    list->editItem(2);
    ASSERT_TRUE(list->showsEditor());
    undo();
    settle();
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(list->showsEditor());
}

TEST_F(TrackList, ACancelledFileDialogChangesNothing)
{
    show({map});
    QSignalSpy changes(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    KXRequest::queueAnswer(KXPromptAnswer::cancelled());
    list->addFilePressed();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(rows(), 2);
    // An ASSERT, since last() must not be called on an empty spy.
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_EQ(logged.last().at(0).toString(), QStringLiteral("ACTION:gpxDialog VALUE:cancel"));
}

TEST_F(TrackList, ResettingTheDefaultLogsTheResetThenAppliesItToAll)
{
    show({map});
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    list->editor()->setPreferencesToFactoryDefaultsClicked();
    QStringList usage;
    for (const QList<QVariant>& arguments : logged) {
        if (arguments.at(0).toString().startsWith(QStringLiteral("DIALOG:otherTargets")))
            usage << arguments.at(0).toString();
    }
    // Comparing whole lists fixes the order too: the reset has to be logged before the new default
    // is applied to all tracks.
    EXPECT_EQ(usage, (QStringList{QStringLiteral("DIALOG:otherTargets ACTION:reset NAME:trackConfig"),
                                  QStringLiteral("DIALOG:otherTargets ACTION:applyToAll NAME:trackConfig")}));
    // The stored default must equal defaultValue() with the track shape set to 0.
    KXGPXTrackConfiguration expected = KXGPXTrackConfiguration::defaultValue();
    expected.setTrackShape(KXGPXTrackShape(0));
    EXPECT_EQ(KXGeoLocationSettings::instance()->defaultTrackConfiguration(), expected);
}

TEST_F(TrackList, WithoutACurrentTrackOrTargetNothingIsSent)
{
    QSignalSpy changes(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged);
    // No target yet.
    list->userChangedTheCurrentTrack(KXGPXTrackConfiguration::defaultValue());
    list->setPin(0.5, nullptr);
    show({map});
    // Takes away the current row while the map stays the target, so the second pair of calls
    // covers the other missing half.
    list->listView()->setCurrentIndex(QModelIndex());
    list->userChangedTheCurrentTrack(KXGPXTrackConfiguration::defaultValue());
    list->setPin(0.5, nullptr);
    EXPECT_EQ(changes.count(), 0);
    // A pin creates an undo step without sending tracksChanged, so the spy alone would not notice
    // one.
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(TrackList, ShowingAMapPushesNothingAndArrowsFollowTheRow)
{
    // Spied before the map is shown. The signals may repeat, so just the last value counts: with
    // two rows, row 0 has a next but no previous element, and row 1 the reverse.
    QSignalSpy next(list->editor(), &KXGPXTrackConfigurationEditor::nextElementAvailable);
    QSignalSpy previous(list->editor(), &KXGPXTrackConfigurationEditor::previousElementAvailable);
    show({map});
    list->setCurrentTrack(0);
    EXPECT_EQ(undoSteps(), 0);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_TRUE(next.last().at(0).toBool());
    EXPECT_FALSE(previous.last().at(0).toBool());
    list->selectNextElement();
    EXPECT_FALSE(next.last().at(0).toBool());
    EXPECT_TRUE(previous.last().at(0).toBool());
}

TEST_F(TrackList, CancelInTheEditorRestoresTheTrackAsOpenedAfterTheMapWasReadAgain)
{
    show({map});
    list->editItem(0);
    // Read after editItem, which loads the track into the editor. This is the state that
    // cancelling has to bring back.
    const KXGPXTrackConfiguration opened = list->editor()->values();
    KXGPXTrackConfiguration changed = opened;
    changed.setLineColor(QColor(0x12, 0x34, 0x56));
    list->userChangedTheCurrentTrack(changed);
    // Lets the list read the changed map while the editor is open. If that reload replaced the
    // kept values, cancelling would restore the changed colour instead of the opened one.
    settle();
    ASSERT_EQ(map->trackSelection().tracks().first().configuration(), changed);

    QMetaObject::invokeMethod(list->editor(), "pleaseCancel");
    settle();
    EXPECT_EQ(map->trackSelection().tracks().first().configuration(), opened);
    EXPECT_FALSE(list->showsEditor());
}

TEST_F(TrackList, APinOnTheCurrentTrackIsOneStepAndSendsNoTracks)
{
    auto* pin = new KXDecorationClipart(KXDesignElementID(QStringLiteral("tracks-test-pin")));
    KXDecorationRegistry::instance()->add(pin);
    show({map});
    list->setCurrentTrack(1);
    QSignalSpy changes(list, &KXGpxTrackSelectionWidgetOsm::tracksChanged);
    list->setPin(1.0, pin);
    EXPECT_EQ(changes.count(), 0);
    // No tracksChanged means the fixture's macro never ran, so this one step comes from setPin
    // itself.
    EXPECT_EQ(undoSteps(), 1);
}
