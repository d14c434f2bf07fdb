/*
 * Checks the place search from the JSON answer to the widgets that use it. Answers are first
 * parsed directly, then fetched by the search widget from a local HTTP server whose address goes
 * in through TAV_OSM_SEARCH_URL. The widget keeps the last results, and choosing or marking one by
 * its index sends its box or the whole entry out as a signal. The remaining tests cover a search
 * without an address, the straight track between two typed positions, and the map style box.
 */
#include "KXOsmBeeliningWidget.h"
#include "KXOsmMapStyleSelectionWidget.h"
#include "KXOsmSearchAddress.h"
#include "KXOsmSearchResult.h"
#include "KXOsmSearchWidget.h"
#include "KXTestHttpServer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {
// Positions are latitude, then longitude, and a box is its north-west corner followed by its
// south-east one: 51.08 is north of 50.83, 6.77 west of 7.16. "Köln" has two polygons, of four and
// two points, and "Dom" has one of a single point, so short polygons count as valid.
const char* const GOOD_ANSWER = R"({"results": [
  {"name": "Köln", "box": [[51.08, 6.77], [50.83, 7.16]],
   "polygons": [[[51.0, 6.8], [51.0, 7.1], [50.9, 7.1], [51.0, 6.8]], [[50.95, 6.9], [50.94, 6.95]]]},
  {"name": "Dom", "box": [[50.9414, 6.9575], [50.9412, 6.9585]], "polygons": [[[50.9413, 6.9580]]]}
]})";
}

TEST(OsmSearchAnswer, GoodAnswerGivesNamesBoxesAndAreas)
{
    const QList<KXOsmSearchResult> results = KXOsmSearchResult::listFromJson(GOOD_ANSWER);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.at(0).displayName(), QStringLiteral("Köln"));
    EXPECT_EQ(results.at(0).boundingBox(),
              KXGeoPositionRect(KXGeoPosition(51.08, 6.77), KXGeoPosition(50.83, 7.16)));
    ASSERT_EQ(results.at(0).polygons().size(), 2);
    EXPECT_EQ(results.at(0).polygons().at(1).points(),
              (QList<KXGeoPosition>{KXGeoPosition(50.95, 6.9), KXGeoPosition(50.94, 6.95)}));
    EXPECT_EQ(results.at(1).polygons().size(), 1);
}

class MalformedOsmSearchAnswer : public ::testing::TestWithParam<const char*>
{
};

// listFromJson() reports a bad answer only through an empty list, so a caller cannot tell it from
// a search that found nothing.
TEST_P(MalformedOsmSearchAnswer, GivesNoResult)
{
    EXPECT_TRUE(KXOsmSearchResult::listFromJson(GetParam()).isEmpty());
}

// The cases go from text that is no JSON object to single broken values: a missing name, a box
// with one corner, latitude 91, a first corner south of the second (0 before 1), a coordinate
// given as a string, a polygon without points, longitude 181.
INSTANTIATE_TEST_SUITE_P(
    Answers, MalformedOsmSearchAnswer,
    ::testing::Values("", "not json", "[]", R"({"results": {}})", R"({"results": [1]})",
                      R"({"results": [{"box": [[1, 1], [0, 2]]}]})",
                      R"({"results": [{"name": "A", "box": [[1, 1]]}]})",
                      R"({"results": [{"name": "A", "box": [[91, 1], [0, 2]]}]})",
                      R"({"results": [{"name": "A", "box": [[0, 1], [1, 2]]}]})",
                      R"({"results": [{"name": "A", "box": [[1, 1], [0, 2]], "polygons": [[["1", 1]]]}]})",
                      R"({"results": [{"name": "A", "box": [[1, 1], [0, 2]], "polygons": [[]]}]})",
                      R"({"results": [{"name": "A", "box": [[1, 1], [0, 2]], "polygons": [[[1, 181]]]}]})",
                      // One good entry does not rescue a bad one.
                      R"({"results": [{"name": "A", "box": [[1, 1], [0, 2]]}, {"name": "B"}]})"));

// The widget member is built before SetUp() sets the variable, so these tests pass only if the
// address is looked up at the search and not when the widget is constructed.
class OsmSearch : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("TAV_OSM_SEARCH_URL", server.baseUrl().resolved(QUrl("search")).toString().toUtf8()); }
    void TearDown() override { qunsetenv("TAV_OSM_SEARCH_URL"); }

    // Searches and waits for the answer.
    QList<KXOsmSearchResult> searchFor(const QString& text)
    {
        // wait() counts only signals that arrive after it has started, so the answer has to come
        // through the event loop and not from within search(). The checks are EXPECTs because a
        // function that returns a value cannot use ASSERT.
        QSignalSpy finished(&widget, &KXOsmSearchWidget::searchFinished);
        EXPECT_TRUE(widget.search(text));
        EXPECT_TRUE(finished.wait(5000));
        return widget.results();
    }

    // Declared before the widget so that it is destroyed after it: the server is still there while
    // the widget goes away.
    KXTestHttpServer server;
    KXOsmSearchWidget widget{nullptr};
};

TEST_F(OsmSearch, AsksTheConfiguredAddressWithTheText)
{
    server.setResponse("/search", GOOD_ANSWER);
    EXPECT_EQ(searchFor(QStringLiteral("Köln Dom")).size(), 2);
    ASSERT_EQ(server.requests().size(), 1);
    // The recorded path includes the query string, so it is parsed as a URL before its parts are
    // compared. FullyDecoded turns the percent-encoded umlaut and space back into the typed text.
    const QUrl asked(QString::fromUtf8(server.requests().first().path));
    EXPECT_EQ(asked.path(), QStringLiteral("/search"));
    EXPECT_EQ(QUrlQuery(asked).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("Köln Dom"));
}

TEST_F(OsmSearch, MalformedOrMissingAnswerGivesNoResult)
{
    // A good search first fills the widget, so the empty lists below show that a failed search
    // also drops the results of the one before. The second answer lacks the box, and the third
    // address has no response set on the server.
    server.setResponse("/search", GOOD_ANSWER);
    searchFor(QStringLiteral("Köln"));
    server.setResponse("/search", R"({"results": [{"name": "Köln"}]})");
    EXPECT_TRUE(searchFor(QStringLiteral("Köln")).isEmpty());
    qputenv("TAV_OSM_SEARCH_URL", server.baseUrl().resolved(QUrl("missing")).toString().toUtf8());
    EXPECT_TRUE(searchFor(QStringLiteral("Köln")).isEmpty());
}

TEST_F(OsmSearch, PickingAnEntryShowsItsBoxAndMarkingHandsOverTheEntry)
{
    server.setResponse("/search", GOOD_ANSWER);
    const QList<KXOsmSearchResult> results = searchFor(QStringLiteral("Köln"));
    QSignalSpy rects(&widget, &KXOsmSearchWidget::selectedGeoPositionChanged);
    QSignalSpy tracks(&widget, &KXOsmSearchWidget::selectedGeoTrackChanged);
    // Two results allow the indexes 0 and 1. The calls with 2 and -1 must emit nothing, which is
    // why each spy holds exactly one signal at the end.
    widget.chooseResult(1);
    widget.markResult(0);
    widget.chooseResult(2);
    widget.markResult(-1);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects.at(0).at(0).value<KXGeoPositionRect>(), results.at(1).boundingBox());
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks.at(0).at(0).value<KXOsmSearchResult>(), results.at(0));
}

TEST(OsmSearchWithoutAddress, SendsNothing)
{
    // The address can come from the variable or from setBaseUrl(), so both are emptied. search()
    // must then return false and send no request.
    qunsetenv("TAV_OSM_SEARCH_URL");
    KXOsmSearchAddress::setBaseUrl(QUrl());
    KXTestHttpServer server;
    KXOsmSearchWidget widget(nullptr);
    EXPECT_FALSE(widget.search(QStringLiteral("Köln")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
}

struct BeelineCase
{
    const char* from;
    const char* to;
    // Expected both as the return value of generateBeeline() and as the number of signals, one or
    // none.
    bool generated;
};

class OsmBeeline : public ::testing::TestWithParam<BeelineCase>
{
};

TEST_P(OsmBeeline, TwoPlacesGiveAStraightTrack)
{
    KXOsmBeeliningWidget widget(nullptr);
    QSignalSpy generated(&widget, &KXOsmBeeliningWidget::beelineGenerated);
    widget.fromField()->setText(QString::fromUtf8(GetParam().from));
    widget.toField()->setText(QString::fromUtf8(GetParam().to));
    EXPECT_EQ(widget.generateBeeline(), GetParam().generated);
    // An ASSERT, because at(0) below would read past the end of an empty spy.
    ASSERT_EQ(generated.size(), GetParam().generated ? 1 : 0);
    if (GetParam().generated) {
        EXPECT_EQ(generated.at(0).at(0).value<KXGPXTrack>().points(),
                  (QList<KXGeoPosition>{KXGeoPosition::fromString(QString::fromUtf8(GetParam().from)),
                                        KXGeoPosition::fromString(QString::fromUtf8(GetParam().to))}));
    }
}

// Both fields must hold a position for a track to be made. An empty field, latitude 95 (beyond 90)
// and a place name each prevent it; names are not looked up.
INSTANTIATE_TEST_SUITE_P(Places, OsmBeeline,
                         ::testing::Values(BeelineCase{"50.9413, 6.9583", "52.52, 13.405", true},
                                           BeelineCase{"50.9413, 6.9583", "", false},
                                           BeelineCase{"95, 6.9583", "52.52, 13.405", false},
                                           BeelineCase{"Köln", "52.52, 13.405", false}));

TEST(OsmMapStyleSelection, ShowingAStyleAnnouncesNothingChoosingOneDoes)
{
    KXOsmMapStyleSelectionWidget widget(nullptr);
    QList<KXOsmMapStyle> selected;
    QObject::connect(&widget, &KXOsmMapStyleSelectionWidget::styleSelected,
                     [&selected](const KXOsmMapStyle& style) { selected << style; });
    const QList<KXOsmMapStyle> styles = KXOsmMapStyleSelectionWidget::availableStyles();
    // Neither setStyle() nor a changed index may announce a style. QComboBox emits activated()
    // only when the user picks an entry, so the test emits it by hand, and index 2 needs at least
    // three available styles.
    widget.setStyle(styles.at(1));
    EXPECT_EQ(widget.currentStyle(), styles.at(1));
    widget.comboBox()->setCurrentIndex(2);
    EXPECT_TRUE(selected.isEmpty());
    emit widget.comboBox()->activated(2);
    EXPECT_EQ(selected, QList<KXOsmMapStyle>{styles.at(2)});
}
