/*
 * Runs the compiler's distribution of photos to pages for books of different sizes and compares
 * the number of photos on each page with a table. It also joins the pages' photos again and checks
 * that they ascend strictly, which rules out both a changed order and a photo placed twice.
 */
#include "KXAutoBookCompiler.h"

#include <QVector>
#include <gtest/gtest.h>

namespace {
struct DistributionCase
{
    const char* name;
    int fotos;
    int pages;
    int maxPerPage;
    QList<int> perPage;
};
}

class BookCompiler : public ::testing::TestWithParam<DistributionCase>
{
};

TEST_P(BookCompiler, SpreadsThePhotosInOrderEvenlyOverThePagesAsTheStyleAllows)
{
    const DistributionCase& c = GetParam();
    KXFotoList fotos;
    // Numbers padded to three digits make the paths sort in the order of the photos: 002 comes
    // before 010.
    for (int i = 0; i < c.fotos; ++i)
        fotos << KXFoto(QStringLiteral("/photos/%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch"));
    style.setLayoutRules(c.maxPerPage, 0.05, 0.02);
    // The average of photos per page, 40 / 20 = 2.0 in the first case; without pages it is 0.0,
    // which avoids a division by zero.
    const KXAutoBookParameters parameters(false, c.pages ? double(c.fotos) / c.pages : 0.0, c.fotos, 0, style, c.pages,
                                          -1, -1, false, QString());

    const QList<KXPageModification> pages =
        KXAutoBookCompiler(parameters, KXArticle(), fotos, nullptr, nullptr).distributeFotosToPages();

    QList<int> counts;
    KXFotoList placed;
    for (const KXPageModification& page : pages) {
        counts << page.fotos().size();
        placed << page.fotos();
        EXPECT_FALSE(page.hasBackgroundFoto());
    }
    EXPECT_EQ(counts, c.perPage);
    // In order, each photo once: the first ones of every page's share.
    for (int i = 1; i < placed.size(); ++i)
        EXPECT_LT(placed.at(i - 1), placed.at(i));
}

// Ten photos on four pages give two each, and the two left over go to the first pages. Three pages
// of at most three hold 9 of 12 photos, so three stay out. A maximum of 0 sets no limit.
INSTANTIATE_TEST_SUITE_P(Cases, BookCompiler,
                         ::testing::Values(DistributionCase{"Even", 40, 20, 8, QVector<int>(20, 2).toList()},
                                           DistributionCase{"EarlierPagesTakeOneMore", 10, 4, 8, {3, 3, 2, 2}},
                                           DistributionCase{"MorePagesThanPhotos", 2, 3, 8, {1, 1, 0}},
                                           DistributionCase{"StyleHoldsFewer", 12, 3, 3, {3, 3, 3}},
                                           DistributionCase{"NoLimit", 30, 2, 0, {15, 15}},
                                           DistributionCase{"NoPages", 5, 0, 8, {}}),
                         [](const auto& info) { return std::string(info.param.name); });
