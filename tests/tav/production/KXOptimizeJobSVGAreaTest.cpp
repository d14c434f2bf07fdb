/*
 * Checks how the job of an SVG area numbers its output and which layer it reports. The fixture
 * builds a job for a given area; one test prepares it, switches a page off and compares order
 * lines and XML parts, the other only reads the z level.
 */
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobSVGArea.h"
#include "KXVectorAreaJobFixture.h"

namespace {
class SvgJob : public KXVectorAreaJobFixture
{
protected:
    KXOptimizeJobSVGArea& jobOfDesign(KXAreaSVG* area)
    {
        return answered(new KXOptimizeJobSVGArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
    }
};
}

TEST_F(SvgJob, APageSkippedGetsNoPartAndUsesUpNoPdfNumber)
{
    KXAreaSVG* area = svgArea(left, QRectF(1800, 200, 600, 400));
    setShadow(area, 10, 20);
    KXOptimizeJobSVGArea& job = jobOfDesign(area);
    ASSERT_TRUE(job.prepare(&history));
    // The shadow set on the area adds no file of its own.
    EXPECT_EQ(preparedFiles(), QStringList{QStringLiteral("svg.pdf")});
    left->setPageShouldBeRendered(false);
    int imageNumber = 5;
    int pdfNumber = 7;
    const QStringList lines = job.toOrderTxt(&imageNumber, &pdfNumber, nullptr);
    EXPECT_EQ(imageNumber, 5);
    // The area reaches onto the right page. With the left page off, the right one takes number 7
    // itself and the counter moves on by one.
    EXPECT_EQ(pdfNumber, 8);
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDF")), QStringList{QStringLiteral("ALPDF7=svg.pdf")});
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDFPAGE")),
              QStringList{QStringLiteral("ALPDFPAGE7=%1").arg(right->productionPageNumber())});
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(partTypes(parts()), QStringList{"pdf"});
    EXPECT_EQ(parts()[0].attribute(QStringLiteral("position_page")), QString::number(right->productionPageNumber()));
}

TEST_F(SvgJob, ABackgroundDesignLiesWithTheBackgroundContent)
{
    KXAreaSVG* foreground = svgArea(left, QRectF(200, 200, 600, 400));
    KXAreaSVG* background = svgArea(left, QRectF(200, 200, 600, 400));
    background->setTemplateLayer(1);
    ASSERT_TRUE(background->isBackgroundContent());
    // A layer is five times the z position plus an addition: 5 * 0 + 3000 in front, 5 * 1 + 1000
    // for the background.
    EXPECT_EQ(jobOfDesign(foreground).effectiveZLevel(), 3000);
    EXPECT_EQ(jobOfDesign(background).effectiveZLevel(), 1005);
}
