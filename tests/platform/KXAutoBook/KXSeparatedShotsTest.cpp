#include "KXSeparatedShots.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// Shots are named by their moment and number: "a1" and "a2" are two shots
// of moment a. A page is a list of names; pages of one double page share
// its number.
namespace {

struct SpreadCase
{
    const char* name;
    QList<QStringList> pages;
    QVector<int> doublePageOf;
    // Whether every double page can end without two shots of a moment.
    bool apartPossible;
};

void PrintTo(const SpreadCase& c, std::ostream* os)
{
    *os << c.name;
}

QString pathOf(const QString& shot)
{
    return QStringLiteral("/reise/") + shot + QStringLiteral(".jpg");
}

QString shotOf(const KXFoto& foto)
{
    return QFileInfo(foto.path()).completeBaseName();
}

class SeparatedShots : public ::testing::TestWithParam<SpreadCase>
{
};

TEST_P(SeparatedShots, MovesSecondShotsToOtherDoublePagesKeepingEveryPagesCount)
{
    const SpreadCase& c = GetParam();
    QList<KXFotoList> pages;
    QHash<QString, QString> moments;
    QStringList before;
    for (const QStringList& page : c.pages) {
        KXFotoList fotos;
        for (const QString& shot : page) {
            fotos << KXFoto(pathOf(shot));
            moments.insert(fotos.last().path(), shot.left(1));
            before << shot;
        }
        pages << fotos;
    }
    KXSeparatedShots::separate(pages, c.doublePageOf, moments);

    ASSERT_EQ(pages.size(), c.pages.size());
    QStringList after;
    QMap<int, QStringList> momentsOn;
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages.at(p).size(), c.pages.at(p).size()) << "page " << p;
        for (const KXFoto& foto : pages.at(p)) {
            after << shotOf(foto);
            momentsOn[c.doublePageOf.at(p)] << shotOf(foto).left(1);
        }
    }
    // The shots of a moment keep the order they were taken in.
    QMap<QString, QStringList> shotsOf;
    for (const QString& shot : after)
        shotsOf[shot.left(1)] << shot;
    for (auto moment = shotsOf.cbegin(); moment != shotsOf.cend(); ++moment) {
        QStringList taken = moment.value();
        taken.sort();
        EXPECT_EQ(moment.value(), taken) << moment.key().toStdString();
    }
    before.sort();
    after.sort();
    EXPECT_EQ(after, before);
    for (auto d = momentsOn.cbegin(); d != momentsOn.cend(); ++d) {
        const int distinct = QSet<QString>(d.value().begin(), d.value().end()).size();
        if (c.apartPossible)
            EXPECT_EQ(distinct, d.value().size()) << "double page " << d.key() << ": " << d.value().join(' ').toStdString();
    }
    if (!c.apartPossible) {
        // Nothing to gain: the plan stays as it was.
        for (int p = 0; p < pages.size(); ++p)
            for (int i = 0; i < pages.at(p).size(); ++i)
                EXPECT_EQ(shotOf(pages.at(p).at(i)), c.pages.at(p).at(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeparatedShots,
    ::testing::Values(
        SpreadCase{"SecondShotBesideTheFirst", {{"a1", "a2"}, {"b1"}, {"c1"}, {"d1"}}, {0, 0, 1, 1}, true},
        SpreadCase{"SecondShotOnTheFacingPage", {{"a1", "b1"}, {"a2"}, {"c1"}, {"d1", "e1"}}, {0, 0, 1, 1}, true},
        SpreadCase{"ThreeShotsOfOneMoment",
                   {{"a1", "a2", "a3"}, {"b1"}, {"c1"}, {"d1"}, {"e1"}, {"f1"}},
                   {0, 0, 1, 1, 2, 2},
                   true},
        SpreadCase{"AShotFurtherOnOfTheMomentIsNotLeaptOver",
                   {{"a1", "a2"}, {"b1"}, {"a3"}, {"c1"}, {"d1"}, {"e1"}},
                   {0, 0, 1, 1, 2, 2},
                   false},
        SpreadCase{"TheExchangedPhotoMeetsNoShotOfItsOwn",
                   {{"a1", "a2"}, {"b1"}, {"b2"}, {"c1"}, {"d1"}, {"e1"}},
                   {0, 0, 1, 1, 2, 2},
                   true},
        SpreadCase{"AlreadyApart", {{"a1"}, {"b1"}, {"a2"}, {"c1"}}, {0, 0, 1, 1}, true},
        SpreadCase{"OneDoublePageOnly", {{"a1", "a2"}, {"b1"}}, {0, 0}, false},
        // Moved back, a2 would come before a1.
        SpreadCase{"OnTheLastDoublePageTheSecondShotStays", {{"b1"}, {"c1"}, {"a1", "a2"}, {"d1"}}, {0, 0, 1, 1}, false},
        SpreadCase{"EveryOtherPageHoldsTheMoment", {{"a1", "a2"}, {}, {"a3"}, {}}, {0, 0, 1, 1}, false}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.name; });

} // namespace
