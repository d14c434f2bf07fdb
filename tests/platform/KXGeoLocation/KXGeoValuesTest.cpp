/*
 * Checks the value types behind maps and GPS tracks: track configurations, shapes and their log
 * names, geographic rectangles, map sections and the tracks kept in a project's XML. Several tests
 * run a table of cases through one loop, with SCOPED_TRACE naming the case that failed. Others
 * send a value out and back, through a URL query, the settings store or an XML element, and demand
 * an equal value at the end. The settings and the prompt script are shared by the whole process,
 * so the tests that use them reset them before and after.
 */
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackSelectionXml.h"
#include "KXGeoLocationSettings.h"
#include "KXLocrMapConfig.h"
#include "KXLocrMapConfigGenerator.h"
#include "KXMapFittingSituation.h"
#include "KXPromptScript.h"

#include <QDomDocument>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {
// One property of the configuration with two ways of setting it. The setters differ in argument
// type, so each is wrapped in a function that takes the configuration and passes on the setter's
// bool answer.
struct SetterCase
{
    // Shown by SCOPED_TRACE when an expectation in the loop fails.
    const char* name;
    // Sets a value equal to the default-constructed one, then another.
    std::function<bool(KXGPXTrackConfiguration&)> setSame;
    // Must set something other than the default, since the test expects true from the first call
    // and false from the second.
    std::function<bool(KXGPXTrackConfiguration&)> setOther;
};

TEST(KXGPXTrackConfiguration, EverySetterAnswersWhetherTheValueChanged)
{
    // The setSame values repeat what a default-constructed configuration holds: invalid colours,
    // zero widths, no options, no marker. For trackShape that value is 256, not 0, so 0 serves
    // there as the different one.
    const SetterCase cases[] = {
        {"lineColor", [](auto& c) { return c.setLineColor(QColor()); }, [](auto& c) { return c.setLineColor(Qt::red); }},
        {"lineWidth", [](auto& c) { return c.setLineWidth(KXDistance(0)); },
         [](auto& c) { return c.setLineWidth(KXDistance(12)); }},
        {"fillColor", [](auto& c) { return c.setFillColor(QColor()); }, [](auto& c) { return c.setFillColor(Qt::green); }},
        {"haloWidth", [](auto& c) { return c.setHaloWidth(KXDistance(0)); },
         [](auto& c) { return c.setHaloWidth(KXDistance(30)); }},
        {"displayOptions", [](auto& c) { return c.setCurrentDisplayOptions(0); },
         [](auto& c) { return c.setCurrentDisplayOptions(KXGPXTrackDisplayLine | KXGPXTrackDisplayFill); }},
        {"markerShape", [](auto& c) { return c.setMarkerShape(0); }, [](auto& c) { return c.setMarkerShape(KXGPXMarkerPin); }},
        {"trackShape", [](auto& c) { return c.setTrackShape(256); }, [](auto& c) { return c.setTrackShape(0); }},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case keeps one setter's change from hiding or causing a difference in
        // the next case.
        KXGPXTrackConfiguration configuration;
        EXPECT_FALSE(c.setSame(configuration));
        EXPECT_EQ(configuration, KXGPXTrackConfiguration());
        EXPECT_TRUE(c.setOther(configuration));
        EXPECT_NE(configuration, KXGPXTrackConfiguration());
        // The same value a second time is no change. A setter that answered true for any
        // non-default value would pass the line above but fail here.
        EXPECT_FALSE(c.setOther(configuration));
    }
}

// Pins the starting values that the setter table relies on. If one of them changes, the matching
// setSame entry has to change too.
TEST(KXGPXTrackConfiguration, NewConfigurationHoldsNothingAndTheNaturalShape)
{
    const KXGPXTrackConfiguration configuration;
    EXPECT_FALSE(configuration.lineColor().isValid());
    EXPECT_FALSE(configuration.fillColor().isValid());
    EXPECT_EQ(configuration.lineWidth().value(), 0.0);
    EXPECT_EQ(configuration.haloWidth().value(), 0.0);
    EXPECT_EQ(configuration.currentDisplayOptions().value(), 0);
    EXPECT_EQ(configuration.markerShape().value(), 0);
    EXPECT_EQ(configuration.trackShape().value(), 256);
    EXPECT_EQ(KXGPXTrackShape().value(), 256);
}

// The name is produced by a function because the cases come from different types that share only a
// name() returning QString.
struct LogNameCase
{
    std::function<QString()> name;
    const char* expected;
};

// Bits are named from the lowest up, and bits without a name end in a single "none". So 3 is 1 and
// 2, "line, fill"; 4 has no name, "none"; 6 is 2 and the unnamed 4, "fill, none". A negative value
// is "none" as a whole, although -3 has the lowest bit set.
TEST(KXGPXShapes, LogNamesListTheSetBitsLowestFirst)
{
    const LogNameCase cases[] = {
        {[] { return KXGPXTrackDisplayOptions(1).name(); }, "line"},
        {[] { return KXGPXTrackDisplayOptions(3).name(); }, "line, fill"},
        {[] { return KXGPXTrackDisplayOptions(0).name(); }, "none"},
        {[] { return KXGPXTrackDisplayOptions(-3).name(); }, "none"},
        {[] { return KXGPXTrackDisplayOptions(4).name(); }, "none"},
        {[] { return KXGPXTrackDisplayOptions(6).name(); }, "fill, none"},
        {[] { return KXGPXTrackShape().name(); }, "natural"},
        {[] { return KXGPXTrackShape(KXGPXTrackShapeLine | KXGPXTrackShapeArea).name(); }, "line, area"},
        {[] { return KXGPXTrackShape(0).name(); }, "none"},
        {[] { return KXGPXMarkerShape(KXGPXMarkerPin).name(); }, "pin"},
        {[] { return KXGPXMarkerShape(8).name(); }, "none"},
    };
    for (const LogNameCase& c : cases)
        EXPECT_EQ(c.name(), QString::fromUtf8(c.expected));
}

// A list of points and a configured shape go in; the shape found from the points, the shape
// finally used and the display options open to that shape come out.
struct ShapeCase
{
    const char* name;
    QList<KXGeoPosition> points;
    // Both 256 and 0 leave the choice to the points; a concrete shape such as line or point
    // overrides them.
    int configuredShape;
    int natural;
    int effective;
    // Bits as in KXGPXTrackDisplayOptions: 3 is line and fill for an area, 1 is line only, 0 is
    // nothing to choose for a point.
    int availableOptions;
};

// An equal first and last point makes an area, as in a, b, c, a, but a, a stays a line.
// Configuring a shape changes only the effective one: the closed polygon drawn as a line still
// answers area as its natural shape, while its options shrink from 3 to 1.
TEST(KXGPXConfiguredTrack, NaturalShapeFollowsTheDataAndAConcreteConfiguredShapeWins)
{
    const KXGeoPosition a(50, 7), b(50.1, 7), c(50.1, 7.1);
    const ShapeCase cases[] = {
        {"single point", {a}, 256, KXGPXTrackShapePoint, KXGPXTrackShapePoint, 0},
        {"closed polygon", {a, b, c, a}, 256, KXGPXTrackShapeArea, KXGPXTrackShapeArea, 3},
        {"open line", {a, b, c}, 0, KXGPXTrackShapeLine, KXGPXTrackShapeLine, 1},
        {"there and back", {a, a}, 256, KXGPXTrackShapeLine, KXGPXTrackShapeLine, 1},
        {"area drawn as line", {a, b, c, a}, KXGPXTrackShapeLine, KXGPXTrackShapeArea, KXGPXTrackShapeLine, 1},
        {"area drawn as point", {a, b, c, a}, KXGPXTrackShapePoint, KXGPXTrackShapeArea, KXGPXTrackShapePoint, 0},
    };
    for (const ShapeCase& s : cases) {
        SCOPED_TRACE(s.name);
        KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
        // Overrides whatever shape the default value carries, so the outcome depends on the case
        // alone.
        configuration.setTrackShape(s.configuredShape);
        const KXGPXConfiguredTrack track(KXGPXTrack(QStringLiteral("t"), s.points), configuration);
        EXPECT_EQ(track.naturalShape().value(), s.natural);
        EXPECT_EQ(track.effectiveShape().value(), s.effective);
        EXPECT_EQ(track.effectiveShape().availableDisplayOptions().value(), s.availableOptions);
    }
}

TEST(KXGPXConfiguredTrack, RelativePositionGoesAlongTheTracksLength)
{
    // One short leg east, then a leg north nine times as long.
    const KXGPXConfiguredTrack track(
        KXGPXTrack(QStringLiteral("t"), {KXGeoPosition(0, 0), KXGeoPosition(0, 0.1), KXGeoPosition(0.9, 0.1)}));
    // The fractions 0 and 1 must return the end points exactly, with no rounding from the
    // interpolation.
    EXPECT_EQ(track.positionRelativeFromStart(0.0), KXGeoPosition(0, 0));
    EXPECT_EQ(track.positionRelativeFromStart(1.0), KXGeoPosition(0.9, 0.1));
    // The legs measure 0.1 and 0.9 degrees, together 1.0. Half of that is 0.5; the first leg uses
    // up 0.1, leaving 0.4 on the way north, hence latitude 0.4 at longitude 0.1. Counting points
    // instead of length would give the corner at latitude 0.
    const KXGeoPosition middle = track.positionRelativeFromStart(0.5);
    EXPECT_NEAR(middle.latitude(), 0.4, 0.001);
    EXPECT_NEAR(middle.longitude(), 0.1, 1e-9);
    // No points give an invalid position, and a single point is the answer even at one half, where
    // there is no length to divide.
    EXPECT_FALSE(KXGPXConfiguredTrack().positionRelativeFromStart(0.5).isValid());
    EXPECT_EQ(KXGPXConfiguredTrack(KXGPXTrack(QString(), {KXGeoPosition(1, 2)})).positionRelativeFromStart(0.5),
              KXGeoPosition(1, 2));
}

TEST(KXGeoPositionRect, BoundingBoxEnlargeAndPadding)
{
    // The corners are given as north-west, then south-east. The two valid points are the other
    // pair of corners, so the box has to combine the greater latitude with the smaller longitude.
    // The invalid position in between must not stretch it.
    const KXGeoPositionRect box =
        KXGeoPositionRect::boundingBox({KXGeoPosition(50, 8), KXGeoPosition(), KXGeoPosition(52, 6)});
    EXPECT_EQ(box, KXGeoPositionRect(KXGeoPosition(52, 6), KXGeoPosition(50, 8)));
    EXPECT_TRUE(KXGeoPositionRect::boundingBox({}).isDefault());
    EXPECT_FALSE(KXGeoPositionRect().isValid());

    // The point lies beyond the south and the east edge, so only the south-east corner moves. A
    // default rectangle adds nothing, whichever side of the call it is on.
    EXPECT_EQ(box.enlargedTo(KXGeoPosition(49, 9)), KXGeoPositionRect(KXGeoPosition(52, 6), KXGeoPosition(49, 9)));
    EXPECT_EQ(box.enlargedTo(KXGeoPositionRect()), box);
    EXPECT_EQ(KXGeoPositionRect().enlargedTo(box), box);

    // Ten percent of each span of 2 degrees is 0.2, added on all four sides: 52 becomes 52.2 and 6
    // becomes 5.8.
    EXPECT_EQ(box.withPadding(10.0), KXGeoPositionRect(KXGeoPosition(52.2, 5.8), KXGeoPosition(49.8, 8.2)));
    // A box around one point has no span, so a percentage of it would be zero. Padding still has
    // to give it some height, and toReasonableSize some width without moving the centre.
    const KXGeoPositionRect point = KXGeoPositionRect::boundingBox({KXGeoPosition(10, 10)});
    EXPECT_GT(point.withPadding(20.0).latitudeSpan(), 0.0);
    EXPECT_GT(point.toReasonableSize().longitudeSpan(), 0.0);
    EXPECT_EQ(point.toReasonableSize().center(), KXGeoPosition(10, 10));
    // Padding never leaves the world.
    const KXGeoPositionRect world(KXGeoPosition(90, -180), KXGeoPosition(-90, 180));
    EXPECT_EQ(world.withPadding(20.0), world);
    EXPECT_TRUE(KXGeoPositionRect::europeanUnion().contains(KXGeoPosition(50.94, 6.96)));
}

// The section proposed for a new legacy map holds every photo's place and
// is never a mere point; without a place it is the European Union.
struct ProposedSectionCase
{
    // Also becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    QList<KXGeoPosition> places;
    KXGeoPositionRect expected;
};

// Needs no set-up of its own; the class only ties the parameter type to the suite.
class KXLocrMapConfigGeneratorTest : public ::testing::TestWithParam<ProposedSectionCase>
{
};

TEST_P(KXLocrMapConfigGeneratorTest, ProposedSection)
{
    const ProposedSectionCase& c = GetParam();
    const KXGeoPositionRect box = KXLocrMapConfigGenerator::findReasonableBoundingBox(c.places);
    // The corners are compared with a tolerance because values such as 50.11 plus 0.005 have no
    // exact binary form.
    EXPECT_NEAR(box.northWest().latitude(), c.expected.northWest().latitude(), 1e-9);
    EXPECT_NEAR(box.northWest().longitude(), c.expected.northWest().longitude(), 1e-9);
    EXPECT_NEAR(box.southEast().latitude(), c.expected.southEast().latitude(), 1e-9);
    EXPECT_NEAR(box.southEast().longitude(), c.expected.southEast().longitude(), 1e-9);
    EXPECT_GT(box.latitudeSpan(), 0.0);
    EXPECT_GT(box.longitudeSpan(), 0.0);
    // Invalid places have no position that could lie inside and are left out. In the case of two
    // places both lie on corners of the expected box, so contains has to accept points on the
    // edge.
    for (const KXGeoPosition& place : c.places) {
        if (place.isValid()) {
            EXPECT_TRUE(box.contains(place));
        }
    }
}

// A single place gets 0.005 degrees on each side: latitude 50.11 becomes 50.115 to 50.105. Two
// places give their plain bounding box without padding, and a list with no valid place counts as
// empty.
INSTANTIATE_TEST_SUITE_P(
    Places, KXLocrMapConfigGeneratorTest,
    ::testing::Values(
        ProposedSectionCase{"none", {}, KXGeoPositionRect::europeanUnion()},
        ProposedSectionCase{"onlyInvalid", {KXGeoPosition()}, KXGeoPositionRect::europeanUnion()},
        // About a kilometre around a single place.
        ProposedSectionCase{"onePlace",
                            {KXGeoPosition(50.11, 8.68)},
                            KXGeoPositionRect(KXGeoPosition(50.115, 8.675), KXGeoPosition(50.105, 8.685))},
        ProposedSectionCase{"twoPlacesAndAnInvalidOne",
                            {KXGeoPosition(50.11, 8.68), KXGeoPosition(), KXGeoPosition(48.14, 11.58)},
                            KXGeoPositionRect(KXGeoPosition(50.11, 8.68), KXGeoPosition(48.14, 11.58))}),
    [](const ::testing::TestParamInfo<ProposedSectionCase>& info) { return std::string(info.param.name); });

TEST(KXLocrMapConfig, DialogQueryReadsBackIntoTheSameSection)
{
    const KXLocrMapConfig config(KXGeoPositionRect(KXGeoPosition(48.25, 16.3), KXGeoPosition(48.1, 16.55)),
                                 QSizeF(1200, 800), QString());
    // The address only carries the query; the section and the size travel in its items.
    QUrl url(QStringLiteral("https://maps.example/print"));
    QUrlQuery query;
    query.setQueryItems(config.createLocrMapDialogQuery());
    url.setQuery(query);

    const KXLocrMapConfig back = KXLocrMapConfig::createFrom(url);

    // Exact equality, so the numbers must be written into the query with enough digits to read
    // back unchanged.
    EXPECT_EQ(back.boundingBox(), config.boundingBox());
    EXPECT_EQ(back.printSize(), config.printSize());
    // Despite its name, query() returns the whole encoded address and not just the part after the
    // question mark.
    EXPECT_EQ(back.query(), url.toString(QUrl::FullyEncoded));
    EXPECT_FALSE(back.isDefault());
    // The north edge is 48.25, so 48.2 lies inside and 48.3 outside at the same longitude.
    EXPECT_TRUE(back.containedInMap(KXGeoPosition(48.2, 16.4)));
    EXPECT_FALSE(back.containedInMap(KXGeoPosition(48.3, 16.4)));
}

TEST(KXLocrMapConfig, AddressWithoutValidSectionGivesTheDefault)
{
    // Each address fails in its own way: empty, no URL, no query, north below south, a latitude
    // over 90, a value that is not a number, and west beyond east. All of them must end in the
    // default, not in a half-filled section.
    const char* addresses[] = {"", "not a url at all ::", "https://maps.example/print",
                               "https://maps.example/print?north=48&west=16&south=49&east=17",
                               "https://maps.example/print?north=95&west=16&south=48&east=17",
                               "https://maps.example/print?north=nan&west=16&south=48&east=17",
                               "https://maps.example/print?north=49&west=17&south=48&east=16"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(KXLocrMapConfig::createFrom(QUrl(QString::fromUtf8(address))).isDefault());
    }
}

TEST(KXLocrMapConfig, ExpandToKeepsTheOldSectionInside)
{
    KXLocrMapConfig config(KXGeoPositionRect(KXGeoPosition(48, 16), KXGeoPosition(47, 17)), QSizeF(), QString());
    // The sections do not overlap, as the new one ends at 48.5 and the old one begins at 48. The
    // result spans both: north 49 and east 18 from the new, south 47 and west 16 from the old.
    // With 0.0 as the second argument it is exactly that union.
    config.expandTo(KXGeoPositionRect(KXGeoPosition(49, 16.5), KXGeoPosition(48.5, 18)), 0.0);
    EXPECT_EQ(config.boundingBox(), KXGeoPositionRect(KXGeoPosition(49, 16), KXGeoPosition(47, 18)));
    // In contrast to expandTo, setBoundingBox replaces the section and keeps nothing of the old
    // one.
    config.setBoundingBox(KXGeoPositionRect(KXGeoPosition(1, 1), KXGeoPosition(0, 2)));
    EXPECT_EQ(config.boundingBox(), KXGeoPositionRect(KXGeoPosition(1, 1), KXGeoPosition(0, 2)));
}

TEST(KXGeoLocationSettings, DefaultTrackConfigurationPersistsAcrossANewInstance)
{
    KXGeoLocationSettings::instance()->reset();
    EXPECT_EQ(KXGeoLocationSettings::instance()->defaultTrackConfiguration(), KXGPXTrackConfiguration::defaultValue());
    // Colour channels and widths all differ, alpha included, so a value stored under the wrong key
    // or dropped makes the comparison fail.
    const KXGPXTrackConfiguration stored(QColor(10, 20, 30, 40), KXDistance(7), QColor(1, 2, 3, 4), KXDistance(11),
                                         KXGPXTrackDisplayFill, KXGPXMarkerFlag, 0);
    KXGeoLocationSettings::instance()->setDefaultTrackConfiguration(stored);
    KXGeoLocationSettings::instance()->setInstantlyAddLocations(true);

    // Drops the object holding the values, then reopens the store, so that the next instance() has
    // to read what was really saved.
    KXGeoLocationSettings::deleteInstance();
    KXSettings::reopenStore();

    EXPECT_EQ(KXGeoLocationSettings::instance()->defaultTrackConfiguration(), stored);
    EXPECT_EQ(KXGPXTrackConfiguration::currentDefaultConfiguration(), stored);
    EXPECT_TRUE(KXGeoLocationSettings::instance()->instantlyAddLocations());
    // Reset must also undo what came from the store; it leaves the defaults for later tests as
    // well.
    KXGeoLocationSettings::instance()->reset();
    EXPECT_EQ(KXGeoLocationSettings::instance()->defaultTrackConfiguration(), KXGPXTrackConfiguration::defaultValue());
    EXPECT_FALSE(KXGeoLocationSettings::instance()->instantlyAddLocations());
}

TEST(KXMapFittingSituation, TheChosenPossibilityGivesItsCodeAndClosingCancels)
{
    // The button texts, as shown to the user, paired with the code each must give. Closing the
    // prompt shares code 3 with the cancel button.
    const QPair<const char*, int> answers[] = {{"Kartenausschnitt beibehalten", 0},
                                               {"Kartenausschnitt vergrößern", 1},
                                               {"Kartenausschnitt anpassen", 2},
                                               {"Abbrechen", 3},
                                               {"(closed)", 3}};
    for (int situation : {1, 2}) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(answer.first);
            // Clears the record of the round before; otherwise the count of prompts below would
            // grow past 1.
            KXPromptScript::reset();
            KXPromptScript::answerWithChoice(QString::fromUtf8(answer.first));
            const KXMapFittingChoice choice = KXMapFittingSituation(situation).askTheUser();
            EXPECT_EQ(choice.code(), answer.second);
            ASSERT_EQ(KXPromptScript::promptsNamed(QStringLiteral("mapFittingSituation")).size(), 1);
        }
    }
    KXPromptScript::reset();
}

TEST(KXGPXTrackSelectionXml, TracksOfEarlierProjectFilesLoadWithTheFactoryDefault)
{
    QDomDocument document;
    // The tracks have only a name and their points, written as latitude, longitude and separated
    // by semicolons, without any attribute for configuration.
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<area type=\"16384\"><osm section=\"51.00000, 6.50000; 50.50000, 7.25000\" zoom=\"12\" style=\"standard\" "
        "tilelength=\"256\" cropping=\"80\"><track name=\"Hinweg\">50.94130, 6.95830;50.95000, 6.97000</track>"
        "<track name=\"Gipfel\">47.42110, 10.98530</track></osm></area>")));
    // The reader is handed the osm element, which holds the cropping value and the tracks, not the
    // area around it.
    const QDomElement osm = document.documentElement().firstChildElement(QStringLiteral("osm"));

    const KXGPXTrackSelection selection = KXGPXTrackSelectionXml::read(osm);

    ASSERT_EQ(selection.tracks().size(), 2);
    EXPECT_EQ(selection.tracks().at(0).track(),
              KXGPXTrack(QStringLiteral("Hinweg"), {KXGeoPosition(50.9413, 6.9583), KXGeoPosition(50.95, 6.97)}));
    EXPECT_EQ(selection.tracks().at(1).name(), QStringLiteral("Gipfel"));
    EXPECT_EQ(selection.tracks().at(0).configuration(), KXGPXTrackConfiguration::defaultValue());
    EXPECT_EQ(selection.nominalCroppingOpacity(), 80);
}

TEST(KXGPXTrackSelectionXml, WrittenTracksKeepTheirConfiguration)
{
    // Colours with partial alpha and a halo of zero width are values that a careless writer could
    // lose or leave out.
    KXGPXTrackConfiguration configuration(QColor(1, 2, 3, 200), KXDistance(15), QColor(4, 5, 6, 100), KXDistance(0),
                                          KXGPXTrackDisplayLine | KXGPXTrackDisplayFill, KXGPXMarkerPin,
                                          KXGPXTrackShapeArea);
    KXGPXConfiguredTrackList tracks;
    // The second track has an empty configuration, which must read back as empty and not be
    // replaced by the default given to tracks without one.
    tracks << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Runde"), {KXGeoPosition(1, 2), KXGeoPosition(1.5, 2.5)}),
                                   configuration)
           << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Leer"), {KXGeoPosition(3, 4)}), KXGPXTrackConfiguration());
    const KXGPXTrackSelection selection(tracks, 255);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("osm"));
    document.appendChild(element);

    KXGPXTrackSelectionXml::write(element, selection);

    // Compares the whole selection, so track order, names, points, configurations and the opacity
    // are covered at once.
    EXPECT_EQ(KXGPXTrackSelectionXml::read(element), selection);
}

TEST(KXGPXTrackSelection, CroppingTakesEffectOnlyWithAMarking)
{
    KXGPXTrackSelection selection;
    // 300 is limited to 255. The value is kept although nothing is marked yet, while the effective
    // opacity stays 0.
    selection.setNominalCroppingOpacity(300);
    EXPECT_EQ(selection.nominalCroppingOpacity(), 255);
    EXPECT_EQ(selection.effectiveCroppingOpacity(), 0);
    // Adding a track is enough to bring the kept 255 into effect; the opacity is not set again.
    selection.addTracks(KXGPXConfiguredTrackList(KXGPXConfiguredTrack(KXGPXTrack(QString(), {KXGeoPosition(1, 1)}))));
    EXPECT_TRUE(selection.containsAnyMarking());
    EXPECT_EQ(selection.effectiveCroppingOpacity(), 255);
}
}
