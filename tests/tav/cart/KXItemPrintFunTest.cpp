/*
 * Checks a cart item that stands for a whole photo book project. The item shares the model with
 * its other holders, adjusts the model's stored add-ons when it is constructed and has a preview
 * written into the cart folder. The tests therefore prepare the model first, construct the item
 * and then compare the add-ons, files, prices and order XML it yields. Some change the model
 * afterwards to show that the item reads it live.
 */
#include "KXCartProjectCatalogue.h"

#include "KXAPMStatus.h"
#include "KXAreaFoto.h"
#include "KXAreaQRCode.h"
#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace cartproject;

namespace {
class ProjectItem : public ::testing::Test
{
protected:
    // The articles have to be in the catalogue before the model is given the id of one of them.
    // The project starts with a single page, which the model owns and myPage merely points to.
    void SetUp() override
    {
        registerArticles();
        myModel = std::make_shared<KXModel>();
        myModel->setArticleId(BOOK);
        myModel->setQrCodeAllowed(true);
        myModel->setTitle(QStringLiteral("Urlaub"));
        myPage = myModel->addScene()->addPage(8);
    }

    KXAreaFoto* placePhoto(KXPage* page)
    {
        auto* photo = page->addArea<KXAreaFoto>(2);
        photo->setFoto(KXFoto(QStringLiteral("/fotos/strand.jpg")));
        return photo;
    }

    // A video is linked through a QR code area. Each call adds another area, so three calls give
    // three linked videos.
    void placeVideo(const QString& path)
    {
        myPage->addArea<KXAreaQRCode>(0x1000)->setVideo(KXFoto(path));
    }

    // The selection is made on a local copy fetched by id. supplementIsApplied() tells such an
    // article from the same id with nothing selected.
    KXArticle withVariants(int id, const QString& variants)
    {
        KXArticle chosen = article(id);
        chosen.setSelectedVariants(KXArticleVariants(variants));
        return chosen;
    }

    // Ids in the order the model keeps them, without their variants, so a comparison also catches
    // an add-on too many.
    QList<int> addOnIds() const
    {
        QList<int> ids;
        for (const KXArticle& addOn : myModel->addOns())
            ids << addOn.articleId();
        return ids;
    }

    std::shared_ptr<KXModel> myModel;
    KXPage* myPage = nullptr;
};

struct SupplementCase
{
    const char* name;
    int supplement;
    bool rewritesProjectFile;
};

// GoogleTest finds this by the argument's namespace and uses it in its messages; without it the
// case would be shown as raw bytes.
void PrintTo(const SupplementCase& c, std::ostream* os)
{
    *os << c.name;
}

class SupplementChange : public ProjectItem, public ::testing::WithParamInterface<SupplementCase>
{
};

struct SingleImageCase
{
    const char* name;
    int articleId;
    // One entry per page, so the length of the list is also the number of pages.
    QList<int> photosPerPage;
    bool allowsABK;
};

void PrintTo(const SingleImageCase& c, std::ostream* os)
{
    *os << c.name;
}

class AutomaticOptimisation : public ProjectItem, public ::testing::WithParamInterface<SingleImageCase>
{
};
}

TEST_F(ProjectItem, ConstructionDropsStoredSpotAndVideoSupplementsAndWritesAUniquePreview)
{
    // The model has neither a spot colour nor a linked video, so the constructor has to drop the
    // first two add-ons and keep the matt cover.
    myModel->addAddOnArticle(article(9101));
    myModel->addAddOnArticle(article(VIDEO));
    myModel->addAddOnArticle(article(MATT_COVER));

    KXItemPrintFun first(myModel);
    KXItemPrintFun second(myModel);

    EXPECT_EQ(addOnIds(), QList<int>({MATT_COVER}));
    // Accepts X.png as well as a numbered name such as X_2.png. Both items live at the same time
    // on the same model, so they may not share a file.
    const QRegularExpression previewName(QStringLiteral("^X(_\\d+)?\\.png$"));
    for (const KXItemPrintFun* item : {&first, &second}) {
        // Construction only requests the preview; it has to be finished before its size can be
        // read from disk.
        item->finishPreview();
        EXPECT_TRUE(previewName.match(item->iconFile().fileName()).hasMatch()) << item->iconFile().fileName().toStdString();
        EXPECT_EQ(item->iconFile().absolutePath(), QFileInfo(KXDirectoryConfig::shopCartPath()).absoluteFilePath());
        QImageReader reader(item->iconFile().absoluteFilePath());
        EXPECT_EQ(reader.size(), QSize(740, 493));
    }
    EXPECT_NE(first.iconFile().absoluteFilePath(), second.iconFile().absoluteFilePath());
}

TEST_F(ProjectItem, SpotColourOfTheProjectBringsItsFinishAndDropsTheMattCover)
{
    // Set before the item is built, because the constructor derives the finish from it. The finish
    // arrives with the same colour selected and takes the place of the matt cover.
    myModel->setSpotColor(KXSpotColor(QStringLiteral("gold")));
    myModel->addAddOnArticle(article(MATT_COVER));

    KXItemPrintFun item(myModel);

    EXPECT_EQ(addOnIds(), QList<int>({9101}));
    EXPECT_TRUE(item.supplementIsApplied(withVariants(9101, QStringLiteral("spotcolor=gold"))));
}

// The video runtime is filed anew with the article's defaults: a runtime
// chosen before is not carried over.
TEST_F(ProjectItem, VideoSupplementFollowsTheLinkedVideosWithTheArticlesDefaults)
{
    placeVideo(QStringLiteral("/videos/a.mp4"));
    myModel->addAddOnArticle(withVariants(VIDEO, QStringLiteral("laufzeit=60")));

    KXItemPrintFun item(myModel);

    // The same article id is asked for twice: with the runtime of 60 it is not applied, with
    // nothing selected it is. The check thus covers the variants and not just the id.
    EXPECT_FALSE(item.supplementIsApplied(withVariants(VIDEO, QStringLiteral("laufzeit=60"))));
    EXPECT_TRUE(item.supplementIsApplied(article(VIDEO)));
    EXPECT_TRUE(item.hasVideoAddOn(article(VIDEO)));
    EXPECT_FALSE(item.hasVideoAddOn(article(MAP)));
}

TEST_P(SupplementChange, RewritesTheProjectFileOnlyForTheWoodenStrip)
{
    QTemporaryDir folder;
    KXItemPrintFun item(myModel);
    // The save file lies in a fresh folder and does not exist yet, so its presence after
    // addSupplement() proves that the project was written.
    item.setSaveFile(QFileInfo(folder.filePath(QStringLiteral("part.vbk"))));
    const KXArticle supplement = article(GetParam().supplement);

    item.addSupplement(supplement, KXArticleVariants());
    EXPECT_EQ(QFile::exists(item.saveFile().absoluteFilePath()), GetParam().rewritesProjectFile);
    EXPECT_TRUE(item.supplementIsApplied(supplement));

    // Both files are deleted so that those left by adding the supplement cannot pass for output of
    // removing it. Where no project file was written, this removal simply does nothing.
    QFile::remove(item.saveFile().absoluteFilePath());
    QFile::remove(item.iconFile().absoluteFilePath());
    item.removeSupplement(supplement);
    EXPECT_EQ(QFile::exists(item.saveFile().absoluteFilePath()), GetParam().rewritesProjectFile);
    EXPECT_FALSE(item.supplementIsApplied(supplement));
    // The preview is expected back for each supplement, also for those that leave the project file
    // alone.
    item.finishPreview();
    EXPECT_TRUE(QFile::exists(item.iconFile().absoluteFilePath()));
}

INSTANTIATE_TEST_SUITE_P(Cart, SupplementChange,
                         ::testing::Values(SupplementCase{"WoodenStrip", WOODEN_STRIP, true},
                                           SupplementCase{"MattCover", MATT_COVER, false},
                                           SupplementCase{"FlyLeaf", FLY_LEAF_WHITE, false}),
                         [](const ::testing::TestParamInfo<SupplementCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectItem, AppliedSupplementsChargeVideosPerAreaAndLeaveOutUnaccountableChoices)
{
    placeVideo(QStringLiteral("/videos/a.mp4"));
    placeVideo(QStringLiteral("/videos/b.mp4"));
    placeVideo(QStringLiteral("/videos/c.mp4"));
    KXItemPrintFun item(myModel);
    item.addSupplement(article(MATT_COVER), KXArticleVariants());
    // A fly leaf whose variant says "none" is added like the others but has to be counted as 0 in
    // the statistic.
    item.addSupplement(article(FLY_LEAF_WHITE), KXArticleVariants(QStringLiteral("farbe=none")));

    const KXOrderStatistic applied = item.appliedSupplements();

    // The video add-on was never added by hand: the constructor files it for the linked videos,
    // and it is charged once per area, here 3 times.
    EXPECT_EQ(applied.countItems(article(VIDEO)), 3);
    EXPECT_EQ(applied.countItems(article(MATT_COVER)), 1);
    EXPECT_EQ(applied.countItems(article(FLY_LEAF_WHITE)), 0);
}

TEST_F(ProjectItem, SortedAddOnsAreAlwaysPagePackagesSupplementsMapsContent)
{
    KXItemPrintFun plain(myModel);
    const KXOrderStatisticList empty = plain.sortedAddOns();
    // Four entries come back even with nothing to report, so callers can rely on the index: 0 page
    // packages, 1 supplements, 2 maps, 3 content.
    ASSERT_EQ(empty.size(), 4);
    for (const KXOrderStatistic& statistic : empty)
        EXPECT_TRUE(statistic.isEmpty());

    myPage->setLayoutTemplate(KXConfiguredTemplate(QStringLiteral("l1"), QStringLiteral("ECC1")));
    // Together with the page from SetUp this makes 25 pages, enough for a page package to be due.
    for (int i = 0; i < 24; ++i)
        myModel->addScene()->addPage(8);
    plain.addSupplement(article(MATT_COVER), KXArticleVariants());
    const KXOrderStatisticList filled = plain.sortedAddOns();
    ASSERT_EQ(filled.size(), 4);
    EXPECT_EQ(filled.at(0).articles(), KXArticleList({article(PAGE_PACKAGE)}));
    EXPECT_EQ(filled.at(1).articles(), KXArticleList({article(MATT_COVER)}));
    EXPECT_TRUE(filled.at(2).isEmpty());
    // The template's price class ECC1, set on the page above, leads to the catalogue article of
    // the same price class.
    EXPECT_EQ(filled.at(3).articles(), KXArticleList({article(TEMPLATE_ECC1)}));
}

TEST_P(AutomaticOptimisation, IsOfferedForOneSinglePhotoOfAColourProduct)
{
    myModel->setArticleId(GetParam().articleId);
    // Starts at 1 because SetUp has already made the first page: {1, 1} adds one page, {0} none.
    for (int i = 1; i < GetParam().photosPerPage.size(); ++i)
        myModel->addScene()->addPage(8);
    // Fetched after the pages were added, so that the indexes match the list of photo counts.
    const KXPageList pages = myModel->pages();
    for (int i = 0; i < GetParam().photosPerPage.size(); ++i) {
        for (int n = 0; n < GetParam().photosPerPage.at(i); ++n)
            placePhoto(pages.at(i));
    }
    KXItemPrintFun item(myModel);
    EXPECT_EQ(item.allowABK(), GetParam().allowsABK);
}

INSTANTIATE_TEST_SUITE_P(
    Cart, AutomaticOptimisation,
    ::testing::Values(SingleImageCase{"OnePhotoOnOnePage", BOOK, {1}, true},
                      SingleImageCase{"NoPhoto", BOOK, {0}, false},
                      SingleImageCase{"TwoPhotosOnOnePage", BOOK, {2}, false},
                      SingleImageCase{"OnePhotoOnEachOfTwoPages", BOOK, {1, 1}, false},
                      SingleImageCase{"OnePhotoBesideAnEmptyPage", BOOK, {0, 1}, true},
                      SingleImageCase{"GreyProduct", GREY_BOOK, {1}, false}),
    [](const ::testing::TestParamInfo<SingleImageCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectItem, AcceptsOnlyItsOwnArticleInFullQuality)
{
    KXItemPrintFun item(myModel);
    EXPECT_TRUE(item.acceptArticle(article(BOOK)));
    EXPECT_FALSE(item.acceptArticle(article(GREY_BOOK)));
    EXPECT_EQ(item.preferredArticle(), article(BOOK));
    EXPECT_DOUBLE_EQ(item.qualityRatio(article(BOOK)), 1.0);
    // The ratio stays at 1.0 even for an article the item refuses, so acceptArticle() is the one
    // to ask whether an article fits.
    EXPECT_DOUBLE_EQ(item.qualityRatio(article(GREY_BOOK)), 1.0);
}

TEST_F(ProjectItem, KeepsTheProjectAliveAfterItsOtherHolderLetGo)
{
    auto item = std::make_unique<KXItemPrintFun>(myModel);
    std::weak_ptr<KXModel> watched = myModel;
    // Gives up the fixture's reference, which leaves the item as the holder that keeps the model
    // alive. Once the item goes too, the weak pointer has to expire, so nothing else may hold on
    // to the project.
    myModel.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(item->model(), watched.lock().get());
    item.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ProjectItem, ANewJobReplacesTheOldWhichStaysValidForItsHolder)
{
    KXItemPrintFun item(myModel);
    EXPECT_TRUE(item.optimizeJob().isNull());
    // The item remembers the latest job only. The first lives on through the pointer held here,
    // and its costs can still be computed.
    const KXOptimizeJobPtr first = item.createOptimizeJob(KXAPMStatus());
    const KXOptimizeJobPtr second = item.createOptimizeJob(KXAPMStatus());
    EXPECT_NE(first, second);
    EXPECT_EQ(item.optimizeJob(), second);
    // The old job still holds its whole tree of the same project.
    EXPECT_EQ(first->preparationCosts(true), second->preparationCosts(true));
}

TEST_F(ProjectItem, OrderPositionsWithoutAJobMakeOneAndCarryTheCutTitle)
{
    // 300 characters, to be cut to the 256 the title attribute may carry.
    myModel->setTitle(QString(300, QLatin1Char('a')));
    KXItemPrintFun item(myModel);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("order"));
    document.appendChild(root);

    // No job has been created before, so writing the position has to make one. Unlike the photo
    // item, the project appends its own orderposition element to the one passed in.
    item.buildXTCI(root, 2, article(BOOK), 1, -1, KXOCRBillPosition());

    const QDomElement position = root.firstChildElement(QStringLiteral("orderposition"));
    ASSERT_FALSE(position.isNull());
    EXPECT_EQ(position.attribute(QStringLiteral("title")).size(), 256);
    EXPECT_FALSE(item.optimizeJob().isNull());
    const KXOptimizeJobPtr job = item.optimizeJob();

    // The second way of writing adds another position to the same root but has to reuse the job
    // made above.
    item.buildXTCIOrderPositionForOrderCalculation(root, 2, article(BOOK), 1, KXAPMStatus());
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("orderposition")).size(), 2);
    EXPECT_EQ(item.optimizeJob(), job);
}

TEST_F(ProjectItem, ProjectCopyGoesToTheSaveFileAndAFailureIntoTheHistory)
{
    QTemporaryDir folder;
    KXItemPrintFun item(myModel);
    item.setSaveFile(QFileInfo(folder.filePath(QStringLiteral("part.vbk"))));
    KXErrorHistory history;

    EXPECT_TRUE(item.saveModel(&history));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("part.vbk"))));
    // Saving writes a copy: the model does not take over the path as its own file.
    EXPECT_TRUE(myModel->file().isEmpty());
    // The folder "fehlt" was never created, so the save fails, and the reason has to end up in the
    // history.
    EXPECT_FALSE(item.saveModel(&history, QFileInfo(folder.filePath(QStringLiteral("fehlt/part.vbk")))));
    EXPECT_FALSE(history.isEmpty());
}

TEST_F(ProjectItem, PartnerProjectIsTheModelsOwn)
{
    KXItemPrintFun item(myModel);
    KXModel slipcase;
    item.setBundledProjectIdentifier(KXProjectIdentifier(QStringLiteral("case-7")), &slipcase);
    // Set through the item, read from the model: the partner id is kept in one place, and the item
    // passes it on.
    EXPECT_EQ(myModel->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("case-7")));
    EXPECT_EQ(item.bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("case-7")));
    item.removeBundledProjectIdentifier();
    EXPECT_FALSE(item.bundledProjectIdentifier().isValid());

    // Changed on the model after the item was built; the item still has to recognise the new id.
    myModel->setProjectIdentifier(KXProjectIdentifier(QStringLiteral("book-7")));
    EXPECT_TRUE(item.containsProjectId(KXProjectIdentifier(QStringLiteral("book-7"))));
    EXPECT_FALSE(item.containsProjectId(KXProjectIdentifier(QStringLiteral("case-7"))));
}
