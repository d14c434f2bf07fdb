#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXAreaQRCode.h"
#include "KXAreaSVG.h"
#include "KXAreaSVGReference.h"
#include "KXAreaText.h"
#include "KXCartFixture.h"
#include "KXCartProjectCatalogue.h"
#include "KXConfiguredDecoration.h"
#include "KXDecorationClipart.h"
#include "KXDecorationRegistry.h"
#include "KXErrorHistory.h"
#include "KXFotoStatusRegistry.h"
#include "KXImageDiskHandling.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobProduct.h"
#include "KXOptimizeJobQRCodeArea.h"
#include "KXOptimizeJobSVGArea.h"
#include "KXOptimizeJobSpotColor.h"
#include "KXOptimizeJobVbkFile.h"
#include "KXOptimizer.h"
#include "KXOrderGroup.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTestVideo.h"
#include "KXUnconfiguredTemplate.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace productjob {
const QString CLIPART_ID = QStringLiteral("990017");

void answerHandOffs(KXOptimizeJob* job)
{
    QObject::connect(job, &KXOptimizeJob::pleasePrepareInMainThread,
                     [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                         theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                     });
}

QStringList classesOf(const KXOptimizeJobList& jobs)
{
    QStringList names;
    for (const KXOptimizeJobPtr& job : jobs)
        names << QString::fromLatin1(job->metaObject()->className());
    return names;
}

QList<QDomElement> childParts(const QDomElement& parts)
{
    QList<QDomElement> found;
    for (QDomElement part = parts.firstChildElement(QStringLiteral("part")); !part.isNull();
         part = part.nextSiblingElement(QStringLiteral("part")))
        found << part;
    return found;
}

QStringList describe(const QList<QDomElement>& parts)
{
    QStringList lines;
    for (const QDomElement& part : parts)
        lines << part.attribute(QStringLiteral("type")) + " " + part.attribute(QStringLiteral("filename"));
    return lines;
}

// A photo book of a cover page and two double pages (2100 x 2970 page
// units a page), printed in gold where its double pages allow it, with
// visible page numbers, its own preparation folder and photos of its own:
//   left of the first double page: a photo, a gold text, a clipart with shadow;
//   right of it: a photo with a border;
//   left of the second: an SVG design and a video;
//   right of it: the same video showing the same frames, a gold text.
class ProductJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cartproject::registerArticles();
        KXImageDiskHandling::instance()->useTempDir(preparation.path());
        KXDecorationRegistry::instance()->add(new KXDecorationClipart(KXDesignElementID(CLIPART_ID)));
        model = std::make_shared<KXModel>();
        model->setArticleId(cartproject::BOOK);
        model->setSpotColor(KXSpotColor(QStringLiteral("gold")));
        model->setQrCodeAllowed(true);
        KXPageNumberConfig numbers;
        numbers.position = KXPageNumberOuterBottom;
        model->applyPageNumberConfig(numbers);
        cover = model->addScene()->addPage(0x20);
        first = model->addScene();
        second = model->addScene();
        first->setSpotColorAllowed(true);
        second->setSpotColorAllowed(true);
        KXPage* firstLeft = first->addPage(2);
        KXPage* firstRight = first->addPage(4);
        KXPage* secondLeft = second->addPage(2);
        KXPage* secondRight = second->addPage(4);

        photoArea(firstLeft, QRectF(100, 100, 800, 600));
        goldText(firstLeft, QStringLiteral("Sommerferien"));
        auto* clipart = firstLeft->addArea<KXAreaClipart>(KXAreaTypeClipart);
        clipart->applyGeometry(QRectF(300, 1600, 500, 500), 0);
        clipart->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(CLIPART_ID)));
        KXAreaDecoration shadowed = clipart->decoration();
        KXShadowConfig shadow;
        shadow.setEnabled(true);
        shadow.setBlur(KXDistance(10));
        shadow.setDistance(KXDistance(20));
        shadowed.setShadowConfig(shadow);
        clipart->applyDecorationValue(shadowed);

        KXAreaFoto* bordered = photoArea(firstRight, QRectF(200, 300, 800, 600));
        KXAreaDecoration framed = bordered->decoration();
        KXBorderConfig border;
        border.setIsEnabled(true);
        border.setWidth(KXDistance(40));
        border.setColor(Qt::red);
        framed.setBorderConfig(border);
        bordered->applyDecorationValue(framed);

        auto* svg = secondLeft->addArea<KXAreaSVG>(KXAreaTypeSVG);
        svg->applyGeometry(QRectF(100, 100, 600, 600), 0);
        svg->setDesign(KXDesignElementID(QStringLiteral("990018")));
        const QString clip = writeVideo(QStringLiteral("clip.mp4"));
        placeVideo(secondLeft, clip, KXIntRange(10, 40));
        placeVideo(secondRight, clip, KXIntRange(10, 40));
        goldText(secondRight, QStringLiteral("Am Meer"));

        item = std::make_unique<KXItemPrintFun>(model);
    }
    void TearDown() override
    {
        KXImageDiskHandling::instance()->resetTempDir();
        KXFotoStatusRegistry::instance()->clear();
    }

    KXAreaFoto* photoArea(KXPage* page, const QRectF& rect)
    {
        auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
        area->applyGeometry(rect, 0);
        QImage photo(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (x * y) % 256));
        const QString path = media.filePath(QStringLiteral("foto%1.jpg").arg(++photoCount));
        photo.save(path, "JPG");
        area->applyFoto(KXFoto(path));
        return area;
    }
    static KXAreaText* goldText(KXPage* page, const QString& text)
    {
        auto* area = page->addArea<KXAreaText>(KXAreaTypeText);
        area->applyGeometry(QRectF(200, 1000, 1200, 400), 0);
        area->setText(text);
        area->applySpotColor(true);
        return area;
    }
    // A file standing for a video; what it holds does not matter here.
    QString writeVideo(const QString& name)
    {
        const QString path = media.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'v'));
        return path;
    }
    static KXAreaQRCode* placeVideo(KXPage* page, const QString& path, const KXIntRange& frames)
    {
        auto* area = page->addArea<KXAreaQRCode>(KXAreaTypeQRCode);
        area->applyGeometry(QRectF(1000, 1000, 300, 300), 0);
        area->setVideo(KXFoto(path));
        KXAreaDecoration decoration = area->decoration();
        decoration.setFrameBounds(frames);
        area->applyDecorationValue(decoration);
        return area;
    }
    void removeVideos()
    {
        for (KXAreaAbstract* area : model->pages().areas(KXAreaTypeQRCode))
            area->page()->removeArea(area);
    }
    std::unique_ptr<KXOptimizeJobProduct> productJob()
    {
        auto job = std::make_unique<KXOptimizeJobProduct>(KXAPMStatus(), item.get());
        answerHandOffs(job.get());
        return job;
    }

    QTemporaryDir preparation;
    QTemporaryDir media;
    std::shared_ptr<KXModel> model;
    std::unique_ptr<KXItemPrintFun> item;
    KXPage* cover = nullptr;
    KXScene* first = nullptr;
    KXScene* second = nullptr;
    int photoCount = 0;
    KXErrorHistory history;
};
}

using namespace productjob;

// Page jobs first, then the area jobs kind by kind (photos, cliparts,
// texts with the page numbers of their pages, videos, designs), the
// borders, the spot-colour layers and, last, the project file.
TEST_F(ProductJob, CreatesTheSubJobsKindByKindWithTheProjectFileLast)
{
    const auto job = productJob();

    EXPECT_EQ(classesOf(job->subJobs()),
              (QStringList{"KXOptimizeJobPage", "KXOptimizeJobPage", "KXOptimizeJobPage", "KXOptimizeJobPage",
                           "KXOptimizeJobPage", "KXOptimizeJobFotoArea", "KXOptimizeJobFotoArea",
                           "KXOptimizeJobClipartArea", "KXOptimizeJobTextArea", "KXOptimizeJobPageNumbers",
                           "KXOptimizeJobPageNumbers", "KXOptimizeJobPageNumbers", "KXOptimizeJobTextArea",
                           "KXOptimizeJobPageNumbers", "KXOptimizeJobQRCodeArea", "KXOptimizeJobQRCodeArea",
                           "KXOptimizeJobSVGArea", "KXOptimizeJobBorder", "KXOptimizeJobSpotColor",
                           "KXOptimizeJobSpotColor", "KXOptimizeJobVbkFile"}));
}

// An SVG area through which a page shows its template is printed with the
// template (the page job), not as a design of its own.
TEST_F(ProductJob, ATemplatesReferenceAreaGetsNoDesignJobOfItsOwn)
{
    KXPage* page = model->pages().at(3);
    auto* reference = static_cast<KXAreaSVGReference*>(page->addPreparedArea(new KXAreaSVGReference));
    reference->applyGeometry(QRectF(800, 800, 600, 600), 0);
    reference->setDesign(KXDesignElementID(QStringLiteral("990019")));
    const auto job = productJob();

    const QList<KXOptimizeJobSVGArea*> designs = job->subJobs().filter<KXOptimizeJobSVGArea>();
    ASSERT_EQ(designs.size(), 1);
    EXPECT_NE(designs.first()->area(), reference);
}

// Only pages that carry gold take a number, counted from 1.
TEST_F(ProductJob, SpotColourLayersAreNumberedByThePagesThatCarryTheColour)
{
    const auto job = productJob();

    const QList<KXOptimizeJobSpotColor*> layers = job->subJobs().filter<KXOptimizeJobSpotColor>();
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0]->number(), 1);
    EXPECT_EQ(layers[0]->page(), model->pages().at(1));
    EXPECT_EQ(layers[1]->number(), 2);
    EXPECT_EQ(layers[1]->page(), model->pages().at(4));
}

struct VideoCase
{
    const char* name;
    QList<KXIntRange> ranges;
    // For each area, the area whose prepared clip it uses.
    QList<int> sharedWith;
};

class ProductJobVideos : public ProductJob, public ::testing::WithParamInterface<VideoCase>
{
};

// Areas showing the same frames of a video share one prepared clip.
TEST_P(ProductJobVideos, AreasShowingTheSameFramesShareTheVideoInfo)
{
    removeVideos();
    const QString clip = writeVideo(QStringLiteral("other.mp4"));
    for (const KXIntRange& range : GetParam().ranges)
        placeVideo(model->pages().at(3), clip, range);

    const auto job = productJob();

    const QList<KXOptimizeJobQRCodeArea*> videos = job->subJobs().filter<KXOptimizeJobQRCodeArea>();
    ASSERT_EQ(videos.size(), GetParam().sharedWith.size());
    for (int i = 0; i < videos.size(); ++i) {
        for (int j = 0; j < videos.size(); ++j)
            EXPECT_EQ(videos[i]->videoInfo() == videos[j]->videoInfo(),
                      GetParam().sharedWith[i] == GetParam().sharedWith[j])
                << i << " " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, ProductJobVideos,
    ::testing::Values(VideoCase{"SameRange", {KXIntRange(10, 40), KXIntRange(10, 40)}, {0, 0}},
                      VideoCase{"TwoRanges", {KXIntRange(10, 40), KXIntRange(50, 90)}, {0, 1}},
                      VideoCase{"ThirdRepeatsSecond",
                                {KXIntRange(10, 40), KXIntRange(50, 90), KXIntRange(50, 90)},
                                {0, 1, 1}}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

// The tree's own videos: two areas, one clip.
TEST_F(ProductJob, TheTwoVideoAreasShareOneVideoInfo)
{
    const auto job = productJob();
    const QList<KXOptimizeJobQRCodeArea*> videos = job->subJobs().filter<KXOptimizeJobQRCodeArea>();
    ASSERT_EQ(videos.size(), 2);
    ASSERT_TRUE(videos[0]->videoInfo());
    EXPECT_EQ(videos[0]->videoInfo(), videos[1]->videoInfo());
}

class ProductJobShuffle : public ProductJob, public ::testing::WithParamInterface<unsigned>
{
};

// The project file names the images the others write: whatever order the
// shuffle gives, it is prepared after every other sub-job.
TEST_P(ProductJobShuffle, TheProjectFileIsPreparedLast)
{
    const auto job = productJob();
    QList<KXOptimizeJob*> finished;
    for (const KXOptimizeJobPtr& sub : job->subJobs()) {
        KXOptimizeJob* raw = sub.data();
        QObject::connect(raw, &KXOptimizeJob::didSomeHeavyStuff, [&finished, raw](int) { finished << raw; });
    }
    std::srand(GetParam());

    job->prepare(&history);

    ASSERT_FALSE(finished.isEmpty());
    auto* projectFile = qobject_cast<KXOptimizeJobVbkFile*>(finished.last());
    ASSERT_NE(projectFile, nullptr);
    EXPECT_EQ(finished.indexOf(projectFile), finished.size() - 1);
    for (const KXOptimizeJobPtr& sub : job->subJobs())
        EXPECT_TRUE(finished.contains(sub.data())) << sub->metaObject()->className();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProductJobShuffle, ::testing::Values(1u, 7u, 42u, 2024u));

// The head names form, page count and design style; the tail positions.
TEST_F(ProductJob, OrderTxtBeginsWithFormPagesAndDesignAndEndsWithThePositioning)
{
    model->setProductVariant(KXArticleVariants(QStringLiteral("format=a4")), true, true);
    for (KXPage* page : model->pages())
        page->setDesignStyleID(KXDesignElementID(QStringLiteral("4711")));
    const auto job = productJob();
    ASSERT_TRUE(job->prepareDesignProperties());

    const QStringList lines = job->toOrderTxt(nullptr, nullptr, nullptr);

    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{QStringLiteral("FORM=format=a4"), QStringLiteral("ALMAXPAGE=%1").arg(model->pageCount()),
                           QStringLiteral("ALPAGENUMBER=0"), QStringLiteral("ALDESIGNELEMENT=4711")}));
    EXPECT_EQ(lines.last(), QStringLiteral("ALPOSITIONING=3"));
}

// The design style of most pages names the product; a tie goes to the
// style met first.
TEST_F(ProductJob, TheDesignStyleOfMostPagesIsTheProductsDesign)
{
    const KXPageList pages = model->pages();
    pages.at(0)->setDesignStyleID(KXDesignElementID(QStringLiteral("100")));
    pages.at(1)->setDesignStyleID(KXDesignElementID(QStringLiteral("200")));
    pages.at(2)->setDesignStyleID(KXDesignElementID(QStringLiteral("200")));
    pages.at(3)->setDesignStyleID(KXDesignElementID(QStringLiteral("100")));
    pages.at(4)->setDesignStyleID(KXDesignElementID(QStringLiteral("300")));
    const auto job = productJob();

    ASSERT_TRUE(job->prepareDesignProperties());

    EXPECT_EQ(job->designPropertiesToOrderTxt(), QStringLiteral("100"));
}

// A frame and a wall holder of a page, then the project's own add-on (its
// gold print): one running supplement number.
TEST_F(ProductJob, PageSupplementsAndTheProjectsSupplementsNumberOnWithoutRepeating)
{
    // Without videos: the gold print is the project's only add-on.
    removeVideos();
    KXPage* page = model->pages().at(1);
    KXUnconfiguredTemplate frame;
    frame.setDesignElementID(KXDesignElementID(QStringLiteral("6001")));
    frame.setJigType(128);
    frame.setTemplateLayerType(0x8);
    frame.setPriceClass(QStringLiteral("frame-oak"));
    frame.setFramePart(KXUnconfiguredTemplate::Frame);
    KXUnconfiguredTemplate holder;
    holder.setDesignElementID(KXDesignElementID(QStringLiteral("6002")));
    holder.setJigType(1024);
    holder.setTemplateLayerType(0x10);
    holder.setPriceClass(QStringLiteral("wallholder"));
    for (const KXUnconfiguredTemplate& shown : {frame, holder}) {
        page->setCurrentTemplate(KXConfiguredTemplate(shown), shown.templateLayerType());
        page->addPreparedArea(new KXAreaSVGReference)->setTemplateLayer(shown.templateLayerType());
    }
    const auto job = productJob();

    const QStringList lines = job->toOrderTxt(nullptr, nullptr, nullptr);

    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^SUPPLEMENTTYPE"))),
              (QStringList{"SUPPLEMENTTYPE1=frame-oak", "SUPPLEMENTTYPE2=wallholder",
                           "SUPPLEMENTTYPE3=spotcolor-gold"}));
}

// The order position names the product's production facts; its parts are
// those of the sub-jobs in the order they were made.
TEST_F(ProductJob, TheOrderPositionCarriesTheProductsAttributesAndThePartsInCollectionOrder)
{
    const auto job = productJob();
    ASSERT_TRUE(job->prepare(&history) || !history.toString().isEmpty());
    QDomDocument document;
    QDomElement position = document.createElement(QStringLiteral("orderposition"));
    document.appendChild(position);
    QDomElement expected = document.createElement(QStringLiteral("expected"));
    int expectedId = 0;
    for (const KXOptimizeJobPtr& sub : job->subJobs())
        sub->buildXTCI(expected, &expectedId, KXOCRBillPosition());
    job->addSupplements(expected, &expectedId, KXOCRBillPosition());

    int orderPartId = 0;
    job->buildXTCI(position, &orderPartId, KXOCRBillPosition());

    EXPECT_EQ(position.attribute(QStringLiteral("units_per_mm")), QStringLiteral("10"));
    EXPECT_EQ(position.attribute(QStringLiteral("pages")), QString::number(model->pageCount()));
    EXPECT_FALSE(position.hasAttribute(QStringLiteral("content_id")));
    EXPECT_EQ(position.attribute(QStringLiteral("lab_montage")), QStringLiteral("1"));
    EXPECT_EQ(position.attribute(QStringLiteral("bleed_difference")), QStringLiteral("3"));
    const QList<QDomElement> parts = childParts(position.firstChildElement(QStringLiteral("parts")));
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(describe(parts), describe(childParts(expected)));
    for (int i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].attribute(QStringLiteral("order_part_id")), QString::number(i));
}

// Nothing that is priced: the calculation request gets no empty "parts".
TEST(ProductJobCalculation, NothingChargeableLeavesNoParts)
{
    cartproject::registerArticles();
    auto model = std::make_shared<KXModel>();
    model->setArticleId(cartproject::BOOK);
    KXScene* scene = model->addScene();
    scene->addPage(2);
    scene->addPage(4);
    KXItemPrintFun item(model);
    const KXOptimizeJobProduct job(KXAPMStatus(), &item);
    QDomDocument document;
    QDomElement position = document.createElement(QStringLiteral("orderposition"));
    document.appendChild(position);

    int orderPartId = 0;
    job.buildXTCIForOrderCalculation(position, &orderPartId);

    EXPECT_TRUE(position.firstChildElement(QStringLiteral("parts")).isNull());
    EXPECT_EQ(orderPartId, 0);
}

// A small photo book in the cart, produced as the production tool does:
// the photos' images, the texts' PDFs and the project copy are written.
TEST_F(ProductJob, ACartsPhotoBookIsProducedThroughTheRunner)
{
    // Trimming the clip needs a real video in its place.
    ASSERT_FALSE(KXTestVideo::make(QDir(media.path()), QStringLiteral("clip.mp4"), 5).isEmpty());
    KXCartFixture fixture;
    cartproject::registerArticles();
    ASSERT_NE(fixture.add(item.get(), 1001), nullptr);
    model->setArticleId(1001);
    KXAPMStatus status;
    status.setOrderSource(KXOrderSource(1, 1));
    KXOptimizer optimizer(status);
    QObject::connect(&optimizer, &KXOptimizer::pleasePrepareInMainThread, &optimizer,
                     [](KXOptimizeJob* job, KXErrorHistory* errors) {
                         job->preparationFinishedInMainThread(job->prepareInMainThread(errors));
                     },
                     Qt::DirectConnection);
    optimizer.collectOptimizeJobs(KXShippingGroupIdList{1});
    ASSERT_FALSE(optimizer.jobs().filter<KXOptimizeJobProduct>().isEmpty());

    EXPECT_TRUE(optimizer.run(&history)) << history.toString().toStdString();

    const QDir folder(preparation.path());
    const std::string written = folder.entryList(QDir::Files).join(' ').toStdString();
    EXPECT_FALSE(folder.entryList({QStringLiteral("I*.jpg")}, QDir::Files).isEmpty()) << written;
    EXPECT_FALSE(folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty()) << written;
    EXPECT_TRUE(folder.exists(QStringLiteral("data.vbk")));
    EXPECT_FALSE(folder.entryList({QStringLiteral("*.mp4")}, QDir::Files).isEmpty()) << written;
}
