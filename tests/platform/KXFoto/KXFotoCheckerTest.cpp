#include "KXFotoChecker.h"
#include "KXFotoFiles.h"
#include "KXPromptScript.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FotoChecker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        KXRequest::setNonInteractive(true);
    }
    void TearDown() override { KXPromptScript::reset(); }

    KXFoto write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return KXFoto(path);
    }
    QString shown(const KXFoto& foto) const { return QDir::toNativeSeparators(foto.path()); }

    QTemporaryDir folder;
};

// A PNG head claiming 30000 x 30000 pixels: refused before anything is decoded.
QByteArray hugePngHead()
{
    QImage image(1, 1, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const char side[4] = {0, 0, 0x75, 0x30};
    bytes.replace(16, 4, side, 4);
    bytes.replace(20, 4, side, 4);
    // The head's checksum (CRC-32 of type and data) must still hold.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
        crc ^= uchar(bytes.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

}

// Photos added from a folder or a drop: what the loader draws is taken,
// damaged ones too; the rest is left out; all of them are named once in
// one message, the missing file not at all (there is nothing to name).
TEST_F(FotoChecker, TakesWhatIsDrawnAndNamesTheLeftOutAndTheDamagedOnce)
{
    const QByteArray jpeg = fotoFileContent(QStringLiteral("jpg"));
    const KXFoto sound = write(QStringLiteral("strand.jpg"), jpeg);
    const KXFoto cut = write(QStringLiteral("halb.jpg"), jpeg.left(jpeg.size() / 2));
    const KXFoto text = write(QStringLiteral("notiz.jpg"), "kein Foto\n");
    const KXFoto huge = write(QStringLiteral("riesig.png"), hugePngHead());
    const KXFoto missing(folder.filePath(QStringLiteral("fehlt.jpg")));

    const KXFotoList taken =
        KXFotoChecker::checkVariousThingsAbout({sound, cut, text, sound, huge, missing, text}, nullptr, nullptr);

    EXPECT_EQ(taken, (KXFotoList{sound, cut}));
    const QList<KXPrompt> prompts = KXPromptScript::promptsNamed(QStringLiteral("warnFotosNotAdded"));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("Fotos nicht hinzugefügt"));
    const QString message = prompts.first().text;
    EXPECT_EQ(message.count(shown(text)), 1);
    EXPECT_EQ(message.count(shown(cut)), 1);
    EXPECT_TRUE(message.contains(shown(huge) + QStringLiteral(" (zu groß: mehr als 120 Megapixel)")));
    EXPECT_LT(message.indexOf(shown(text)), message.indexOf(QStringLiteral("beschädigt")));
    EXPECT_GT(message.indexOf(shown(cut)), message.indexOf(QStringLiteral("beschädigt")));
    EXPECT_FALSE(message.contains(shown(sound)));
    EXPECT_FALSE(message.contains(shown(missing)));
}

TEST_F(FotoChecker, SoundPhotosAreTakenWithoutAWord)
{
    const KXFotoList fotos = makeFotoFiles(folder.path(), 3);
    EXPECT_EQ(KXFotoChecker::checkVariousThingsAbout(fotos, nullptr, nullptr), fotos);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

// A photo is probed once while its file stays as it was; a file written
// anew since (another size or time) is probed again, whatever it held.
TEST_F(FotoChecker, APhotoWrittenAnewSinceItsCheckIsCheckedAgain)
{
    const QByteArray jpeg = fotoFileContent(QStringLiteral("jpg"));
    const KXFoto foto = write(QStringLiteral("strand.jpg"), jpeg);
    EXPECT_TRUE(KXFotoChecker::isReadable(foto));
    write(QStringLiteral("strand.jpg"), "kein Foto\n");
    EXPECT_FALSE(KXFotoChecker::isReadable(foto));
    write(QStringLiteral("strand.jpg"), jpeg);
    EXPECT_TRUE(KXFotoChecker::isReadable(foto));
}

// Probes told to stop probe nothing more and name nothing more.
TEST_F(FotoChecker, StoppedProbesNameNothingMore)
{
    const KXFoto missing(folder.filePath(QStringLiteral("fehlt.jpg")));
    std::atomic<bool> stop{true};
    EXPECT_TRUE(KXFotoChecker::problemsOf({missing}, &stop).unreadable.isEmpty());
    stop = false;
    EXPECT_EQ(KXFotoChecker::problemsOf({missing}, &stop).unreadable, QStringList{shown(missing)});
}

// Photos the user waits for are probed while the window goes on drawing:
// its timers run meanwhile (a drop of hundreds of camera photos takes
// seconds), and the photos come back as before.
TEST_F(FotoChecker, TheWindowGoesOnDrawingWhilePhotosAreProbed)
{
    KXFotoList fotos;
    for (int i = 0; i < 4; ++i) {
        // Noise, which compresses badly: every probe reads a full file.
        QImage noise(1600, 1200, QImage::Format_RGB32);
        quint32 seed = 12345u + quint32(i);
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
        }
        const QString path = folder.filePath(QStringLiteral("rauschen%1.jpg").arg(i));
        ASSERT_TRUE(noise.save(path, "JPG", 95));
        fotos << KXFoto(path);
    }
    KXFotoChecker::forgetVerdicts();
    int ticks = 0;
    QTimer drawing;
    drawing.setInterval(0);
    QObject::connect(&drawing, &QTimer::timeout, [&ticks] { ++ticks; });
    drawing.start();

    EXPECT_EQ(KXFotoChecker::checkVariousThingsAbout(fotos, nullptr, nullptr), fotos);
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}
