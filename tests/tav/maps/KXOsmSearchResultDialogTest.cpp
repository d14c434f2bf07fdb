/*
 * Checks which areas of a place-search entry the dialog hands on for drawing and how they are
 * styled. Each test builds the dialog from a sample entry and queries it directly, without showing
 * it. With three areas the marked choice decides what selectedTracks() returns; with one or none
 * the choice is hidden and the list comes back at its full size. The last test follows the chosen
 * colour and width into the track's configuration.
 */
#include "KXColorSelectionButton.h"
#include "KXDistanceSpinBox.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXOsmDialogAddSearchResultToMap.h"
#include "KXOsmSearchResult.h"
#include "KXSearchEntrySamples.h"

#include <QButtonGroup>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
using namespace KXSearchEntrySamples;
}

class SearchResultDialog : public ::testing::Test
{
};

TEST_F(SearchResultDialog, ThreeAreasOfferAChoiceAndTheDefaultIsTheGreatestArea)
{
    // "groß" spans 2 by 2 degrees against 0.5 by 0.5 for "mittel" and stands second in the list,
    // so a default of the first or last area would fail here. isHidden() reports an explicit hide,
    // so it also works on a dialog that is not shown.
    KXOsmDialogAddSearchResultToMap dialog(nullptr, entry(threeAreas()));
    EXPECT_FALSE(dialog.markingsWidget()->isHidden());
    EXPECT_EQ(dialog.markingsLabel()->text(), QStringLiteral("Zu diesem Eintrag gehören 3 Gebiete, wollen Sie ..."));
    EXPECT_EQ(dialog.describeWhatWillBePainted(), QStringLiteral("Dazu gehörige Gebiete werden farblich umrandet."));
    const KXGPXConfiguredTrackList tracks = dialog.selectedTracks();
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks.first().name(), QStringLiteral("groß"));
    // button() looks up the id given in the button group, not a position in the layout.
    dialog.markingChoice()->button(2)->setChecked(true);
    EXPECT_EQ(dialog.selectedTracks().size(), 3);
}

struct SingleAreaCase
{
    QList<KXGPXTrack> areas;
    const char* description;
};

class SearchResultDialogOfOneArea : public ::testing::TestWithParam<SingleAreaCase>
{
};

TEST_P(SearchResultDialogOfOneArea, OffersNoChoiceAndSaysWhatIsDrawn)
{
    KXOsmDialogAddSearchResultToMap dialog(nullptr, entry(GetParam().areas));
    EXPECT_TRUE(dialog.markingsWidget()->isHidden());
    EXPECT_EQ(dialog.describeWhatWillBePainted(), QString::fromUtf8(GetParam().description));
    EXPECT_EQ(dialog.selectedTracks().size(), GetParam().areas.size());
}

// An area of a single point is announced as a point. An empty list keeps the area text although
// selectedTracks() is then empty.
INSTANTIATE_TEST_SUITE_P(
    Areas, SearchResultDialogOfOneArea,
    ::testing::Values(SingleAreaCase{{track(QStringLiteral("Dom"), {{50.9413, 6.9583}})},
                                     "An der entsprechenden Stelle wird ein Punkt eingezeichnet."},
                      SingleAreaCase{{threeAreas().at(1)}, "Das dazu gehörige Gebiet wird farblich umrandet."},
                      SingleAreaCase{{}, "Das dazu gehörige Gebiet wird farblich umrandet."}));

TEST_F(SearchResultDialog, TracksAreDrawnAsLinesInTheChosenColourWithHalfTheAlphaAsFill)
{
    KXOsmDialogAddSearchResultToMap dialog(nullptr, entry({threeAreas().at(1)}));
    // The fill keeps red, green and blue and halves the alpha as an integer: 255 / 2 gives 127.
    // The width 1.5 comes back as KXDistance(15), ten for each unit of the box.
    dialog.colorButton()->setColor(QColor(200, 30, 40, 255));
    dialog.widthBox()->setDistance(1.5);
    const KXGPXConfiguredTrackList tracks = dialog.selectedTracks();
    ASSERT_EQ(tracks.size(), 1);
    const KXGPXTrackConfiguration configuration = tracks.first().configuration();
    EXPECT_EQ(configuration.lineColor(), QColor(200, 30, 40, 255));
    EXPECT_EQ(configuration.fillColor(), QColor(200, 30, 40, 127));
    EXPECT_EQ(configuration.lineWidth(), KXDistance(15));
    EXPECT_EQ(configuration.currentDisplayOptions(), KXGPXTrackDisplayOptions(KXGPXTrackDisplayOptionsEnum(1)));
}
