/*
 * Checks the job that prepares the video behind a QR code area: it puts the video into the order
 * folder under a name starting with V, cuts it into parts if an online order needs that, and
 * declares it in the XML parts and the order.txt lines. The fixture supplies a double page, places
 * areas on it and makes their jobs; prepare() comes first, since the later calls describe the file
 * it made. Jobs given the same KXOptimizeJobVideoInfo share one prepared file. The part and file
 * counters belong to the caller and pass from job to job.
 */
#include "KXAreaQRCode.h"
#include "KXCartFixture.h"
#include "KXCartProjectCatalogue.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobQRCodeArea.h"
#include "KXOptimizeJobVideoInfo.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace videojob {
// A photo book project with a double page for QR codes, an order folder
// and a folder of videos of its own.
class VideoJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cartproject::registerArticles();
        KXImageDiskHandling::instance()->useTempDir(preparation.path());
        model = std::make_shared<KXModel>();
        model->setArticleId(cartproject::BOOK);
        model->setQrCodeAllowed(true);
        KXScene* inner = model->addScene();
        page = inner->addPage(2);
        right = inner->addPage(4);
        parent = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(parent);
    }
    // Runs before the members are destroyed, so the folder is no longer in use when QTemporaryDir
    // deletes it.
    void TearDown() override { KXImageDiskHandling::instance()->resetTempDir(); }

    // A file of the size; its content does not matter unless it is trimmed.
    QString writeVideo(const QString& name, qint64 size)
    {
        const QString path = videos.filePath(name);
        // The QFile closes at the end of the function, which puts the buffered bytes on disk
        // before a job reads them.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(QByteArray(int(size), 'v')), size);
        return path;
    }
    // With no page given, the area lands on the left one. The decoration is edited as a copy, so
    // the frame bounds reach the area only through applyDecorationValue().
    KXAreaQRCode* placeVideo(const QString& path, const KXIntRange& bounds = KXIntRange(), KXPage* on = nullptr)
    {
        auto* area = (on ? on : page)->addArea<KXAreaQRCode>(KXAreaTypeQRCode);
        area->applyGeometry(QRectF(100, 100, 300, 300), 0);
        area->setVideo(KXFoto(path));
        KXAreaDecoration decoration = area->decoration();
        decoration.setFrameBounds(bounds);
        area->applyDecorationValue(decoration);
        return area;
    }
    // Makes the item at the first call, after the test has adjusted the model and placed its first
    // area, and reuses it for later jobs. The returned reference stays valid when the vector
    // grows, because the vector moves the pointers and not the jobs. The info may be null: the job
    // still has a videoInfo() to ask after prepare().
    KXOptimizeJobQRCodeArea& jobOf(KXAreaQRCode* area, const QSharedPointer<KXOptimizeJobVideoInfo>& info,
                                   int inputSource = 0)
    {
        if (!item)
            item = std::make_unique<KXItemPrintFun>(model);
        jobs.push_back(std::make_unique<KXOptimizeJobQRCodeArea>(KXAPMStatus(KXOrderSource(inputSource)), item.get(),
                                                                 area, KXProductionRenderingRule(), info));
        return *jobs.back();
    }
    // Reads the parent element, where the parts of successive buildXTCI() calls add up, and leaves
    // out parts of other types.
    QList<QDomElement> videoParts() const
    {
        QList<QDomElement> found;
        for (QDomElement part = parent.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part")))
            if (part.attribute(QStringLiteral("type")) == QLatin1String("video"))
                found.append(part);
        return found;
    }
    QStringList preparedFiles() const { return QDir(preparation.path()).entryList(QDir::Files); }

    KXCartFixture cart;
    QTemporaryDir preparation;
    QTemporaryDir videos;
    std::shared_ptr<KXModel> model;
    KXPage* page = nullptr;
    KXPage* right = nullptr;
    std::unique_ptr<KXItemPrintFun> item;
    // The jobs are built with a raw pointer to the item; declared after it, they are destroyed
    // first.
    std::vector<std::unique_ptr<KXOptimizeJobQRCodeArea>> jobs;
    QDomDocument document;
    QDomElement parent;
    KXErrorHistory history;
};

struct SplitCase
{
    const char* name;
    qint64 size;
    int inputSource;
    // Expected sizes in bytes; empty if the video stays in one piece.
    std::vector<qint64> parts;
};

class Splitting : public VideoJob, public ::testing::WithParamInterface<SplitCase>
{
};
}

using namespace videojob;

// Online orders take videos in parts of at most 5,000,000 bytes; a store
// order takes the whole file.
TEST_P(Splitting, CutsLargeVideosOfOnlineOrdersIntoParts)
{
    KXAreaQRCode* area = placeVideo(writeVideo(QStringLiteral("clip.MP4"), GetParam().size));
    KXOptimizeJobQRCodeArea& job = jobOf(area, {}, GetParam().inputSource);

    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    const QFileInfo prepared = job.videoInfo()->tempFileInfo();
    EXPECT_EQ(prepared.fileName(), QStringLiteral("V.mp4"));
    // A new QFileInfo asks the disk, as the one returned by the job may hold a cached size.
    EXPECT_EQ(QFileInfo(prepared.absoluteFilePath()).size(), GetParam().size);
    ASSERT_EQ(job.videoInfo()->countVideoSplits(), int(GetParam().parts.size()));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(videoParts().size(), 1);
    const QDomElement splits = videoParts().first().firstChildElement(QStringLiteral("splits"));
    EXPECT_EQ(splits.isNull(), GetParam().parts.empty());
    QDomElement split = splits.firstChildElement(QStringLiteral("split"));
    // Parts count from 0, and their suffix follows the complete file name: V.mp4-part0,
    // V.mp4-part1.
    for (size_t index = 0; index < GetParam().parts.size(); ++index, split = split.nextSiblingElement()) {
        const QFileInfo part(prepared.absoluteFilePath() + QStringLiteral("-part%1").arg(index));
        EXPECT_EQ(part.size(), GetParam().parts[index]);
        EXPECT_EQ(split.attribute(QStringLiteral("no")), QString::number(index));
        EXPECT_EQ(split.attribute(QStringLiteral("filename")), part.absoluteFilePath());
        EXPECT_EQ(split.attribute(QStringLiteral("filesize")), QString::number(GetParam().parts[index]));
    }
    // The whole file stays beside its parts: 5,000,001 bytes of an online order leave V.mp4 and
    // two parts, three files.
    EXPECT_EQ(preparedFiles().size(), 1 + GetParam().parts.size());
}

// The limit itself still passes whole; one byte more gives parts of 5,000,000 and 1. Input source
// 1 is the store order, which keeps the same size in one piece.
INSTANTIATE_TEST_SUITE_P(Video, Splitting,
                         ::testing::Values(SplitCase{"ExactlyTheLimit", 5000000, 0, {}},
                                           SplitCase{"OneByteMore", 5000001, 0, {5000000, 1}},
                                           SplitCase{"OneByteMoreForAStoreOrder", 5000001, 1, {}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

namespace videojob {
struct BoughtCase
{
    const char* name;
    bool qrCodesSold;
    int videoParts;
};

class BoughtVideos : public VideoJob, public ::testing::WithParamInterface<BoughtCase>
{
};
}

// Only a bought video is declared to the order server; order.txt lists it
// in every case.
TEST_P(BoughtVideos, DecideTheVideoPartButNotTheOrderTxtLines)
{
    // Replaces the value from SetUp() before jobOf() creates the item.
    model->setQrCodeAllowed(GetParam().qrCodesSold);
    KXOptimizeJobQRCodeArea& job = jobOf(placeVideo(writeVideo(QStringLiteral("clip.mov"), 1000)), {});
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(videoParts().size(), GetParam().videoParts);
    if (GetParam().videoParts) {
        // The text keeps the name of the source file, although the prepared one is called V.mov.
        EXPECT_EQ(videoParts().first().attribute(QStringLiteral("text")), QStringLiteral("clip.mov"));
        // Derived from the area's own z position: an area at 2 would be declared at 5 * 2 + 8000 =
        // 8010.
        EXPECT_EQ(videoParts().first().attribute(QStringLiteral("position_z")),
                  QString::number(5 * job.area()->zPosition() + 8000));
    }
    // The counter moves from 4 to 5 in both cases, as the order.txt line takes its number whether
    // or not the video was bought.
    int fileCounter = 4;
    const QStringList lines = job.toOrderTxt(&fileCounter, nullptr, nullptr);
    EXPECT_EQ(lines.filter(QStringLiteral("VIDEOFILE")).size(), 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("VIDEOFILE")).first().contains(QStringLiteral("V.mov")));
    EXPECT_EQ(fileCounter, 5);
}

INSTANTIATE_TEST_SUITE_P(Video, BoughtVideos,
                         ::testing::Values(BoughtCase{"Bought", true, 1}, BoughtCase{"NotBought", false, 0}),
                         [](const ::testing::TestParamInfo<BoughtCase>& info) { return std::string(info.param.name); });

TEST_F(VideoJob, AFailedTrimFailsAndLeavesNoFile)
{
    // A run of the letter v is no video, so trimming it to the frames 2 to 5 has to fail. The
    // other tests get by with such content because they set no frame bounds.
    KXOptimizeJobQRCodeArea& job = jobOf(placeVideo(writeVideo(QStringLiteral("broken.mp4"), 4096), {2, 5}), {});
    // Makes sure that the failure below comes from the trim and not from a plain copy.
    ASSERT_TRUE(job.mustTrim());

    EXPECT_FALSE(job.prepare(&history));

    EXPECT_TRUE(history.hasErrorsOfType(256));
    EXPECT_TRUE(preparedFiles().isEmpty()) << preparedFiles().join(' ').toStdString();
}

TEST_F(VideoJob, AreasSharingAVideoInfoShareOnePreparedFile)
{
    const QString path = writeVideo(QStringLiteral("clip.mp4"), 1000);
    // Both jobs get this one info, so the second prepare() has to succeed without adding a file.
    // The two parts then name the same file but take different ids from the running counter.
    const auto info = QSharedPointer<KXOptimizeJobVideoInfo>::create();
    KXOptimizeJobQRCodeArea& first = jobOf(placeVideo(path), info);
    KXOptimizeJobQRCodeArea& second = jobOf(placeVideo(path), info);

    ASSERT_TRUE(first.prepare(&history));
    ASSERT_TRUE(second.prepare(&history));

    EXPECT_EQ(preparedFiles().size(), 1);
    int orderPartId = 1;
    first.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    second.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = videoParts();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].attribute(QStringLiteral("filename")), written[1].attribute(QStringLiteral("filename")));
    EXPECT_NE(written[0].attribute(QStringLiteral("order_part_id")),
              written[1].attribute(QStringLiteral("order_part_id")));
}

TEST_F(VideoJob, AnAreaOverTheFoldIsDeclaredOnBothPagesWithConsecutiveNumbers)
{
    KXAreaQRCode* area = placeVideo(writeVideo(QStringLiteral("clip.mp4"), 1000), KXIntRange(), right);
    // On the right page the area reaches from x = -150 to 150, so its left half lies across the
    // fold on the left page. This yields two parts and two VIDEOALPAGE lines, and the file counter
    // goes from 1 to 3, one number per page.
    area->applyGeometry(QRectF(-150, 100, 300, 300), 0);
    KXOptimizeJobQRCodeArea& job = jobOf(area, {});
    ASSERT_TRUE(job.prepare(&history));

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = videoParts();
    ASSERT_EQ(written.size(), 2);
    EXPECT_NE(written[0].attribute(QStringLiteral("position_page")),
              written[1].attribute(QStringLiteral("position_page")));
    int fileCounter = 1;
    const QStringList lines = job.toOrderTxt(&fileCounter, nullptr, nullptr);
    EXPECT_EQ(lines.filter(QStringLiteral("VIDEOALPAGE")).size(), 2);
    EXPECT_EQ(fileCounter, 3);
}
