/*
 * Checks how much memory the biggest picture in the cart needs and when a warning is due, and how
 * memory blocks are logged, drawn and fragmented. The cart tests write tiny PNG files whose
 * headers claim any size, put them into the global order group and count the warning prompts. The
 * log and the fragmentor are single instances whose totals and kept blocks outlive a test, so the
 * tests compare with values taken beforehand. Each log test deletes its own entries, because the
 * fragmentor test expects to find none but its own.
 */
#include "KXMemoryFragmentationChecker.h"
#include "KXMemoryFragmentor.h"
#include "KXMemoryUsageLog.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"
#include "KXPromptScript.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {
// An orderable item that prints photos.
class PhotoItem : public KXOrderableItem
{
public:
    explicit PhotoItem(const KXFotoList& fotos) : KXOrderableItem(QStringLiteral("photos")), myFotos(fotos) {}
    KXFotoList fotos() const override { return myFotos; }
    bool acceptArticle(const KXArticle&) const override { return true; }
    // Left empty: these tests read only the photos of the cart and build no order from it.
    void buildXTCI(QDomElement&, int, const KXArticle&, int, int, const KXOCRBillPosition&) const override {}
    void buildXTCIOrderPositionForOrderCalculation(QDomElement&, int, const KXArticle&, int, const KXAPMStatus&) override {}
    double qualityRatio(const KXArticle&) const override { return 1.0; }

private:
    KXFotoList myFotos;
};
}

class MemoryFragmentationCheck : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The cart was given plain pointers to the items, so it is emptied before they are
        // destroyed.
        KXOrderGroup::instance()->removeAll();
        myItems.clear();
        KXPromptScript::reset();
    }
    // A picture file whose header claims width x height pixels, padded to
    // fileSize bytes: the size is read from the header alone.
    KXFoto picture(const QString& name, quint32 width, quint32 height, int fileSize = 64)
    {
        const QString path = myDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray header;
        // QDataStream writes big-endian by default, which is the byte order PNG prescribes.
        QDataStream stream(&header, QIODevice::WriteOnly);
        // The length of the header chunk's data: width and height with 4 bytes each and five
        // single bytes. The chunk's name and checksum do not count.
        stream << quint32(13);
        stream.writeRawData("IHDR", 4);
        stream << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
        // A PNG checksum covers the chunk's name and data but not its length: skip 4 bytes, then
        // take 4 + 13 = 17.
        const QByteArray chunk = header.mid(4, 17);
        stream << quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size())));
        // The header is read up to the first data chunk.
        stream << quint32(0);
        stream.writeRawData("IDAT", 4);
        stream << quint32(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4));
        // Signature and header make 8 + 37 = 45 bytes. The default of 64 thus adds 19 zero bytes,
        // and a size from 1 to 45 adds none. Size 0 gives a file that is really empty, without
        // even the claimed dimensions.
        QByteArray content = QByteArray("\x89PNG\r\n\x1a\n", 8) + header;
        if (fileSize == 0)
            content.clear();
        else
            content.append(QByteArray(qMax(0, fileSize - content.size()), '\0'));
        file.write(content);
        return KXFoto(path);
    }
    void putIntoCart(const KXFotoList& fotos)
    {
        // The fixture owns the item. Held by unique_ptr, it keeps its address when the vector
        // grows, so the pointers already in the cart stay valid.
        myItems.push_back(std::make_unique<PhotoItem>(fotos));
        KXOrderGroup::instance()->addItem(myItems.back().get(), KXArticle(7926, QStringLiteral("Foto"), KXArticleClass(0x8000), 1), 1);
    }
    std::vector<std::unique_ptr<PhotoItem>> myItems;
    static int warnings()
    {
        // Counted by name, so that other prompts do not disturb the result.
        int count = 0;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            count += prompt.objectName == QStringLiteral("warnMemoryIsFragmented") ? 1 : 0;
        return count;
    }

    KXMemoryFragmentationChecker* checker = KXMemoryFragmentationChecker::instance();

private:
    QTemporaryDir myDir;
};

TEST_F(MemoryFragmentationCheck, EmptyCartOrEmptyFilesNeedNothingAndWarnNothing)
{
    EXPECT_EQ(checker->neededSizeForBiggestPictureInCart(), 0u);
    // Nothing is written to the file, so the 100 x 100 given here appears nowhere.
    putIntoCart({picture(QStringLiteral("empty.png"), 100, 100, 0)});
    EXPECT_EQ(checker->neededSizeForBiggestPictureInCart(), 0u);
    checker->checkFragmentationInCart();
    EXPECT_EQ(warnings(), 0);
}

TEST_F(MemoryFragmentationCheck, BiggestFileIsMeasuredAndTheFirstOfEqualSizesWins)
{
    // Biggest means bytes on disk, not pixels: this picture has by far the most pixels but only
    // 100 bytes, and loses to the two of 500. Of those the first counts, with 40 x 30 x 4 = 4800
    // bytes; the second would give 480000.
    putIntoCart({picture(QStringLiteral("small.png"), 3000, 3000, 100)});
    putIntoCart({picture(QStringLiteral("first.png"), 40, 30, 500), picture(QStringLiteral("second.png"), 400, 300, 500)});
    EXPECT_EQ(checker->neededSizeForBiggestPictureInCart(), 40u * 30u * 4u);
}

// The factors must be 64 bits wide: 60000 x 30000 = 1.8 billion still fits into an int, but four
// bytes for each pixel no longer do.
TEST_F(MemoryFragmentationCheck, PanoramaBeyondFourGigabytesIsMeasuredInFull)
{
    putIntoCart({picture(QStringLiteral("panorama.png"), 60000, 30000)});
    // 7.2 GB: cut to 32 bits this would look like a harmless 2.9 GB.
    EXPECT_EQ(checker->neededSizeForBiggestPictureInCart(), 60000ull * 30000ull * 4ull);
}

TEST_F(MemoryFragmentationCheck, PictureThatCannotBeAllocatedTwiceWarns)
{
    putIntoCart({picture(QStringLiteral("small.png"), 200, 100)});
    checker->checkFragmentationInCart();
    EXPECT_EQ(warnings(), 0);

    // Four terabytes: more than memory and swap, so refused unless the
    // system promises any amount of memory.
    QFile overcommit(QStringLiteral("/proc/sys/vm/overcommit_memory"));
    // Where this file cannot be opened, the test goes on. The small picture has been checked by
    // then in either case.
    if (overcommit.open(QIODevice::ReadOnly) && overcommit.readAll().trimmed() == "1")
        GTEST_SKIP() << "the system overcommits without limit";
    // The 1000 bytes make this the biggest file beside the small one of 64, so its claimed size is
    // the one that is tried.
    putIntoCart({picture(QStringLiteral("huge.png"), 1000000, 1000000, 1000)});
    checker->checkFragmentationInCart();
    EXPECT_EQ(warnings(), 1);
}

struct CriticalCase
{
    quint64 size;
    int count;
    bool critical;
};

class FragmentationIsCritical : public ::testing::TestWithParam<CriticalCase> {};

TEST_P(FragmentationIsCritical, OnlyWhenAnAllocationFails)
{
    EXPECT_EQ(KXMemoryFragmentationChecker::fragmentationIsCritical(GetParam().size, GetParam().count),
              GetParam().critical);
}

// 400 TB is more than the 128 TiB an ordinary x86-64 process can address, so it fails even on a
// system that overcommits. With a count of 0 nothing is allocated and nothing can fail. The last
// size, cut to 32 bits, would be a harmless 16 bytes.
INSTANTIATE_TEST_SUITE_P(Cases, FragmentationIsCritical,
                         ::testing::Values(CriticalCase{0, 2, false}, CriticalCase{80000, 2, false},
                                           CriticalCase{400000000000000ull, 2, true},
                                           CriticalCase{400000000000000ull, 0, false},
                                           // Beyond 4 GiB, and not wrapped to a small block.
                                           CriticalCase{(1ull << 62) + 16, 1, true}));

TEST(MemoryUsageLog, SameLowAddressBitsReplaceTheEntryButBothSizesCount)
{
    // Totals live as long as the process: each run of the test adds to them.
    KXMemoryUsageLog* log = KXMemoryUsageLog::instance();
    const qint64 buttonsBefore = log->total(255);
    const qint64 othersBefore = log->total(254);
    // Both addresses of id 255 end in the same 32 bits, 0x00001000. The second entry therefore
    // takes the place of the first, while the total grows by 2048 + 4096 = 6144.
    log->insert(255, 0x100001000UL, 2048, Qt::red);
    log->insert(255, 0x200001000UL, 4096, Qt::green);
    log->insert(254, 0x3000UL, 1024, Qt::blue);

    QList<KXMemoryUsageEntry> ofButtons;
    for (const KXMemoryUsageEntry& entry : log->entries())
        if (entry.id == 255)
            ofButtons << entry;
    // Must stop the test on failure, as first() on an empty list is undefined.
    ASSERT_EQ(ofButtons.size(), 1);
    EXPECT_EQ(ofButtons.first().address, 0x200001000ULL);
    EXPECT_EQ(log->total(255) - buttonsBefore, 6144);

    log->deleteWithId(255);
    log->deleteWithId(254);
    // Holds only if no earlier test has left entries behind. The totals checked next do not shrink
    // with the deletion.
    EXPECT_TRUE(log->entries().isEmpty());
    EXPECT_EQ(log->total(255) - buttonsBefore, 6144);
    EXPECT_EQ(log->total(254) - othersBefore, 1024);
}

TEST(MemoryUsageLog, TotalsPassTwoGigabytes)
{
    // The fragmentor alone records hundreds of 10 MiB blocks.
    KXMemoryUsageLog* log = KXMemoryUsageLog::instance();
    const qint64 before = log->total(9);
    // Two of these sum to 4294967294, which a signed 32-bit total would show as -2.
    log->insert(9, 0x1000UL, INT_MAX, Qt::red);
    log->insert(9, 0x2000UL, INT_MAX, Qt::red);
    log->deleteWithId(9);
    EXPECT_EQ(log->total(9) - before, 2 * qint64(INT_MAX));
}

TEST(MemoryUsageLog, BlockIsDrawnInTheBarOfItsAddress)
{
    KXMemoryUsageLog* log = KXMemoryUsageLog::instance();
    log->resize(400, 700);
    // Three whole steps plus 16 bytes: the block lies just behind the start of the bar with index
    // 3, counted from 0.
    log->insert(7, 922337203685477580UL * 3 + 16, 64, Qt::red);
    // Drawn while the entry still exists; grab renders the widget without showing it.
    const QImage image = log->grab().toImage();
    log->deleteWithId(7);

    // The bars are 33 rows apart, so bar 3 begins at row 99. Row 109 lies inside it and is red,
    // row 10 lies in the empty bar 0 and is grey, and row 128 is the white gap below bar 3.
    EXPECT_EQ(image.pixelColor(1, 33 * 3 + 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 10), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(1, 33 * 3 + 29), QColor(Qt::white));
}

TEST(MemoryFragmentor, KeepsOneByteOfEveryBlockAndRecordsIt)
{
    KXMemoryFragmentor* fragmentor = KXMemoryFragmentor::instance();
    KXMemoryUsageLog* log = KXMemoryUsageLog::instance();
    const qint64 before = log->total(666);
    // Blocks kept by earlier calls stay, so only the growth belongs to this call.
    const int keptBefore = fragmentor->keptBlockCount();
    fragmentor->doExplicitFragmentation(1000);

    const int blocks = fragmentor->keptBlockCount() - keptBefore;
    EXPECT_EQ(blocks, KXMemoryFragmentor::MAXIMUM_BLOCKS_PER_CALL);
    // Looks at the whole log: an entry left by another test would fail here.
    for (const KXMemoryUsageEntry& entry : log->entries()) {
        EXPECT_EQ(entry.id, 666);
        EXPECT_EQ(entry.size, 1);
        EXPECT_EQ(entry.colour, QColor(Qt::darkBlue));
    }
    // Each new block once at its full size, then every kept byte, earlier calls' too.
    EXPECT_EQ(log->total(666) - before, qint64(blocks) * 1001 + fragmentor->keptBlockCount());
    // Removes the entries only. If all kept blocks are new, the total has grown by 1001 + 1 = 1002
    // for each, and it stays so.
    log->deleteWithId(666);
}
