// Project files of a few megabytes (or of the most a project file may
// hold) that froze the window for minutes or took gigabytes: each is
// opened through the program's own path while a timer on the GUI thread
// beats; the window answers throughout, the user hears the German message,
// and the memory stays far below what the file once took.
#include "KXApplicationController.h"
#include "KXAreaGraphicsItem.h"
#include "KXAreaOsm.h"
#include "KXGraphicsPagesView.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTrackOutlineCache.h"
#include "KXCancelTheWait.h"
#include "KXHeartbeat.h"
#include "KXModelLoadController.h"
#include "KXModel.h"
#include "KXOpenedPhotosCheck.h"
#include "KXPhotoFunController.h"
#include "KXProjectFileCheck.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXTestMainWindow.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// The process's memory in kB from /proc/self/status ("VmHWM", "VmRSS").
long memoryKB(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// From now on VmHWM counts from the present size.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

const QByteArray PRODUCT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<product version=\"2\" articleid=\"1001\" title=\"Gross\"";
const QByteArray PHOTO_AREA = "<area type=\"2\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" angle=\"0\"><foto path=\"";

// Writes head, then count times the piece, then tail, a megabyte at a time.
QString writeRepeated(const QString& path, const QByteArray& head, qint64 count, const QByteArray& piece,
                      const QByteArray& tail)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head);
    const qint64 perBlock = qMax<qint64>(1, (1 << 20) / qMax(1, piece.size()));
    const QByteArray block = piece.repeated(int(perBlock));
    for (qint64 left = count; left > 0; left -= perBlock)
        file.write(left >= perBlock ? block : piece.repeated(int(left)));
    file.write(tail);
    return path;
}

QString attributesOnTheRoot(const QDir& folder, int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    return writeRepeated(folder.filePath(QStringLiteral("attribute.vbk")), PRODUCT + attributes, 0, QByteArray(),
                         "><scene><page type=\"8\"/></scene></product>");
}

QString photoPathOf(const QDir& folder, qint64 bytes)
{
    return writeRepeated(folder.filePath(QStringLiteral("pfad.vbk")),
                         PRODUCT + "><scene><page type=\"8\">" + PHOTO_AREA + "/fotos/", bytes, "a",
                         ".jpg\"/></area></page></scene></product>");
}

QString oneLongText(const QDir& folder, qint64 bytes)
{
    return writeRepeated(folder.filePath(QStringLiteral("text.vbk")),
                         PRODUCT + "><scene><page type=\"8\"><area type=\"32\" x=\"0\" y=\"0\" width=\"100\" "
                                   "height=\"100\" angle=\"0\"><text>",
                         bytes, "t", "</text></area></page></scene></product>");
}

// A book of 500 double pages with 200 photos each, none of them there.
QString missingPhotos(const QDir& folder)
{
    QByteArray doublePages;
    for (int s = 0; s < 500; ++s) {
        doublePages += "<scene><page type=\"8\">";
        for (int a = 0; a < 200; ++a)
            doublePages += PHOTO_AREA + "/fehlt/seite" + QByteArray::number(s) + "/foto" + QByteArray::number(a) +
                           ".jpg\"/></area>";
        doublePages += "</page></scene>";
    }
    return writeRepeated(folder.filePath(QStringLiteral("fehlend.vbk")), PRODUCT + ">", 1, doublePages,
                         "</product>");
}

QString refusedBecause(KXProjectFileCheck::Verdict verdict)
{
    return KXProjectFileCheck::describeFileForUser(verdict);
}

struct FreezeCase
{
    const char* name;
    QString (*write)(const QDir& folder);
    // The title of the message and a part of its text.
    const char* title;
    std::function<QString()> says;
    // Whether the product opens.
    bool opens;
};

void PrintTo(const FreezeCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnresponsiveFile : public ::testing::TestWithParam<FreezeCase>
{
protected:
    void SetUp() override
    {
        KXTestMainWindow::build();
        KXPromptScript::reset();
        // What the case before opened is given up outside the measurement.
        if (KXModel* before = KXPhotoFunController::instance()->model())
            before->setModified(false);
    }
    void TearDown() override
    {
        KXOpenedPhotosCheck::instance()->waitUntilDone();
        if (KXModel* left = KXPhotoFunController::instance()->model())
            left->setModified(false);
        KXPromptScript::reset();
    }
    // Until the opened product's photos are probed and the warning given,
    // the GUI thread running its loop.
    static void waitForThePhotoCheck()
    {
        KXOpenedPhotosCheck* check = KXOpenedPhotosCheck::instance();
        if (check->isRunning()) {
            QEventLoop waiting;
            QObject::connect(check, &KXOpenedPhotosCheck::done, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
};

TEST_P(UnresponsiveFile, TheWindowAnswersTheUserHearsWhyAndTheMemoryStaysLow)
{
    const FreezeCase& c = GetParam();
    const QString path = c.write(QDir(dir.path()));
    KXModel* before = KXPhotoFunController::instance()->model();
    resetPeakMemory();
    const long start = memoryKB("VmRSS");

    KXHeartbeat heartbeat;
    const bool opened = KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    waitForThePhotoCheck();
    const qint64 longestGap = heartbeat.longestGapMs();
    const long grown = memoryKB("VmHWM") - start;

    // The address sanitizer runs the GUI thread several times slower and
    // keeps freed memory in quarantine: its builds check the rest.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS) << c.name;
    EXPECT_LT(grown, 300L * 1024) << c.name << ": " << grown / 1024 << " MB";
#else
    Q_UNUSED(longestGap)
    Q_UNUSED(grown)
#endif
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(KXPhotoFunController::instance()->model() != before, c.opens);
    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    const KXPrompt message = KXRequest::recordedPrompts().last();
    EXPECT_EQ(message.title, QString::fromUtf8(c.title));
    EXPECT_TRUE(message.text.contains(c.says())) << message.text.left(1000).toStdString();
    // What a label shows at once.
    EXPECT_LT(message.text.size(), 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnresponsiveFile,
    ::testing::Values(
        FreezeCase{"HundredThousandAttributesOnOneElement",
                   [](const QDir& folder) { return attributesOnTheRoot(folder, 100000); }, "Projektdatei nicht lesbar",
                   [] { return refusedBecause(KXProjectFileCheck::TooManyAttributes); }, false},
        FreezeCase{"AMillionAttributesOnOneElement",
                   [](const QDir& folder) { return attributesOnTheRoot(folder, 1000000); }, "Projektdatei nicht lesbar",
                   [] { return refusedBecause(KXProjectFileCheck::TooManyAttributes); }, false},
        // Opens; the missing photo is named with the middle of its path left out.
        FreezeCase{"APhotoPathOfOneMegabyte", [](const QDir& folder) { return photoPathOf(folder, 1 << 20); },
                   "Fotos nicht gefunden", [] { return QStringLiteral("/fotos/aaa"); }, true},
        FreezeCase{"APhotoPathOfSixtyMegabytes", [](const QDir& folder) { return photoPathOf(folder, 60 << 20); },
                   "Projektdatei nicht lesbar", [] { return refusedBecause(KXProjectFileCheck::TextTooLong); }, false},
        FreezeCase{"OneTextOfNinetyFiveMegabytes", [](const QDir& folder) { return oneLongText(folder, 95 << 20); },
                   "Projektdatei nicht lesbar", [] { return refusedBecause(KXProjectFileCheck::TextTooLong); }, false},
        FreezeCase{"HundredThousandMissingPhotos", missingPhotos, "Fotos nicht gefunden",
                   [] { return QStringLiteral("… und 99990 weitere"); }, true}),
    [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

// The path of a megabyte is named by its start and its end.
TEST_F(UnresponsiveFile, ALongPhotoPathIsShownWithItsMiddleLeftOut)
{
    ASSERT_TRUE(KXApplicationController::instance()->loadProjectFromFile(
        QFileInfo(photoPathOf(QDir(dir.path()), 1 << 20)), KXModelLoadNormal));
    waitForThePhotoCheck();
    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    const QString text = KXRequest::recordedPrompts().last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("/fotos/aaaa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("aaaa…aaaa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("aaaa.jpg"))) << text.toStdString();
}

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// A project read for the cart or as a bundle's partner shows the same
// wait as an opening: the user gives it up, the reading ends without a
// product and says it was given up, and the file is as it was; read again
// without giving up, it gives its product.
TEST_F(UnresponsiveFile, AProjectReadForTheCartCanBeGivenUpAndTheFileStaysAsItWas)
{
    const QString path = missingPhotos(QDir(dir.path()));
    const QByteArray before = digestOf(path);
    KXModelLoadController* loader = KXModelLoadController::instance();
    QString title;
    bool cancelled = false;
    {
        QObject context;
        cancelTheWaitWhenShown(&context, &title);
        const std::unique_ptr<KXModel> givenUp(
            loader->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal, false, &cancelled));
        EXPECT_FALSE(givenUp);
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(title, QStringLiteral("Das Projekt wird gelesen …"));
    EXPECT_EQ(digestOf(path), before);

    const std::unique_ptr<KXModel> read(
        loader->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal, false, &cancelled));
    ASSERT_TRUE(read);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(read->scenes().size(), 500);
    EXPECT_EQ(digestOf(path), before);
}

// A book whose first double page holds a tile map of four tracks of
// 500,000 points each (a file of about 40 MB).
QString longTracks(const QDir& folder)
{
    KXModel book;
    book.setArticleId(1001);
    KXPage* page = book.addScene()->addPage(8);
    page->setSize(QSizeF(3000, 2000));
    auto* map = page->addArea<KXAreaOsm>(KXAreaTypeTileMap);
    map->setRect(QRectF(200, 200, 2400, 1600));
    map->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(51.05, 6.8), KXGeoPosition(50.85, 7.2)));
    KXGPXConfiguredTrackList tracks;
    for (int t = 0; t < 4; ++t) {
        QList<KXGeoPosition> points;
        for (int i = 0; i < 500000; ++i) {
            const double along = i / 500000.0;
            points << KXGeoPosition(50.88 + 0.04 * t + 0.02 * std::sin(along * 50) + (i % 7) * 1e-6,
                                    6.85 + 0.3 * along + (i % 5) * 1e-6);
        }
        tracks << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Tag %1").arg(t + 1), points));
    }
    map->setTrackSelection(KXGPXTrackSelection(tracks));
    const QString path = folder.filePath(QStringLiteral("spuren.vbk"));
    EXPECT_TRUE(KXModelSaver::save(book, path));
    return path;
}

// The double page is opened and shown while the window answers: its
// tracks are read beside the window, and the canvas draws the map at once
// (its tracks' outlines made aside) and then with every track.
TEST_F(UnresponsiveFile, ADoublePageOfLongTracksOpensAndIsDrawnWhileTheWindowAnswers)
{
    const QString path = longTracks(QDir(dir.path()));
    KXTrackOutlineCache::instance()->forget();
    // The program has its picture formats at hand long before a project
    // opens (the start page's pictures); a test program alone loads them
    // with the map's first tile.
    QImageReader::supportedImageFormats();

    KXHeartbeat heartbeat;
    ASSERT_TRUE(KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    KXModel* opened = KXPhotoFunController::instance()->model();
    ASSERT_TRUE(opened);
    const KXAreaAbstractList maps = opened->allVisibleAreas(KXAreaTypeTileMap);
    ASSERT_EQ(maps.size(), 1);
    auto* map = qobject_cast<KXAreaOsm*>(maps.first());
    const KXGPXConfiguredTrackList tracks = map->trackSelection().tracks();
    ASSERT_EQ(tracks.size(), 4);
    for (const KXGPXConfiguredTrack& track : tracks)
        EXPECT_EQ(track.track().points().size(), 500000);

    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    ASSERT_TRUE(canvas);
    ASSERT_EQ(KXPhotoFunController::instance()->currentScene(), map->page()->scene());
    auto* item = static_cast<KXAreaGraphicsItem*>(canvas->graphicsItem(map));
    ASSERT_TRUE(item);
    canvas->viewport()->grab();
    // The outlines come one by one; each asks for the map anew.
    QElapsedTimer waiting;
    waiting.start();
    while (item->showsPlaceholder() && waiting.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        canvas->viewport()->grab();
    }
    const qint64 longestGap = heartbeat.longestGapMs();
    EXPECT_FALSE(item->showsPlaceholder());
    // The address sanitizer runs the GUI thread several times slower: its
    // builds check the rest.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS);
#else
    Q_UNUSED(longestGap)
#endif
    // The tracks' red on the map.
    const QImage shot = canvas->viewport()->grab().toImage();
    const QRect frame = canvas->mapFromScene(item->mapToScene(item->boundingRect())).boundingRect() & shot.rect();
    int red = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            red += pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60;
        }
    }
    EXPECT_GT(red, 100);
}
}
