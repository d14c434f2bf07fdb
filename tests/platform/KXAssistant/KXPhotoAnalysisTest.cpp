/*
 * Checks how photos are turned into measures and prints, and how a cache keeps those results in
 * memory and in a store folder. Generated pictures are saved as JPEG files, since the analyser and
 * the cache work on paths. The store cases start one cache, change the photo or its record, then
 * start another on the same folder and count the analyses it makes. The last test holds workers at
 * a gate, so that a cancel arrives while photos are still under way.
 */
#include "KXFeaturePrint.h"
#include "KXPhotoAnalyser.h"
#include "KXPhotoAnalysisCache.h"
#include "KXPhotoAnalysisStore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>

// Pictures made here: scenes of coloured shapes on a sky, a second shot of
// a scene a little lighter and moved, a blurred copy, a dark copy, an
// upright picture. The library counts prints above 0.862 as near-duplicates
// and starts a new scene at a distance of 0.37 (a cosine below 0.63).
namespace {

const QSize LANDSCAPE(900, 600);

// The shift and the lightening touch only the shapes, never the number of random draws, so the
// same seed gives the same scene with its shapes moved or lightened.
QImage scene(unsigned seed, const QSize& size = LANDSCAPE, int shift = 0, int lighter = 0)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> any(0, 255);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(any(random), any(random), any(random)));
    sky.setColorAt(1, QColor(any(random), any(random), any(random)));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 14; ++i) {
        // A draw of 0 to 255 is scaled to the picture, so before the shift a shape starts inside
        // it: 255 * 900 / 256 gives 896. Shapes near the right or lower edge are cut off.
        const QRect shape(any(random) * size.width() / 256 + shift, any(random) * size.height() / 256,
                          size.width() / 5, size.height() / 4);
        painter.setBrush(QColor(any(random), any(random), any(random)).lighter(100 + lighter));
        painter.setPen(Qt::NoPen);
        (i % 2) ? painter.drawEllipse(shape) : painter.drawRect(shape);
    }
    return image;
}

QImage flat(Qt::GlobalColor colour)
{
    QImage image(LANDSCAPE, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Detail is lost by going through a twelfth of the size: 900 x 600 shrinks to 75 x 50 and is
// stretched back, so the blurred copy keeps the original's dimensions.
QImage blurred(const QImage& image)
{
    return image.scaled(image.size() / 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Black at an alpha of 225 leaves 30/255 of each channel, about 12 percent: a value of 200 drops
// to about 24.
QImage darkened(const QImage& image)
{
    QImage dark = image;
    QPainter painter(&dark);
    painter.fillRect(dark.rect(), QColor(0, 0, 0, 225));
    return dark;
}

class PhotoAnalysis : public ::testing::Test
{
protected:
    // Saving under a name already used replaces that file, which the cache test relies on to
    // change a photo behind the cache's back.
    QString save(const QImage& image, const QString& name)
    {
        const QString path = myFolder.filePath(name + QStringLiteral(".jpg"));
        image.save(path, "JPEG", 92);
        return path;
    }

    QTemporaryDir myFolder;
};

struct Pair
{
    const char* name;
    QImage first;
    QImage second;
    bool nearDuplicates;
};

class FeaturePrints : public ::testing::TestWithParam<Pair>
{
};

TEST_P(FeaturePrints, PutNearDuplicatesCloseAndOtherScenesFar)
{
    const double cosine = KXFeaturePrint::cosine(KXFeaturePrint::of(GetParam().first), KXFeaturePrint::of(GetParam().second));
    ASSERT_EQ(KXFeaturePrint::of(GetParam().first).size(), 160);
    // The two limits leave a gap: a cosine between 0.63 and 0.862 fails either kind of case.
    if (GetParam().nearDuplicates)
        EXPECT_GT(cosine, 0.862);
    else
        EXPECT_LT(cosine, 0.63);
}

// The second shot of the burst has its shapes 8 pixels to the right and 10 percent lighter. Two
// flat pictures count as near-duplicates even in different colours, while a flat one against
// shapes must lie far away.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FeaturePrints,
    ::testing::Values(Pair{"SecondShotOfABurst", scene(1), scene(1, LANDSCAPE, 8, 10), true},
                      Pair{"BlurredCopy", scene(2), blurred(scene(2)), true},
                      Pair{"DarkCopy", scene(3), darkened(scene(3)), true},
                      Pair{"OtherScene", scene(4), scene(5), false},
                      Pair{"AnotherScene", scene(6), scene(7), false},
                      Pair{"TwoFlatPictures", flat(Qt::gray), flat(Qt::blue), true},
                      Pair{"FlatAndShapes", flat(Qt::gray), scene(13), false}),
    [](const ::testing::TestParamInfo<Pair>& info) { return info.param.name; });

TEST_F(PhotoAnalysis, MeasuresSharpnessExposureAndTheShownShape)
{
    const KXPhotoAnalysis sharp = KXPhotoAnalyser::analyse(save(scene(8), QStringLiteral("sharp")));
    const KXPhotoAnalysis soft = KXPhotoAnalyser::analyse(save(blurred(scene(8)), QStringLiteral("soft")));
    const KXPhotoAnalysis dark = KXPhotoAnalyser::analyse(save(darkened(scene(8)), QStringLiteral("dark")));
    const KXPhotoAnalysis upright =
        KXPhotoAnalyser::analyse(save(scene(9, QSize(600, 900)), QStringLiteral("upright")));
    ASSERT_TRUE(sharp.analysed);
    EXPECT_GT(sharp.sharpness, soft.sharpness + 0.1);
    EXPECT_GT(sharp.aesthetics, soft.aesthetics);
    EXPECT_GT(sharp.exposure, dark.exposure + 0.1);
    EXPECT_EQ(sharp.width, 900);
    EXPECT_EQ(sharp.height, 600);
    EXPECT_TRUE(upright.isPortrait());
    // A missing file gives a result with analysed unset, so callers have to look at that flag
    // before using the measures.
    EXPECT_FALSE(KXPhotoAnalyser::analyse(myFolder.filePath(QStringLiteral("missing.jpg"))).analysed);
}

TEST_F(PhotoAnalysis, TheCacheAnswersAtOnceAndAnnouncesTheAnalysesDoneOnWorkers)
{
    KXPhotoAnalysisCache cache;
    QSignalSpy analysed(&cache, &KXPhotoAnalysisCache::analysed);
    const QStringList paths{save(scene(10), QStringLiteral("a")), save(scene(11, QSize(600, 900)), QStringLiteral("b"))};

    // With false the call does not wait: it returns one entry for each path, in their order,
    // whether analysed or not.
    const QVector<KXPhotoAnalysis> first = cache.analysesOf(paths, false);
    ASSERT_EQ(first.size(), 2);
    // Before the analysis, the size from the file's header.
    EXPECT_TRUE(first.at(1).isPortrait());
    // Waiting on the spy runs the event loop, so signals queued by workers can arrive. It ends at
    // the first signal or after ten seconds, and both photos must be known by then.
    ASSERT_TRUE(analysed.wait(10000));
    EXPECT_TRUE(cache.contains(paths.at(0)) && cache.contains(paths.at(1)));
    const QVector<KXPhotoAnalysis> known = cache.analysesOf(paths, false);
    EXPECT_TRUE(known.at(0).analysed && known.at(1).analysed);
    EXPECT_EQ(known.at(0).featurePrint, KXPhotoAnalyser::analyse(paths.at(0)).featurePrint);

    // A changed file is analysed again.
    QTest::qWait(1100);
    // The pause of 1.1 seconds puts this save in a later second than the first one, so the
    // modification time differs even where it is kept in whole seconds.
    save(scene(12), QStringLiteral("a"));
    EXPECT_FALSE(cache.contains(paths.at(0)));
    EXPECT_TRUE(cache.analysesOf(paths, true).at(0).analysed);
}

// ---- the store of analyses across starts

// What happens to a photo or its stored record between two starts.
struct StoreCase
{
    const char* name;
    std::function<void(const QString& photo, const QString& record, const QString& otherRecord)> change;
    // Whether the second start must run the analyser once for the photo, or take the stored record
    // without running it.
    bool analysedAgain;
};

// Edits a file in place. Reading leaves the position at the end, so the file is emptied and the
// position set back before writing; otherwise a record cut from 100 bytes to 50 would keep old
// bytes. A failed assertion leaves only this helper, not the test that called it.
void rewrite(const QString& path, const std::function<void(QByteArray&)>& edit)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    edit(bytes);
    file.resize(0);
    file.seek(0);
    file.write(bytes);
}

// Qt sets file times only through an open file, hence the open without any write.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

class StoredAnalyses : public PhotoAnalysis, public ::testing::WithParamInterface<StoreCase>
{
protected:
    // A cache as a start of the program makes it, counting its own analyses.
    std::unique_ptr<KXPhotoAnalysisCache> start()
    {
        // Caches from several calls share the store folder and the counter. The analyser captures
        // the fixture, so a cache must not outlive it.
        auto cache = std::make_unique<KXPhotoAnalysisCache>(myStore.path());
        cache->setAnalyser([this](const QString& path) {
            ++myAnalyses;
            return KXPhotoAnalyser::analyse(path);
        });
        return cache;
    }

    QTemporaryDir myStore;
    // Atomic because the analyser may run on worker threads.
    std::atomic<int> myAnalyses{0};
};

TEST_P(StoredAnalyses, ASecondStartAnalysesOnlyWhatChangedAndTrustsNoDamagedRecord)
{
    const QString photo = save(scene(20), QStringLiteral("photo"));
    const QString other = save(scene(21), QStringLiteral("other"));
    // The cache is a temporary and gone at the end of this statement, so what the next start knows
    // can come only from the store folder. Waiting for the results makes sure both photos were
    // analysed first.
    start()->analysesOf({photo, other}, true);
    ASSERT_EQ(myAnalyses, 2);
    const KXPhotoAnalysisStore store(myStore.path());
    ASSERT_TRUE(QFileInfo::exists(store.recordOf(photo)));

    GetParam().change(photo, store.recordOf(photo), store.recordOf(other));
    // Reset after the change, so that only the second start's analyses are counted.
    myAnalyses = 0;
    const KXPhotoAnalysis again = start()->analysesOf({photo}, true).value(0);

    EXPECT_EQ(myAnalyses, GetParam().analysedAgain ? 1 : 0);
    // Calls the analyser directly, which leaves the counter alone. Comparing with a fresh result
    // shows that a reused record is right and that a damaged or foreign one did not leak into the
    // answer; the id check catches the other photo's record.
    const KXPhotoAnalysis fresh = KXPhotoAnalyser::analyse(photo);
    EXPECT_TRUE(again.analysed);
    EXPECT_EQ(again.id, photo);
    EXPECT_EQ(again.featurePrint, fresh.featurePrint);
    EXPECT_EQ(again.width, fresh.width);
    EXPECT_DOUBLE_EQ(again.sharpness, fresh.sharpness);
    // What was analysed again is kept for the start after.
    myAnalyses = 0;
    // A third start must find a good record in every case, also where the second one had to
    // replace a bad one.
    start()->analysesOf({photo}, true);
    EXPECT_EQ(myAnalyses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredAnalyses,
    ::testing::Values(
        StoreCase{"Unchanged", [](const QString&, const QString&, const QString&) {}, false},
        StoreCase{"PhotoReplaced",
                  [](const QString& photo, const QString&, const QString&) {
                      scene(22).save(photo, "JPEG", 92);
                      // A minute ahead, the time differs from the recorded one even if both saves
                      // fall within the same second.
                      setModified(photo, QDateTime::currentDateTime().addSecs(60));
                  },
                  true},
        StoreCase{"PhotoReplacedInTheSameSecond",
                  [](const QString& photo, const QString&, const QString&) { scene(23).save(photo, "JPEG", 92); },
                  true},
        StoreCase{"OnlyTheModificationTimeChanged",
                  [](const QString& photo, const QString&, const QString&) {
                      // The picture is untouched, yet a different modification time alone is
                      // enough to have it analysed again.
                      setModified(photo, QDateTime::currentDateTime().addSecs(60));
                  },
                  true},
        StoreCase{"RecordCutShort",
                  [](const QString&, const QString& record, const QString&) {
                      rewrite(record, [](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); });
                  },
                  true},
        StoreCase{"RecordWithAChangedByte",
                  [](const QString&, const QString& record, const QString&) {
                      // Exclusive-or with a value other than zero always changes the byte, and the
                      // length stays the same, so the size cannot give the damage away.
                      rewrite(record, [](QByteArray& bytes) { bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a); });
                  },
                  true},
        StoreCase{"RecordOfAnotherPhoto",
                  [](const QString&, const QString& record, const QString& otherRecord) {
                      // QFile::copy does not overwrite an existing file, so the photo's own record
                      // has to go first.
                      QFile::remove(record);
                      QFile::copy(otherRecord, record);
                  },
                  true},
        StoreCase{"RecordOfAnOlderAnalysis",
                  [](const QString&, const QString& record, const QString&) {
                      // The same record, whole and checked, but written by the analysis before this one.
                      rewrite(record, [](QByteArray& bytes) {
                          // The last 20 bytes are the SHA-1 hash of everything before them; it is
                          // cut off here and made anew below.
                          QByteArray payload = bytes.left(bytes.size() - 20);
                          QDataStream in(payload);
                          quint32 magic = 0;
                          quint16 version = 0;
                          in >> magic >> version;
                          // Opened for reading and writing, the stream starts at the front and
                          // overwrites just the six bytes of magic and version; the rest of the
                          // payload stays.
                          QDataStream out(&payload, QIODevice::ReadWrite);
                          out << magic << quint16(version - 1);
                          // With a matching hash the record passes as undamaged, so only its
                          // version can make the store refuse it.
                          bytes = payload + QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
                      });
                  },
                  true},
        StoreCase{"RecordIsNoRecord",
                  [](const QString&, const QString& record, const QString&) {
                      rewrite(record, [](QByteArray& bytes) { bytes = "not an analysis"; });
                  },
                  true},
        StoreCase{"RecordEmpty",
                  [](const QString&, const QString& record, const QString&) {
                      rewrite(record, [](QByteArray& bytes) { bytes.clear(); });
                  },
                  true}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

// ---- cancelling

TEST_F(PhotoAnalysis, CancelEndsTheWaitLeavesTheRestUnstartedAndOnlyWholeRecords)
{
    QTemporaryDir storeFolder;
    KXPhotoAnalysisCache cache(storeFolder.path());
    const int workers = QThreadPool::globalInstance()->maxThreadCount();
    QStringList paths;
    // More photos than can be under way at once: with 8 workers there are 20, of which at most 9
    // may start, so at least 11 stay missing.
    for (int i = 0; i < workers + 12; ++i)
        paths << save(flat(i % 2 ? Qt::gray : Qt::blue), QStringLiteral("p%1").arg(i));
    // The first photo's analysis goes through; the others that start wait at the gate.
    std::atomic<int> started{0};
    std::atomic<bool> gated{true};
    QSemaphore gate;
    // The first call counts 1 and passes; later ones block while the gate is shut. The lambda
    // refers to locals of this test, so no analysis may still run when the test ends.
    cache.setAnalyser([&](const QString& path) {
        if (++started > 1 && gated)
            gate.acquire();
        return KXPhotoAnalyser::analyse(path);
    });
    bool cancelled = false;
    // With the cache as context the slot runs in the cache's thread, this test's own, so a plain
    // bool is enough. The flag lets only the first photo cancel; without it, photos finishing
    // later would cancel the final wait too.
    QObject::connect(&cache, &KXPhotoAnalysisCache::photoAnalysed, &cache, [&cache, &cancelled] {
        if (!cancelled)
            cache.cancel();
        cancelled = true;
    });

    // Returns false because of the cancel, while other workers may still be blocked at the gate.
    EXPECT_FALSE(cache.waitFor(paths));

    // Cleared before the release, so analyses starting later do not stop. One permit for each path
    // is enough even for workers that saw the gate shut just before; the final wait runs through
    // freely.
    gated = false;
    gate.release(paths.size());
    // Lets the released analyses finish, so that the counts below no longer move.
    cache.waitForPending();
    // The photos under way when the cancel came: one on each worker, and the first worker's next.
    EXPECT_LE(started, workers + 1);
    EXPECT_GT(cache.countMissing(paths), 0);
    // Every record left behind is whole: it reads back, and only the analysed photos have one.
    const KXPhotoAnalysisStore store(storeFolder.path());
    for (const QString& path : qAsConst(paths)) {
        KXPhotoAnalysis kept;
        EXPECT_EQ(store.recall(path, &kept), cache.contains(path)) << qPrintable(path);
    }
    // Counts the files themselves, so a partial or temporary file left in the folder would show as
    // one too many.
    EXPECT_EQ(QDir(storeFolder.path()).entryList(QDir::Files).size(), paths.size() - cache.countMissing(paths));

    // The cancel holds for requests that do not wait ...
    const int left = cache.countMissing(paths);
    // Asking without waiting must not start the remaining photos: the number missing stays as it
    // was.
    cache.analysesOf(paths, false);
    cache.waitForPending();
    EXPECT_EQ(cache.countMissing(paths), left);
    // ... and the cache stays usable: a new wait analyses the rest.
    EXPECT_TRUE(cache.waitFor(paths));
    EXPECT_EQ(cache.countMissing(paths), 0);
}

} // namespace
