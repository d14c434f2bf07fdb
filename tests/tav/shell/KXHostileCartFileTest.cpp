// Cart files that once crashed every start or held the window for minutes:
// each lies in the cart folder when the program starts. The start reads it
// beside the window, which answers throughout; the file is set aside with
// its bytes, the user hears why in German, the memory stays far below what
// the file would take, and the next start finds a clean cart.
#include "KXCartFileCheck.h"
#include "KXDirectoryConfig.h"
#include "KXFileHandler.h"
#include "KXHeartbeat.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Reads the peak resident memory of the process from Linux's proc file system and subtracts start,
// both in kB. For "VmHWM:   51200 kB" and a start of 50000 the result is 1200. Returns -1 if the
// file or the entry can't be read.
long cartPeakGrowthKB(long start)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() - start;
    }
    return -1;
}

// The resident memory at this moment, in kB, as the base for cartPeakGrowthKB. Returns -1 if it
// can't be read.
long cartResidentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Writing "5" makes Linux set the peak back to the current resident size. Otherwise the peak would
// still hold what earlier tests used, and the growth would not belong to the start under test.
void restartCartPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The count is only what the file declares; the positions themselves are written separately and
// nothing here compares the two.
QByteArray cartHead(int count)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<shopcart version=\"2.0\" programversion=\"" +
           KXVersionConfig::currentVersion().prettyPrinted().toUtf8() + "\" count=\"" + QByteArray::number(count) +
           "\">\n";
}

// The path goes into the attribute as it is, so callers must pass one without quotes, "<" or "&".
QByteArray position(int id, const QByteArray& path)
{
    return "  <foto path=\"" + path + "\" croptype=\"crop\" optimize=\"true\" count=\"1\" orderitemid=\"" +
           QByteArray::number(id) + "\" datetimeadded=\"2026-12-01T10:00:00\" bundledProjectId=\"\" articleid=\"5001\"/>\n";
}

// Writes the head, count pieces (made by the function) and the tail, a
// megabyte at a time.
void writeCart(const QByteArray& head, qint64 count, const std::function<QByteArray(qint64)>& piece,
               const QByteArray& tail)
{
    // The fixture's clean-up removes the cart folder's contents, so the path is made sure of
    // before writing.
    QDir().mkpath(KXDirectoryConfig::shopCartPath());
    QFile file(KXOrderSaver::cartFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head);
    QByteArray block;
    for (qint64 i = 0; i < count; ++i) {
        block += piece(i);
        // Collecting pieces up to a megabyte saves a write per piece and still keeps the largest
        // files out of memory. What is left after the loop is written below; with a count of 0 the
        // file is just head and tail.
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    file.write(tail);
}

// Every level is closed again, so the file is well formed and only its depth can be the reason to
// refuse it. At 200,000 levels it has about 2.6 MB.
void nested(int levels)
{
    writeCart(cartHead(1) + QByteArray("<foto>").repeated(levels), 1, [](qint64) { return QByteArray(); },
              QByteArray("</foto>").repeated(levels) + "</shopcart>");
}

// A position takes a little over 190 bytes, which makes a file of nearly 200 MB. It also has more
// positions than allowed, yet the expected verdict is TooLarge: the size is what gets reported.
void millionPositions()
{
    writeCart(cartHead(1000000), 1000000,
              [](qint64 i) { return position(int(i + 1), "/home/anna/Bilder/Urlaub/IMG_" + QByteArray::number(i) + ".jpg"); },
              "</shopcart>\n");
}

// Empty elements of 7 bytes keep the file small, so that the number of positions is the only bound
// it breaks, and by exactly one.
void onePositionTooMany()
{
    writeCart(cartHead(KXCartFileCheck::MAX_POSITIONS + 1), KXCartFileCheck::MAX_POSITIONS + 1,
              [](qint64) { return QByteArray("<foto/>"); }, "</shopcart>");
}

// The head leaves the path attribute open and the tail closes it. Between them lie 40 << 10 =
// 40,960 pieces of 1024 bytes, 40 MB in a single value.
void hugeAttribute()
{
    writeCart(cartHead(1) + "<foto articleid=\"5001\" count=\"1\" path=\"", 40 << 10,
              [](qint64) { return QByteArray(1024, 'a'); }, "\"/></shopcart>");
}

// Each entity refers ten times to the one before it. Expanded, l9 would be 10^9 copies of "lol",
// three billion characters from a file of very small size. The expected verdict names the document
// type itself, not the length of the text.
void entityBomb()
{
    QByteArray entities = "<!DOCTYPE shopcart [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        entities += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                    QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    entities += "]>\n";
    writeCart("<?xml version=\"1.0\"?>\n" + entities + "<shopcart version=\"2.0\" count=\"1\"><foto path=\"&l9;\" "
              "articleid=\"5001\"/>", 0, [](qint64) { return QByteArray(); }, "</shopcart>");
}

void garbage()
{
    // The fixed seed gives the same megabyte of bytes in each run, so a failure can be repeated.
    QRandomGenerator random(94);
    writeCart(QByteArray(), 1024, [&random](qint64) {
        QByteArray bytes(1024, '\0');
        random.generate(reinterpret_cast<quint32*>(bytes.data()), reinterpret_cast<quint32*>(bytes.data() + 1024));
        return bytes;
    }, QByteArray());
}

void truncated()
{
    QByteArray whole = cartHead(2000);
    for (int i = 0; i < 2000; ++i)
        whole += position(i + 1, "/home/anna/Bilder/IMG_" + QByteArray::number(i) + ".jpg");
    whole += "</shopcart>\n";
    // Half of a proper cart of 2000 positions: the beginning reads normally, but the closing tag
    // of the cart is gone.
    writeCart(whole.left(whole.size() / 2), 0, [](qint64) { return QByteArray(); }, QByteArray());
}

// The hash reads from the open file itself, so even the largest cart is compared without holding
// it in memory. A file that can't be opened gives an empty digest.
QByteArray cartFileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// The writer is a plain function pointer, so a lambda used in the table must not capture anything.
struct HostileCart
{
    const char* name;
    void (*write)();
    KXCartFileCheck::Verdict verdict;
};

// GoogleTest finds this function through the namespace of the type and prints the case by name
// instead of dumping the bytes of the struct.
void PrintTo(const HostileCart& c, std::ostream* os)
{
    *os << c.name;
}

const char* const UNREADABLE = "Die Warenkorbdatei konnte nicht gelesen werden, der Warenkorb ist leer.";

class CartFileAtStart : public ::testing::Test
{
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean()
    {
        // The singletons go before the folders, so no cart in memory outlives the files it belongs
        // to. Running this before and after each test keeps leftovers from either side out.
        KXPromptScript::reset();
        KXOrderSaver::deleteInstance();
        KXOrderGroup::deleteInstance();
        for (const QString& folder : {KXDirectoryConfig::shopCartPath(), KXDirectoryConfig::fotoOrderPath()})
            KXFileHandler::recursiveRemove(folder, false);
    }
    // A start of the program as far as the cart goes: nothing in memory
    // of the run before, then the cart file is read.
    static void start()
    {
        // Deleting both instances makes the next access create new ones, so the restore can rely
        // only on what is on disk.
        KXOrderSaver::deleteInstance();
        KXOrderGroup::deleteInstance();
        KXOrderSaver::instance()->restoreRecentOrder();
    }
    // The set-aside files of the cart folder.
    static QStringList setAside()
    {
        const QDir folder(KXDirectoryConfig::shopCartPath());
        QStringList files;
        for (const QString& name : folder.entryList({QStringLiteral("shopcart.vbk.unread-*")}, QDir::Files))
            files << folder.filePath(name);
        return files;
    }
};

class HostileCartFile : public CartFileAtStart, public ::testing::WithParamInterface<HostileCart>
{
};

TEST_P(HostileCartFile, IsSetAsideWithItsBytesTheUserHearsWhyAndTheNextStartIsClean)
{
    GetParam().write();
    // Taken before the start, because afterwards the file no longer lies under this name.
    const QByteArray before = cartFileDigest(KXOrderSaver::cartFile());
    // The order matters: first the peak is set back, then the base is read, and only then does the
    // start run. Writing and hashing the cart thus stay out of the measurement.
    restartCartPeakMemory();
    const long start = cartResidentKB();

    KXHeartbeat heartbeat;
    CartFileAtStart::start();
    // Read straight after the start, so that the checks below don't add to the gap.
    const qint64 longestGap = heartbeat.longestGapMs();
    const long grown = cartPeakGrowthKB(start);

    // The address sanitizer runs the GUI thread several times slower and
    // keeps freed memory in quarantine: its builds check the rest.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS) << GetParam().name;
    // The values are in kB, so the bound is 300 MB of growth.
    EXPECT_LT(grown, 300L * 1024) << GetParam().name << ": " << grown / 1024 << " MB";
#else
    Q_UNUSED(longestGap)
    Q_UNUSED(grown)
#endif
    EXPECT_TRUE(KXOrderGroup::instance()->isEmpty());
    const QList<KXPrompt> told = KXPromptScript::promptsNamed(QStringLiteral("CartFileUnreadable"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().text.contains(QString::fromUtf8(UNREADABLE))) << told.first().text.toStdString();
    EXPECT_TRUE(told.first().text.contains(KXCartFileCheck::describeForUser(GetParam().verdict)))
        << told.first().text.toStdString();
    const QStringList kept = setAside();
    ASSERT_EQ(kept.size(), 1);
    // The message has to name the very file that was kept, in the notation of the platform, so
    // that the user can find it.
    EXPECT_TRUE(told.first().text.contains(QDir::toNativeSeparators(kept.first())));
    EXPECT_EQ(cartFileDigest(kept.first()), before) << "set aside with its bytes";
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));

    // Drops the message of the first start; otherwise it would be counted against the second.
    KXPromptScript::reset();
    CartFileAtStart::start();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty()) << "the next start";
    EXPECT_TRUE(KXOrderGroup::instance()->isEmpty());
    // The same single name as before: the second start neither sets another file aside nor removes
    // the kept one.
    EXPECT_EQ(setAside(), kept);
}

// Each file is built to fail for one particular reason, and the message must carry the text for
// that verdict. Random bytes and a cut file break no bound and share the verdict NotWellFormed.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileCartFile,
    ::testing::Values(HostileCart{"NestedTwoHundredThousandLevels", [] { nested(200000); }, KXCartFileCheck::TooDeep},
                      HostileCart{"AMillionPositions", millionPositions, KXCartFileCheck::TooLarge},
                      HostileCart{"OnePositionBeyondTheBound", onePositionTooMany, KXCartFileCheck::TooManyPositions},
                      HostileCart{"OneAttributeOfFortyMegabytes", hugeAttribute, KXCartFileCheck::TextTooLong},
                      HostileCart{"EntityBomb", entityBomb, KXCartFileCheck::HasDocumentType},
                      HostileCart{"Garbage", garbage, KXCartFileCheck::NotWellFormed},
                      HostileCart{"CutInTheMiddle", truncated, KXCartFileCheck::NotWellFormed}),
    [](const ::testing::TestParamInfo<HostileCart>& info) { return std::string(info.param.name); });

// Presses "Abbrechen" of the cart's progress once it shows, as a user
// giving a long restore up.
void cancelTheRestoreWhenShown(QObject* context)
{
    // The restore is running while the dialog is up, so the button can only be pressed from its
    // event handling. A timer looks for the dialog every 20 ms; as a child of context it ends with
    // it.
    auto* looking = new QTimer(context);
    QObject::connect(looking, &QTimer::timeout, context, [looking] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog && dialog->windowTitle() == QLatin1String("Warenkorb wiederherstellen") && dialog->isVisible()) {
                // Stopped before the click, so that no further tick presses the button again if
                // the click lets events through.
                looking->stop();
                dialog->findChild<QPushButton*>()->click();
                return;
            }
        }
    });
    looking->start(20);
}

// A cart at the bounds, 50,000 prints of photos with long paths (none of
// them there), takes a while to restore: the user gives it up. Nothing
// enters the cart, the file is set aside unchanged, the message says so,
// and the next start is clean.
TEST_F(CartFileAtStart, ARestoreGivenUpSetsTheFileAsideAndSaysSo)
{
    // The long folder name brings a position to just over 1 KB and the file to more than 50 MB. It
    // still has to pass the file check, as the test expects the message of a failed restore, not
    // that of an unreadable file.
    const QByteArray folder = "/nicht/da/" + QByteArray(900, 'o') + "/";
    writeCart(cartHead(KXCartFileCheck::MAX_POSITIONS), KXCartFileCheck::MAX_POSITIONS,
              [&folder](qint64 i) { return position(int(i + 1), folder + QByteArray::number(i) + ".jpg"); },
              "</shopcart>\n");
    const QByteArray before = cartFileDigest(KXOrderSaver::cartFile());

    KXHeartbeat heartbeat;
    {
        // The block bounds the life of the timer: it is gone before the second start, even if the
        // dialog never appeared.
        QObject context;
        cancelTheRestoreWhenShown(&context);
        CartFileAtStart::start();
    }
    const qint64 longestGap = heartbeat.longestGapMs();
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS);
#else
    Q_UNUSED(longestGap)
#endif
    EXPECT_TRUE(KXOrderGroup::instance()->isEmpty());
    // Asks the same saver that start() created, so it must come before the next start replaces it.
    EXPECT_TRUE(KXOrderSaver::instance()->restoreFailed());
    const QList<KXPrompt> told = KXPromptScript::promptsNamed(QStringLiteral("RestoreCartFailed"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().text.contains(QStringLiteral("das Wiederherstellen wurde abgebrochen")))
        << told.first().text.toStdString();
    const QStringList kept = setAside();
    ASSERT_EQ(kept.size(), 1);
    // Giving up must not cost any data: the kept file still has all 50,000 positions, byte for
    // byte.
    EXPECT_EQ(cartFileDigest(kept.first()), before);

    KXPromptScript::reset();
    CartFileAtStart::start();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}
}
