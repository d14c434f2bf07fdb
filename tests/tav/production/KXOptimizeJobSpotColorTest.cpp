/*
 * Checks the jobs that write the spot-colour layer of a page as a PDF and declare it in the order.
 * A job is first prepared, which draws the PDF through a hand-off to the main thread; after that
 * it gives its order.txt lines and its XML part. The tests follow two pages through this path,
 * then a folder that cannot be written, then an add-on article whose variants end up in the part.
 * All of them point the shared image disk handling at a temporary folder, so where that folder
 * lies decides whether a job succeeds.
 */
#include "KXAreaJobFixture.h"
#include "KXAreaText.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobSpotColor.h"
#include "KXProductionPdfCheck.h"

#include <QFile>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace spotcolorjob {
// Connected without a context object, the lambda runs directly in the thread that emits the
// signal. The drawing is therefore done and its result handed back before the emit returns, and
// prepare needs no event loop here.
void answerHandOffs(KXOptimizeJob* job)
{
    QObject::connect(job, &KXOptimizeJob::pleasePrepareInMainThread,
                     [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                         theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                     });
}

QStringList propertiesOf(const QDomElement& part)
{
    QStringList properties;
    // A part without a properties element yields a null element, so the loop does not run and the
    // list stays empty. Otherwise the entries keep document order, which the comparisons rely on.
    for (QDomElement property = part.firstChildElement(QStringLiteral("properties")).firstChildElement();
         !property.isNull(); property = property.nextSiblingElement())
        properties << property.attribute(QStringLiteral("name")) + "=" + property.attribute(QStringLiteral("value"));
    return properties;
}

KXAreaText* goldText(KXPage* page, const QString& text)
{
    auto* area = page->addArea<KXAreaText>(KXAreaTypeText);
    area->applyGeometry(QRectF(200, 300, 1200, 400), 0);
    area->setText(text);
    // The area has to be marked for spot colour as well; the model's colour alone does not mark
    // it.
    area->applySpotColor(true);
    return area;
}

// A photo book printed in gold on both pages of its double page.
class SpotColorJob : public KXAreaJobFixture
{
protected:
    SpotColorJob()
    {
        model.setArticleId(1001);
        model.setSpotColor(KXSpotColor(QStringLiteral("gold")));
        scene->setSpotColorAllowed(true);
    }
    // The number is the job's own layer number and ends up in its order.txt keys, as in ALSPOT2
    // for number 2.
    KXOptimizeJobSpotColor& jobFor(KXPage* page, KXAreaAbstract* area, int number)
    {
        jobs.push_back(std::make_unique<KXOptimizeJobSpotColor>(KXAPMStatus(), nullptr, KXAreaAbstractList{area},
                                                                page, number));
        answerHandOffs(jobs.back().get());
        return *jobs.back();
    }
    // Owns the jobs by pointer, so a reference returned by jobFor stays valid when a later call
    // makes the vector grow.
    std::vector<std::unique_ptr<KXOptimizeJobSpotColor>> jobs;
};
}

using namespace spotcolorjob;

TEST_F(SpotColorJob, TwoPagesGetLayersOneAndTwoWithAPdfAndAPartEach)
{
    KXOptimizeJobSpotColor& first = jobFor(left, goldText(left, QStringLiteral("Goldene Hochzeit")), 1);
    KXOptimizeJobSpotColor& second = jobFor(right, goldText(right, QStringLiteral("Silberner Mond")), 2);
    ASSERT_TRUE(first.prepare(&history));
    ASSERT_TRUE(second.prepare(&history));
    EXPECT_TRUE(history.errors().isEmpty());

    const QFileInfo firstPdf = first.imageFile();
    const QFileInfo secondPdf = second.imageFile();
    EXPECT_EQ(firstPdf.fileName(), QStringLiteral("spotColor.pdf"));
    // Both PDFs are written during the same order, so equal names would let the second replace the
    // first.
    EXPECT_NE(secondPdf.fileName(), firstPdf.fileName());
    EXPECT_NEAR(KXProductionPdfCheck::pageSizeInMM(firstPdf.absoluteFilePath()).width(), 210.0, 0.2);
    EXPECT_TRUE(KXProductionPdfCheck::text(firstPdf.absoluteFilePath()).contains(QStringLiteral("Goldene Hochzeit")));
    EXPECT_TRUE(KXProductionPdfCheck::text(secondPdf.absoluteFilePath()).contains(QStringLiteral("Silberner Mond")));

    // Numbered by the job, whatever the running counters say; the image number moves on.
    int fileCounter = 7;
    // The counter stands at 7, yet the keys end in 1, the number given to the job. Each call moves
    // the counter on by one, so it reads 9 after both jobs.
    EXPECT_EQ(first.toOrderTxt(&fileCounter, nullptr, nullptr),
              (QStringList{"ALSPOT1=spotColor.pdf", "ALSPOTSOURCETYPE1=pdf", "ALSPOTCOLOR1=gold", "ALSPOTPAGE1=0",
                           "ALSPOTLAYER1=100000"}));
    const QStringList secondLines = second.toOrderTxt(&fileCounter, nullptr, nullptr);
    EXPECT_EQ(secondLines.first(), "ALSPOT2=" + secondPdf.fileName());
    EXPECT_TRUE(secondLines.contains(QStringLiteral("ALSPOTPAGE2=1")));
    EXPECT_EQ(fileCounter, 9);

    int orderPartId = 1;
    first.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    second.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    // Asserted before the loop, which reads parts 0 and 1 by index.
    ASSERT_EQ(parts().size(), 2);
    for (int page = 0; page < 2; ++page) {
        const QDomElement part = parts()[page];
        EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("spotpdf"));
        EXPECT_EQ(part.attribute(QStringLiteral("position_z")), QStringLiteral("100000"));
        EXPECT_EQ(part.attribute(QStringLiteral("position_page")), QString::number(page));
        EXPECT_EQ(propertiesOf(part), QStringList{"spotcolor=gold"});
    }
    EXPECT_EQ(parts()[1].attribute(QStringLiteral("filename")), secondPdf.absoluteFilePath());
}

TEST_F(SpotColorJob, APdfThatCannotBeWrittenFailsTheJob)
{
    const QString plain = preparation.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder below a plain file cannot be made, so this path fails whatever rights the test runs
    // with.
    KXImageDiskHandling::instance()->useTempDir(QDir(plain + QStringLiteral("/order")));
    KXOptimizeJobSpotColor& job = jobFor(left, goldText(left, QStringLiteral("Gold")), 1);
    EXPECT_FALSE(job.prepare(&history));
    // Exactly one error is expected, and it names the page counted from 1, while ALSPOTPAGE counts
    // from 0.
    ASSERT_EQ(history.errors().size(), 1);
    EXPECT_TRUE(history.errors().first().text.contains(QStringLiteral("SpotColor Bereiche auf Seite 1")));
    // Nothing names the layer that was not written.
    int fileCounter = 3;
    EXPECT_TRUE(job.toOrderTxt(&fileCounter, nullptr, nullptr).isEmpty());
    // A job without a written layer uses up no number, so the jobs after it are numbered without a
    // gap.
    EXPECT_EQ(fileCounter, 3);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
}

// Runs without the job fixture, so it sets up the cart, the temporary folder and the model itself.
TEST(SpotColorAddOn, GivesThePartItsSelectedVariants)
{
    KXCartFixture cart;
    QTemporaryDir preparation;
    KXImageDiskHandling::instance()->useTempDir(preparation.path());
    auto model = std::make_shared<KXModel>();
    model->setArticleId(1001);
    model->setSpotColor(KXSpotColor(QStringLiteral("gold")));
    KXPage* page = model->addScene()->addPage(2);
    KXAreaText* text = goldText(page, QStringLiteral("Gold"));
    KXItemPrintFun item(model);
    // The cart's catalogue takes a spot-colour finish of its own.
    KXArticle addOn(9111, QStringLiteral("Schmuckfarbe Folie"), KXArticleClass(0x800000), 1, KXMoney(995));
    addOn.setPriceClass(QStringLiteral("spotcolor-foil"));
    KXArticleCatalogue::instance()->add(addOn);
    // The variants are chosen on the article that goes to the model, and they must be set before
    // that article is added in the next step.
    addOn.setSelectedVariants(KXArticleVariants(QStringLiteral("spotcolor=gold;finish=foil")));
    model->addAddOnArticle(addOn);

    KXOptimizeJobSpotColor job(KXAPMStatus(), &item, KXAreaAbstractList{text}, page, 1);
    KXErrorHistory history;
    // Its layer is written first: only a written layer is declared.
    ASSERT_TRUE(job.prepareInMainThread(&history)) << history.toString().toStdString();
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("orderposition"));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    // The finish comes first although the variants were written with the colour first, so the
    // comparison fixes the order of the properties too.
    EXPECT_EQ(propertiesOf(parent.firstChildElement(QStringLiteral("part"))),
              (QStringList{"finish=foil", "spotcolor=gold"}));
    // The disk handling is shared by the whole program and the folder is deleted at the end of
    // this test, so later tests must not be left pointing at it.
    KXImageDiskHandling::instance()->resetTempDir();
}
