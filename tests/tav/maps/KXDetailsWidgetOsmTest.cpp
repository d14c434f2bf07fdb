/*
 * Checks the details pages for map areas: their sections, the values they show for a selected map,
 * and the changes they write back. A selection reaches the page through editorSelectionChanged()
 * or the signal of the dock manager. A change in a control is logged and goes to the current map
 * as one undo step. The fixture gives each test a new page and one tile map, while the logger, the
 * settings and the dock manager are shared. Dialogs are answered by a function the test installs.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXAreaOsm.h"
#include "KXBasisSettings.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDetailsWidgetMaps.h"
#include "KXDetailsWidgetOsm.h"
#include "KXGpxTrackSelectionWidgetOsm.h"
#include "KXDisclosureGroup.h"
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackConfiguration.h"
#include "KXGeoLocationSettings.h"
#include "KXLogger.h"
#include "KXOsmDialogAddSearchResultToMap.h"
#include "KXOsmMapStyleSelectionWidget.h"
#include "KXOsmSearchResult.h"
#include "KXOsmSearchWidget.h"
#include "KXProgramOption.h"
#include "KXSearchEntrySamples.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <functional>
#include <memory>

namespace {
using namespace KXSearchEntrySamples;

// Keeps only the lines that begin with "ACTION:", in their order, so that other log output does
// not disturb the comparisons.
QStringList osmLines(const QSignalSpy& logged)
{
    QStringList lines;
    for (const QList<QVariant>& call : logged) {
        if (call.at(0).toString().startsWith(QStringLiteral("ACTION:")))
            lines << call.at(0).toString();
    }
    return lines;
}
}

// The sections of both map pages, in order: their bits and the headings
// they show.
struct MapPageCase
{
    const char* name;
    // A function instead of a finished widget: the page is created when its test runs, and that
    // test deletes it.
    std::function<KXDetailsWidgetAbstract*()> page;
    QList<int> bits;
    QStringList titles;
};

class MapPageSections : public KXEditorAreaFixture, public ::testing::WithParamInterface<MapPageCase>
{
};

TEST_P(MapPageSections, CarryTheirBitsAndHeadings)
{
    std::unique_ptr<KXDetailsWidgetAbstract> page(GetParam().page());
    QList<int> bits;
    QStringList titles;
    // findChildren() also returns groups nested deeper, so those not lying directly in the
    // container are skipped; only the sections of the page itself count.
    for (const KXDisclosureGroup* group : page->findChildren<KXDisclosureGroup*>()) {
        if (group->parentWidget() != page->containerWidget())
            continue;
        // Turns the single bit of a section into its number: a value with only bit 38 set has 38
        // zeros below it.
        bits << qCountTrailingZeroBits(quint64(group->type().value()));
        titles << group->type().title();
    }
    EXPECT_EQ(bits, GetParam().bits);
    EXPECT_EQ(titles, GetParam().titles);
}

// Both lists are compared in order, so moving a section fails as well as adding or dropping one.
// The two pages share 35, 14 and 60 at their end.
INSTANTIATE_TEST_SUITE_P(
    Each, MapPageSections,
    ::testing::Values(
        MapPageCase{"tileMap", [] { return new KXDetailsWidgetOsm(nullptr); }, {38, 39, 61, 35, 14, 60},
                    {QStringLiteral("Ort suchen"), QStringLiteral("Freistellen"), QStringLiteral("Luftlinie"),
                     QStringLiteral("Kartendarstellung"), QStringLiteral("Fotoform"), QStringLiteral("Maske")}},
        MapPageCase{"legacyMap", [] { return new KXDetailsWidgetMaps(nullptr); }, {37, 33, 34, 35, 14, 60},
                    {QStringLiteral("Karte umwandeln"), QStringLiteral("GPS-Tracks"),
                     QStringLiteral("Kartenmarkierungen"), QStringLiteral("Kartendarstellung"),
                     QStringLiteral("Fotoform"), QStringLiteral("Maske")}}),
    [](const auto& info) { return std::string(info.param.name); });

class OsmDetails : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // Created without a parent, so TearDown has to delete it, and does so before the base
        // fixture is taken down.
        widget = new KXDetailsWidgetOsm(nullptr);
        widget->placeSearchGroup()->disclose(true);
        map = qobject_cast<KXAreaOsm*>(area(left, {100, 100, 600, 400}, KXAreaTypeTileMap));
        // The corners are given as latitude and longitude, so the map reaches from 51 down to 50
        // degrees north and its middle lies at 50.5.
        map->setGeoPositionRect(KXGeoPositionRect({51.0, 6.0}, {50.0, 8.0}));
    }
    void TearDown() override
    {
        delete widget;
        KXEditorAreaFixture::TearDown();
    }

    KXDetailsWidgetOsm* widget = nullptr;
    KXAreaOsm* map = nullptr;
};

TEST_F(OsmDetails, SelectingAMapShowsItsValuesAndPushesNothing)
{
    // The level 3.7 is shown as one of the named entries of the box. If filling the box wrote its
    // entry back, the 3.7 would be lost and an undo step would appear; the last two checks rule
    // out both.
    map->setZoomSelector(KXOsmZoom(3.7));
    KXGPXTrackSelection selection(KXGPXConfiguredTrackList(KXGPXConfiguredTrack(threeAreas().first())));
    selection.setNominalCroppingOpacity(100);
    map->setTrackSelection(selection);
    map->setPaintScale(true);

    widget->editorSelectionChanged({map});

    EXPECT_EQ(widget->currentMap(), map);
    EXPECT_EQ(widget->detailLevelBox()->currentText(), QStringLiteral("Detailstufe: niedrig"));
    EXPECT_EQ(widget->croppingOpacitySlider()->value(), 100);
    EXPECT_TRUE(widget->scaleCheckBox()->isChecked());
    // The page is never shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the group itself was hidden.
    EXPECT_FALSE(widget->croppingGroup()->isHidden());
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_DOUBLE_EQ(map->zoomSelector().zoomLevel(), 3.7);
}

TEST_F(OsmDetails, WithoutMarkingTheCroppingIsHiddenUntilAMarkingIsAdded)
{
    widget->editorSelectionChanged({map});
    EXPECT_TRUE(widget->croppingGroup()->isHidden());
    KXGPXTrackSelection selection(KXGPXConfiguredTrackList(KXGPXConfiguredTrack(threeAreas().first())));
    selection.setNominalCroppingOpacity(180);
    // The map is selected already and no new selection is reported, so the page has to notice the
    // change of the tracks on the map itself.
    map->setTrackSelection(selection);
    EXPECT_FALSE(widget->croppingGroup()->isHidden());
    EXPECT_EQ(widget->croppingOpacitySlider()->value(), 180);
}

TEST_F(OsmDetails, TwoSelectedAreasLeaveNoMapToChange)
{
    KXAreaAbstract* photo = area(right, {0, 0, 100, 100});
    widget->editorSelectionChanged({map});
    // The second selection still contains the map, but together with another area, and that has to
    // drop the map set just before.
    widget->editorSelectionChanged({map, photo});
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    // The check box can still be used and its line is logged, but without a current map nothing is
    // changed and no undo step is made.
    widget->scaleCheckBox()->setChecked(true);
    EXPECT_EQ(widget->currentMap(), nullptr);
    EXPECT_TRUE(widget->croppingGroup()->isHidden());
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(osmLines(logged), QStringList{QStringLiteral("ACTION:paintAScale VALUE:1")});
}

// change works a control as the user would, logLine is the one line expected from it, and applied
// tells from the map whether the value arrived.
struct UserChange
{
    const char* name;
    std::function<void(KXDetailsWidgetOsm*)> change;
    const char* logLine;
    std::function<bool(const KXAreaOsm*)> applied;
};

class OsmDetailsUserChange : public OsmDetails, public ::testing::WithParamInterface<UserChange>
{
};

TEST_P(OsmDetailsUserChange, IsLoggedAndOneUndoStep)
{
    widget->editorSelectionChanged({map});
    // Attached after the selection, so the comparison holds only what the change itself logs.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    GetParam().change(widget);
    EXPECT_EQ(osmLines(logged), QStringList{QString::fromUtf8(GetParam().logLine)});
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(GetParam().applied(map));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, OsmDetailsUserChange,
    ::testing::Values(
        UserChange{"UltraDetail", [](KXDetailsWidgetOsm* w) { w->detailLevelBox()->setCurrentIndex(3); },
                   "ACTION:detailLevedChanged VALUE:3",
                   [](const KXAreaOsm* m) { return m->zoomSelector().zoomLevel() == 0.0; }},
        UserChange{"Style",
                   [](KXDetailsWidgetOsm* w) {
                       // setCurrentIndex() alone does not make a QComboBox emit activated(), which
                       // is sent when the user picks an entry, so the test emits it itself.
                       w->styleSelectionWidget()->comboBox()->setCurrentIndex(1);
                       emit w->styleSelectionWidget()->comboBox()->activated(1);
                   },
                   "ACTION:styleChanged VALUE:light",
                   [](const KXAreaOsm* m) { return m->styling().internalName() == QStringLiteral("light"); }},
        UserChange{"Scale", [](KXDetailsWidgetOsm* w) { w->scaleCheckBox()->setChecked(true); },
                   "ACTION:paintAScale VALUE:1", [](const KXAreaOsm* m) { return m->paintScale(); }},
        UserChange{"CroppingOpacity", [](KXDetailsWidgetOsm* w) { w->croppingOpacitySlider()->setValue(90); },
                   "ACTION:croppingOpacity VALUE:90",
                   [](const KXAreaOsm* m) { return m->trackSelection().nominalCroppingOpacity() == 90; }},
        UserChange{"SearchedSection",
                   [](KXDetailsWidgetOsm* w) {
                       // The signal stands in for a found place. The middle of its section lies at
                       // (52.6 + 52.3) / 2 = 52.45 degrees north, so a latitude above 52 cannot
                       // come from the old section around 50.5.
                       emit w->searchWidget()->selectedGeoPositionChanged(KXGeoPositionRect({52.6, 13.1}, {52.3, 13.7}));
                   },
                   "ACTION:selectGeoPosition RECT:52.60000, 13.10000; 52.30000, 13.70000",
                   [](const KXAreaOsm* m) { return m->geoPositionRect().center().latitude() > 52.0; }}),
    [](const ::testing::TestParamInfo<UserChange>& info) { return std::string(info.param.name); });

TEST_F(OsmDetails, DetailLevelBoxIsVisibleOnlyInMasterMode)
{
    // The run option holds for the whole program, so it is remembered here and put back at the
    // end.
    const int before = KXBasisSettings::instance()->runOption();
    for (bool master : {false, true}) {
        KXBasisSettings::instance()->setRunOption(master ? int(KXProgramOption::MasterMode) : 0);
        // Built anew after each change of the option: the test covers how a page starts out, not
        // one that is open while the mode changes.
        KXDetailsWidgetOsm shown(nullptr);
        EXPECT_EQ(!shown.detailLevelBox()->isHidden(), master);
    }
    KXBasisSettings::instance()->setRunOption(before);
}

// The track list under the place search follows the dock's selection, and
// a beeline reaches the map through it as one undo step.
TEST_F(OsmDetails, ItsTrackListFollowsTheSelectionAndTakesTheBeelines)
{
    // Only the dock manager's signal is sent here, without calling editorSelectionChanged(), so
    // the track list must be listening to the dock.
    emit KXDetailsDockWidgetManager::instance()->selectedAreasChanged({map});
    EXPECT_EQ(widget->trackList()->targetArea(), map);

    emit widget->beelineGenerated(KXGPXTrack(QStringLiteral("Luftlinie"), {{50.5, 6.5}, {50.6, 7.5}}));
    ASSERT_EQ(map->trackSelection().tracks().size(), 1);
    EXPECT_EQ(map->trackSelection().tracks().first().name(), QStringLiteral("Luftlinie"));
    EXPECT_EQ(undoSteps(), 1);
}

// The parameter tells whether the dialog is accepted (true) or cancelled (false).
class OsmSearchResultOnMap : public OsmDetails, public ::testing::WithParamInterface<bool>
{
};

TEST_P(OsmSearchResultOnMap, DialogDecidesWhatIsAdded)
{
    const bool accepted = GetParam();
    // With adding at once switched off, the search result goes through the dialog that this test
    // is about.
    KXGeoLocationSettings::instance()->setInstantlyAddLocations(false);
    // Takes the place of the user when a dialog asks for an answer; any other dialog is cancelled.
    // The flag is captured by value, so the function needs nothing that ends with this test.
    KXRequest::setAnswerer([accepted](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXOsmDialogAddSearchResultToMap*>(prompt.dialog);
        if (!dialog)
            return KXPromptAnswer::cancelled();
        // The same choice is made for both answers, so a difference in the outcome can only come
        // from accepting or cancelling.
        dialog->markingChoice()->button(2)->setChecked(true);
        return accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    widget->editorSelectionChanged({map});
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    emit widget->searchWidget()->selectedGeoTrackChanged(entry(threeAreas()));
    const QStringList expected{QStringLiteral("ACTION:selectGeoTrackShow VALUE:Köln"),
                               QStringLiteral("ACTION:centerMapDialog VALUE:Köln"),
                               accepted ? QStringLiteral("ACTION:selectGeoTrackAccept VALUE:Köln")
                                        : QStringLiteral("ACTION:selectGeoTrackCancel VALUE:Köln")};
    // Only the first three lines are compared; the third one tells the two answers apart, and
    // later lines are left open.
    EXPECT_EQ(osmLines(logged).mid(0, 3), expected);
    // The search result consists of three areas, and accepting adds a track for each, while
    // cancelling leaves the map without one.
    EXPECT_EQ(map->trackSelection().tracks().size(), accepted ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, OsmSearchResultOnMap, ::testing::Bool());

