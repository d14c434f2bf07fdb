// The layouts tab's choice of photos per page: what it offers, which count
// it shows after a new offer and when it tells the layouts pane.
#include "KXNumberOfFotoAreasComboBox.h"
#include "KXNumberOfFotoAreasListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Value of the row for any number; it is stored and announced like a count.
const int ANY = -1;

// Reads the counts from UserRole and not from the texts; the row for any number shows up as -1.
QList<int> rowsOf(const KXNumberOfFotoAreasComboBox& box)
{
    QList<int> counts;
    for (int row = 0; row < box.count(); ++row)
        counts << box.itemData(row, Qt::UserRole).toInt();
    return counts;
}

QList<int> announced(const QSignalSpy& spy)
{
    QList<int> counts;
    for (const QList<QVariant>& arguments : spy)
        counts << arguments.at(0).toInt();
    return counts;
}

struct OfferCase
{
    const char* name;
    QList<int> firstOffer;
    int firstDefault;
    // The count the user picks before the new offer; 0 picks nothing.
    int picked;
    QList<int> secondOffer;
    int secondDefault;
    int shown;
    // What the second offer announces; an empty list means that it stays silent.
    QList<int> told;
};

void PrintTo(const OfferCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberOfFotoAreasOffer : public ::testing::TestWithParam<OfferCase>
{
};
} // namespace

TEST_P(NumberOfFotoAreasOffer, ShowsTheBestCountAndTellsThePaneOnlyOfANewOffer)
{
    const OfferCase& c = GetParam();
    KXNumberOfFotoAreasComboBox box;
    box.setAvailableNumberOfImageAreas(c.firstOffer, c.firstDefault);
    if (c.picked != 0)
        box.changeToNumberOfImageAreas(c.picked);
    // Created after the first offer and the pick, so their signals are not counted.
    QSignalSpy spy(&box, &KXNumberOfFotoAreasComboBox::numberOfImageAreasChanged);

    box.setAvailableNumberOfImageAreas(c.secondOffer, c.secondDefault);

    // The offer {1, 2, 4} gives the rows -1, 1, 2, 4.
    EXPECT_EQ(rowsOf(box), QList<int>{ANY} + c.secondOffer);
    EXPECT_EQ(box.currentData(Qt::UserRole).toInt(), c.shown);
    EXPECT_EQ(announced(spy), c.told);
}

// A changed offer announces the count shown even if it is the old one: 3 is told again when {1, 3}
// becomes {1, 3, 5}. An unchanged offer is silent and ignores its new default 4. If the chosen 3
// is gone and 2 is missing as well, the box falls back to any number. These names may contain
// spaces because they go only into PrintTo, not into test names.
INSTANTIATE_TEST_SUITE_P(
    Offers, NumberOfFotoAreasOffer,
    ::testing::Values(OfferCase{"a first offer with its default", {}, 2, 0, {1, 2, 4}, 2, 2, {2}},
                      OfferCase{"the same offer again", {1, 2, 4}, 2, 0, {1, 2, 4}, 4, 2, {}},
                      OfferCase{"the chosen count still offered", {1, 3}, 2, 3, {1, 3, 5}, ANY, 3, {3}},
                      OfferCase{"neither the chosen count nor two offered", {1, 3}, 2, 3, {1, 5}, ANY, ANY, {ANY}},
                      OfferCase{"from any number to two", {1, 3}, 2, ANY, {1, 2, 3}, ANY, 2, {2}},
                      OfferCase{"a default that is not offered", {}, 2, 0, {1, 3}, 4, ANY, {ANY}},
                      OfferCase{"no counts at all", {1, 2}, 2, 0, {}, 2, ANY, {ANY}}));

// The first row exists before any offer, and an offer of three counts adds to it: count 2 sits in
// row 2, behind any number and 1.
TEST(NumberOfFotoAreas, OffersAnyNumberFirstAlsoWithoutCounts)
{
    KXNumberOfFotoAreasComboBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("numberOfFotoAreasComboBox"));
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Beliebige Anzahl Fotos pro Seite"));

    box.setAvailableNumberOfImageAreas({1, 2, 4}, 2);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Beliebige Anzahl Fotos pro Seite"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("2 Foto(s) pro Seite"));
    EXPECT_EQ(box.currentText(), QStringLiteral("2 Foto(s) pro Seite"));
}

TEST(NumberOfFotoAreas, ChangingToTheCountShownTellsNothing)
{
    KXNumberOfFotoAreasComboBox box;
    box.setAvailableNumberOfImageAreas({1, 2, 4}, 2);
    QSignalSpy spy(&box, &KXNumberOfFotoAreasComboBox::numberOfImageAreasChanged);

    box.changeToNumberOfImageAreas(2);
    EXPECT_TRUE(spy.isEmpty());
    // 4 is offered and told; 7 is not offered, so nothing changes and nothing is told; any number
    // then selects row 0.
    box.changeToNumberOfImageAreas(4);
    box.changeToNumberOfImageAreas(7);
    box.changeToNumberOfImageAreas(ANY);
    EXPECT_EQ(announced(spy), (QList<int>{4, ANY}));
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST(NumberOfFotoAreas, TheModelAnswersOutsideItsRowsWithoutCrashing)
{
    KXNumberOfFotoAreasListModel model;
    // Row 0 is any number and row 1 holds 3, so rows -1 and 2 are outside and answer 0.
    // isThisMyContent compares without the row for any number.
    model.setNumberOfAreas({3});
    EXPECT_TRUE(model.isThisMyContent({3}));
    EXPECT_FALSE(model.isThisMyContent({ANY, 3}));
    EXPECT_EQ(model.numberOfAreasAt(1), 3);
    EXPECT_EQ(model.numberOfAreasAt(-1), 0);
    EXPECT_EQ(model.numberOfAreasAt(2), 0);
    EXPECT_EQ(model.humanReadable(-1), QStringLiteral("0 Foto(s) pro Seite"));
    EXPECT_FALSE(model.data(model.index(2), Qt::DisplayRole).isValid());
    EXPECT_TRUE(model.data(model.index(1), Qt::BackgroundRole).canConvert<QColor>());
    EXPECT_FALSE(model.data(model.index(1), Qt::ToolTipRole).isValid());
}
