/*
 * Checks the job that turns a text area into a PDF, with or without a shadow. The fixture places a
 * clipart first and the text second, so the text has a fixed z position. The tests then prepare
 * the job and compare its files, XML parts, order lines and costs.
 */
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobTextArea.h"
#include "KXProductionPdfCheck.h"
#include "KXVectorAreaJobFixture.h"

#include <ostream>

namespace {
class TextJob : public KXVectorAreaJobFixture
{
protected:
    // A text second on its page (z position 1).
    KXOptimizeJobTextArea& jobOfText(const QRectF& rect, bool shadow,
                                     const QString& text = QStringLiteral("Sommerferien"))
    {
        // Takes z position 0, which moves the text to 1 and its layers to 5 * 1 + 3000 = 3005 for
        // the shadow and 3006 for the text.
        clipartArea(left, QRectF(0, 0, 100, 100));
        KXAreaText* area = textArea(left, rect, text);
        if (shadow)
            setShadow(area, 10, 20);
        return answered(new KXOptimizeJobTextArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
    }
};

struct TextShadowCase
{
    bool shadow;
    QStringList files;
    QStringList partTypes;
    QStringList levels;
};

// Lets the test framework print a case in words when it fails. It has to stand in the namespace of
// the struct to be found.
std::ostream& operator<<(std::ostream& out, const TextShadowCase& shadowCase)
{
    return out << (shadowCase.shadow ? "with shadow" : "without shadow");
}

class TextShadow : public TextJob, public ::testing::WithParamInterface<TextShadowCase>
{
};
}

TEST_F(TextJob, ItsPdfKeepsTheTextAsText)
{
    KXOptimizeJobTextArea& job = jobOfText(QRectF(100, 100, 1600, 400), false, QStringLiteral("Ostsee 2024"));
    ASSERT_TRUE(job.prepare(&history));
    // Reads the words back out of the PDF, which would fail if the text had been drawn as outlines
    // or as an image.
    EXPECT_TRUE(KXProductionPdfCheck::text(job.fileInPreparationDir().absoluteFilePath())
                    .contains(QStringLiteral("Ostsee 2024")));
}

TEST_P(TextShadow, WritesItsFilesAndOnePdfPartPerPageAboveItsShadow)
{
    KXOptimizeJobTextArea& job = jobOfText(QRectF(100, 100, 1600, 400), GetParam().shadow);
    ASSERT_TRUE(job.prepare(&history));
    EXPECT_EQ(preparedFiles(), GetParam().files);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_EQ(partTypes(parts()), GetParam().partTypes);
    QStringList levels;
    // The alpha mask has no position_z, so its entry is an empty string, as in the expected
    // levels.
    for (const QDomElement& part : parts())
        levels << part.attribute(QStringLiteral("position_z"));
    EXPECT_EQ(levels, GetParam().levels);
    EXPECT_TRUE(parts().last().firstChildElement(QStringLiteral("designproperties")).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    , TextShadow,
    ::testing::Values(TextShadowCase{false, {"text.pdf"}, {"pdf"}, {"3006"}},
                      TextShadowCase{true,
                                     {"clipart_SA.JPG", "clipart_SB.JPG", "text.pdf"},
                                     {"file", "alphamask", "pdf"},
                                     {"3005", "", "3006"}}));

TEST_F(TextJob, APageNotRenderedUsesUpOneImageAndOnePdfNumber)
{
    KXOptimizeJobTextArea& job = jobOfText(QRectF(1800, 200, 600, 400), false);
    ASSERT_TRUE(job.prepare(&history));
    left->setPageShouldBeRendered(false);
    int imageNumber = 5;
    int pdfNumber = 7;
    const QStringList lines = job.toOrderTxt(&imageNumber, &pdfNumber, nullptr);
    // Both pages count, the skipped left one too: images go from 5 to 7 and PDFs from 7 to 9. The
    // left page uses up 7, so the right one is written as number 8.
    EXPECT_EQ(imageNumber, 7);
    EXPECT_EQ(pdfNumber, 9);
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDF")), QStringList{QStringLiteral("ALPDF8=text.pdf")});
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDFPAGE")),
              QStringList{QStringLiteral("ALPDFPAGE8=%1").arg(right->productionPageNumber())});
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDFLAYER")), QStringList{QStringLiteral("ALPDFLAYER8=3006")});
}

TEST_F(TextJob, CostsTheSameWhateverItsSize)
{
    EXPECT_EQ(jobOfText(QRectF(0, 0, 10, 10), false).preparationCosts(false), 40);
    // The costs are flat: the area's pixels do not enter them, unlike the pixel-based costs of
    // image jobs.
    EXPECT_EQ(jobOfText(QRectF(0, 0, 4000, 2900), false).preparationCosts(false), 40);
}
