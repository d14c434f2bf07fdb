/*
 * Checks how a clipart becomes a PDF part with its shadow, its design element and its numbers in
 * the order text. The job serves plain clipart areas and also photos with a clipart as mask frame,
 * and the two differ in level and shadow. Each test places the areas, gets a job from jobOf(),
 * calls prepare() and then compares the XTCI parts or the order text lines. The preparation comes
 * first because the parts name the files it has written.
 */
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobClipartArea.h"
#include "KXVectorAreaJobFixture.h"

namespace {
class ClipartJob : public KXVectorAreaJobFixture
{
protected:
    KXOptimizeJobClipartArea& jobOf(KXAreaWithClipart* area)
    {
        return answered(new KXOptimizeJobClipartArea(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
    }
    // A clipart with a soft shadow, second on its page (z position 1).
    KXAreaClipart* shadowedClipart(const QRectF& rect)
    {
        // Only takes z position 0, so that the clipart gets 1 and its level 3000 + 1 * 5 = 3005
        // shows the position.
        textArea(left, QRectF(0, 0, 100, 100));
        KXAreaClipart* area = clipartArea(left, rect);
        setShadow(area, 10, 20);
        return area;
    }
};
}

TEST_F(ClipartJob, ItsShadowComesFirstAndLiesAtTheClipartsLevel)
{
    KXOptimizeJobClipartArea& job = jobOf(shadowedClipart(QRectF(200, 200, 600, 400)));
    ASSERT_TRUE(job.prepare(&history));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    // The shadow is an image with its mask and therefore takes two parts. It has the same level
    // 3005 as the clipart, so only the order of the parts tells which comes first.
    ASSERT_EQ(partTypes(written), (QStringList{"file", "alphamask", "pdf"}));
    EXPECT_EQ(written[0].attribute(QStringLiteral("position_z")), QStringLiteral("3005"));
    EXPECT_EQ(written[2].attribute(QStringLiteral("position_z")), QStringLiteral("3005"));
    EXPECT_EQ(QFileInfo(written[0].attribute(QStringLiteral("filename"))).fileName(), QStringLiteral("clipart_SB.JPG"));
    EXPECT_EQ(written[2].attribute(QStringLiteral("filename")), job.fileInPreparationDir().absoluteFilePath());
}

TEST_F(ClipartJob, DeclaresItsClipartAsDesignElementOfJigType2)
{
    KXOptimizeJobClipartArea& job = jobOf(clipartArea(left, QRectF(200, 200, 600, 400)));
    ASSERT_TRUE(job.prepare(&history));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(partTypes(parts()), QStringList{"pdf"});
    const QDomElement property = parts()[0]
                                     .firstChildElement(QStringLiteral("designproperties"))
                                     .firstChildElement(QStringLiteral("designproperty"));
    EXPECT_EQ(property.attribute(QStringLiteral("jig_type")), QStringLiteral("2"));
    EXPECT_EQ(property.attribute(QStringLiteral("design_element_id")), clipartId());
    int imageNumber = 1;
    int pdfNumber = 1;
    EXPECT_EQ(linesOf(job.toOrderTxt(&imageNumber, &pdfNumber, nullptr), QStringLiteral("ALPDFDESIGNELEMENT")),
              QStringList{QStringLiteral("ALPDFDESIGNELEMENT1=%1").arg(clipartId())});
}

TEST_F(ClipartJob, AClipartTheRegistryDoesNotKnowDeclaresNoDesignElement)
{
    KXAreaClipart* area = clipartArea(left, QRectF(200, 200, 600, 400));
    // Replaces the clipart with an id the registry lacks. The lookup then gives a null pointer and
    // id 0, yet the PDF is still prepared and declared, only without design properties.
    area->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(QStringLiteral("990099"))));
    KXOptimizeJobClipartArea& job = jobOf(area);
    EXPECT_EQ(job.decorationClipart(), nullptr);
    EXPECT_EQ(job.designElementID().id(), 0);
    ASSERT_TRUE(job.prepare(&history));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(partTypes(parts()), QStringList{"pdf"});
    EXPECT_TRUE(parts()[0].firstChildElement(QStringLiteral("designproperties")).isNull());
}

TEST_F(ClipartJob, AMaskFrameLiesAboveItsPhotoAndCastsNoShadow)
{
    KXAreaFoto* photo = photoArea(left, QRectF(200, 200, 600, 400));
    photo->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(clipartId())));
    // The photo has a shadow of its own, so the test can show that the frame's job leaves it out:
    // clipart.pdf is the only file prepared.
    setShadow(photo, 10, 20);
    clipartArea(left, QRectF(1000, 1000, 100, 100)); // registers the clipart
    KXOptimizeJobClipartArea& job = jobOf(photo);
    ASSERT_TRUE(job.prepare(&history));
    EXPECT_EQ(preparedFiles(), QStringList{QStringLiteral("clipart.pdf")});
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(partTypes(parts()), QStringList{"pdf"});
    // The photo was placed first and has z position 0, so the frame lies at 3000 + 0 * 5 + 3.
    EXPECT_EQ(parts()[0].attribute(QStringLiteral("position_z")), QStringLiteral("3003"));
    int imageNumber = 1;
    int pdfNumber = 1;
    const QStringList lines = job.toOrderTxt(&imageNumber, &pdfNumber, nullptr);
    EXPECT_TRUE(linesOf(lines, QStringLiteral("FILE")).isEmpty());
    EXPECT_EQ(linesOf(lines, QStringLiteral("ALPDFLAYER")), QStringList{QStringLiteral("ALPDFLAYER1=3003")});
}

TEST_F(ClipartJob, EachProductionPageNumbersItsShadowAndThenItsPdf)
{
    // Reaches from 1800 to 2400 and so over the fold at 2100, which gives two pages with a shadow
    // and a PDF each.
    KXOptimizeJobClipartArea& job = jobOf(shadowedClipart(QRectF(1800, 200, 600, 400)));
    ASSERT_TRUE(job.prepare(&history));
    // Different start values keep the two counters apart: the shadows take 5 and 6, the PDFs 7 and
    // 8.
    int imageNumber = 5;
    int pdfNumber = 7;
    const QStringList lines = job.toOrderTxt(&imageNumber, &pdfNumber, nullptr);
    EXPECT_EQ(imageNumber, 7);
    EXPECT_EQ(pdfNumber, 9);
    // Digits and the equals sign must follow the name at once, which keeps out keys such as
    // ALPDFLAYER7. Both pages name the same two files under new numbers.
    const QStringList order = lines.filter(QRegularExpression(QStringLiteral("^(FILE|ALPDF)\\d+=")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("FILE5=clipart_SB.JPG"), QStringLiteral("ALPDF7=clipart.pdf"),
                                  QStringLiteral("FILE6=clipart_SB.JPG"), QStringLiteral("ALPDF8=clipart.pdf")}));
}
