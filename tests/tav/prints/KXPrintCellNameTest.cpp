/*
 * Checks how an article name is shortened to the width of a cell: the whole name if it fits, then
 * the size with the words after it, then the size alone, and an elided name where there is no
 * size. Widths are measured from sample texts with the same metrics that the function receives, so
 * no case relies on the pixel figures of a font.
 */
#include "KXPrintCellName.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {
struct CellCase
{
    const char* name;
    const char* articleName;
    const char* roomFor; // the cell is as wide as this text
    const char* shown;
};

class PrintCellName : public ::testing::TestWithParam<CellCase>
{
protected:
    QFontMetrics metrics{QFont(QStringLiteral("Sans"), 12)};
    int widthOf(const char* text) const { return metrics.horizontalAdvance(QString::fromUtf8(text)); }
};
}

TEST_P(PrintCellName, NamesTheSizeWhereTheWholeNameDoesNotFit)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(KXPrintCellName::fitted(QString::fromUtf8(c.articleName), metrics, widthOf(c.roomFor)),
              QString::fromUtf8(c.shown));
}

// In SizeOnly the cell has room for "10 × 15 St", which is more than the size but less than "10 ×
// 15 Standard". The paper's name is then dropped as a whole and not cut.
INSTANTIATE_TEST_SUITE_P(
    Cells, PrintCellName,
    ::testing::Values(
        CellCase{"WideCell", "Fotoabzug 10x15 Standard", "Fotoabzug 10x15 Standard", "Fotoabzug 10x15 Standard"},
        CellCase{"SizeAndPaper", "Fotoabzug 10x15 Standard", "10 × 15 Standard", "10 × 15 Standard"},
        CellCase{"SizeOnly", "Fotoabzug 10x15 Standard", "10 × 15 St", "10 × 15"},
        CellCase{"OtherSizeOnly", "Fotoabzug 13x18 Premium", "13 × 18 Pr", "13 × 18"},
        CellCase{"SizeAtTheEnd", "Poster 50x70", "50 × 70", "50 × 70"},
        CellCase{"DecimalSize", "Fotoabzug 8,9x12,7 matt", "8,9 × 12,7", "8,9 × 12,7"}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(PrintCellSize, WithoutASizeTheNameIsElided)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 12));
    const QString name = QStringLiteral("Leinwand Premium");
    EXPECT_TRUE(KXPrintCellName::size(name).isEmpty());
    const int width = metrics.horizontalAdvance(QStringLiteral("Leinwand"));
    EXPECT_EQ(KXPrintCellName::fitted(name, metrics, width), metrics.elidedText(name, Qt::ElideRight, width));
}
