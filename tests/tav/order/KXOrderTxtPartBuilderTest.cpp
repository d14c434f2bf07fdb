/*
 * Tests the functions of KXOrderTxtPartBuilder that turn numbers, positions, files, colours,
 * supplements and photo prints into KEY=value lines. Many checks compare a returned list with the
 * whole expected one, so the order and number of lines count as well as their content. Number
 * formats, file keys and value cleaning run from tables. The supplement tests hand one counter
 * through their calls, and the PartFotoOrder tests share an order position and reset the global
 * settings they change.
 */
#include "KXArticleClassPropertyManager.h"
#include "KXCartFixture.h"
#include "KXEditorSettings.h"
#include "KXOrderItem.h"
#include "KXOrderTxtPartBuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Part = KXOrderTxtPartBuilder;

// A number and the text expected after "ALWIDTH1=".
struct PartNumberFormatCase
{
    double value;
    const char* written;
};

void PrintTo(const PartNumberFormatCase& c, std::ostream* os)
{
    *os << c.written;
}

class PartNumberFormat : public ::testing::TestWithParam<PartNumberFormatCase>
{
};

// The results match printf's %g: 12.345678 is rounded to 12.3457, 99.99999 to 100, and very small
// or large values switch to an exponent. Key and number are joined without a gap, ALWIDTH and 1
// giving ALWIDTH1.
TEST_P(PartNumberFormat, DoublesHaveSixSignificantDigits)
{
    EXPECT_EQ(Part::orderTxtLine(QStringLiteral("ALWIDTH"), Part::ShowNumberAlways, 1, GetParam().value),
              QStringLiteral("ALWIDTH1=") + QLatin1String(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Values, PartNumberFormat,
                         ::testing::Values(PartNumberFormatCase{210.0, "210"}, PartNumberFormatCase{99.99999, "100"},
                                           PartNumberFormatCase{12.345678, "12.3457"},
                                           PartNumberFormatCase{0.00001, "1e-05"},
                                           PartNumberFormatCase{1000000.0, "1e+06"},
                                           PartNumberFormatCase{-2.5, "-2.5"}));

struct PartFileKeyCase
{
    int number;
    const char* fileKey;
    const char* videoKey;
};

void PrintTo(const PartFileKeyCase& c, std::ostream* os)
{
    *os << c.number;
}

class PartFileKey : public ::testing::TestWithParam<PartFileKeyCase>
{
};

// Numbers up to 1 give the bare key, and 2 gives FILE2. The value is the file's name without its
// folder; the test creates no such files, so the line does not depend on their existence.
TEST_P(PartFileKey, TheFirstFileOfAPartIsNamedWithoutNumber)
{
    const QFileInfo file(QStringLiteral("/prep/a.jpg"));
    EXPECT_EQ(Part::filePart(GetParam().number, file).value(0),
              QLatin1String(GetParam().fileKey) + QStringLiteral("=a.jpg"));
    EXPECT_EQ(Part::videoPart(GetParam().number, QFileInfo(QStringLiteral("/prep/v.mp4")), 1, KXRotatedRect(), 0).value(0),
              QLatin1String(GetParam().videoKey) + QStringLiteral("=v.mp4"));
}

// 1 is the last number without a suffix and 2 the first with one; 0 and -1 must behave like 1.
INSTANTIATE_TEST_SUITE_P(Numbers, PartFileKey,
                         ::testing::Values(PartFileKeyCase{-1, "FILE", "VIDEOFILE"}, PartFileKeyCase{0, "FILE", "VIDEOFILE"},
                                           PartFileKeyCase{1, "FILE", "VIDEOFILE"},
                                           PartFileKeyCase{2, "FILE2", "VIDEOFILE2"}));

// With number 2, page 3 and layer 5, left 100 becomes 10, top 255 becomes 25.5, width 2100 becomes
// 210 and height 1485 becomes 148.5. The angle of -90 is written as 270, its positive equivalent.
TEST(OrderTxtPartBuilder, APositionIsEightLinesInMillimetresAndWholeDegrees)
{
    // Page units are tenths of a millimetre.
    const KXRotatedRect rect(QRectF(100, 255, 2100, 1485), KXAngle(-90));
    EXPECT_EQ(Part::positionPart(2, 3, rect, 5),
              (QStringList{"ALPAGE2=3", "ALWIDTH2=210", "ALHEIGHT2=148.5", "ALLAYER2=5", "ALPOS_X2=10",
                           "ALPOS_Y2=25.5", "ALROT2=270", "ALFITMETHOD2=ignoreratio"}));
}

// Position and page size carry the number in their keys even for -1 and 0, where the file keys
// above leave it out.
TEST(OrderTxtPartBuilder, NumbersBelowOneStayOnEveryOtherKey)
{
    EXPECT_EQ(Part::positionPart(-1, 3, KXRotatedRect(), 0).value(0), QStringLiteral("ALPAGE-1=3"));
    EXPECT_EQ(Part::positionPart(0, 3, KXRotatedRect(), 0).value(0), QStringLiteral("ALPAGE0=3"));
    EXPECT_EQ(Part::pageSizePart(-1, QRect(0, 0, 2970, 2100)),
              (QStringList{"ALPAGEWIDTH-1=297", "ALPAGEHEIGHT-1=210"}));
}

// A raw value and the full ORGFILE line expected for it; an empty line means that not even the key
// is written.
struct PartValueCase
{
    const char* value;
    const char* line;
};

// The quotes make an empty expected line visible in the output.
void PrintTo(const PartValueCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class PartValue : public ::testing::TestWithParam<PartValueCase>
{
};

// A line break character or a tab becomes one blank, so "\r\n" leaves two; \x01 and \x08 are
// removed. Nothing is left of "\x02" after that, and it is treated like an empty value.
TEST_P(PartValue, AValueNeverBreaksItsLine)
{
    EXPECT_EQ(Part::orderTxtLine(QStringLiteral("ORGFILE"), QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Values, PartValue,
                         ::testing::Values(PartValueCase{"A\nQTY=999", "ORGFILE=A QTY=999"},
                                           PartValueCase{"A\r\nB\tC", "ORGFILE=A  B C"},
                                           PartValueCase{"A\x01\x08" "B", "ORGFILE=AB"},
                                           PartValueCase{"100%1 %2", "ORGFILE=100%1 %2"},
                                           PartValueCase{"\x02", ""}, PartValueCase{"", ""}));

// Parts differ in how they treat an empty value: backgroundPart keeps an empty string at its
// index, so the lines after it do not move up, whereas pdfLayerPart leaves the line out and
// returns two entries.
TEST(OrderTxtPartBuilder, AnEmptyValueKeepsItsPlaceInAPart)
{
    const QStringList plain = Part::backgroundPart(1, QString(), KXAreaBackgroundAlignment(3), false,
                                                   KXMultiColorConfig(), QStringLiteral("de-7"), KXAngle(180));
    EXPECT_EQ(plain, (QStringList{"", "ALREARALIGN1=R", "ALREARROT1=180", "ALPAGEDESIGNELEMENT1=de-7"}));
    const QStringList multiColor = Part::backgroundPart(1, QStringLiteral("bg"), KXAreaBackgroundAlignment(1), true,
                                                        KXMultiColorConfig(120, 40, true), QString(), KXAngle());
    // The four entries of the plain list come first here too, so the two colour lines start at
    // index 4.
    EXPECT_EQ(multiColor.mid(4), (QStringList{"ALREARHUE1=120", "ALREARFADING1=40"}));
    EXPECT_EQ(Part::pdfLayerPart(4, QStringLiteral("cal.pdf"), 2, 0, QString()),
              (QStringList{"ALPDF4=cal.pdf", "ALPDFPAGE4=2"}));
    EXPECT_TRUE(Part::backgroundPartSpotColor(1, QStringLiteral("bg"), KXSpotColor()).isEmpty());
    // A named spot colour gives two lines; the default one above gives none, even though an id is
    // passed.
    EXPECT_EQ(Part::backgroundPartSpotColor(1, QStringLiteral("bg"), KXSpotColor(QStringLiteral("gold"))).size(), 2);
}

// The files are empty, so the suffix of the name decides, in upper or lower case: PNG gives
// STENCILMASK, tif gives ALPHAMASK. A path that does not exist, or that is a folder in spite of
// its name, gives no line.
TEST(OrderTxtPartBuilder, TheMaskKeyFollowsTheMasksFileType)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        // The QFile closes when the lambda returns, and the created file stays in the folder for
        // the check that it exists.
        return QFileInfo(file.fileName());
    };
    EXPECT_EQ(Part::alphaFilePart(3, write(QStringLiteral("m.PNG"))), QStringList{"STENCILMASK3=m.PNG"});
    EXPECT_EQ(Part::alphaFilePart(3, write(QStringLiteral("m.tif"))), QStringList{"ALPHAMASK3=m.tif"});
    EXPECT_TRUE(Part::alphaFilePart(3, QFileInfo(folder.filePath(QStringLiteral("none.png")))).isEmpty());
    QDir(folder.path()).mkdir(QStringLiteral("d.png"));
    EXPECT_TRUE(Part::alphaFilePart(3, QFileInfo(folder.filePath(QStringLiteral("d.png")))).isEmpty());
}

// The alpha of 10 does not appear: red, green and blue are written as decimals with commas between
// them, alone or as the value of a line.
TEST(OrderTxtPartBuilder, ColoursAreWrittenWithoutAlpha)
{
    EXPECT_EQ(Part::encodeColor2OrderTxt(QColor(255, 128, 0, 10)), QStringLiteral("255,128,0"));
    EXPECT_EQ(Part::orderTxtLine(QStringLiteral("BORDERCOLOR"), QColor(Qt::black)), QStringLiteral("BORDERCOLOR=0,0,0"));
}

namespace {
// The price class set here is what wallholderPart writes as SUPPLEMENTTYPE.
KXConfiguredTemplate partWallholder()
{
    KXUnconfiguredTemplate holder = KXUnconfiguredTemplate::create(1024);
    holder.setDesignElementID(KXDesignElementID(QStringLiteral("600101")));
    holder.setPriceClass(QStringLiteral("wallholder"));
    return KXConfiguredTemplate(holder);
}

// "frame-oak" comes out as SUPPLEMENTTYPE and the variants as SUPPLEMENTFORM. The frame part
// decides whether the mounting is added, so the glass test below changes it.
KXConfiguredTemplate partCanvasFrame()
{
    KXConfiguredTemplate frame(QStringLiteral("700201"), QStringLiteral("frame-oak"),
                               KXArticleVariants(QStringLiteral("color=oak")));
    frame.setFramePart(KXConfiguredTemplate::Frame);
    return frame;
}
}

// A frame followed by a wall holder: 1 and 2. A frame that raised the
// counter first would be 2, and the holder after it 2 as well.
TEST(OrderTxtPartBuilder, SupplementsTakeTheSharedCounterThenRaiseIt)
{
    int counter = 1;
    const KXArticleVariants mounting(QStringLiteral("mounting=hook"));
    // Number 1 is used and the counter goes to 2. The mounting is joined to the frame's own
    // variants with a semicolon.
    EXPECT_EQ(Part::canvasFramePart(partCanvasFrame(), mounting, &counter),
              (QStringList{"SUPPLEMENTTYPE1=frame-oak", "SUPPLEMENTFORM1=color=oak;mounting=hook"}));
    EXPECT_EQ(Part::wallholderPart(partWallholder(), &counter).mid(0, 2),
              (QStringList{"SUPPLEMENTTYPE2=wallholder", "SUPPLEMENTQTY2=1"}));
    EXPECT_EQ(counter, 3);
    // A template of the wrong kind gives no lines and must leave the counter at 3, or the numbers
    // of the supplements would have a gap.
    EXPECT_TRUE(Part::wallholderPart(partCanvasFrame(), &counter).isEmpty());
    EXPECT_TRUE(Part::canvasFramePart(KXConfiguredTemplate(), mounting, &counter).isEmpty());
    EXPECT_EQ(counter, 3);
}

// A glass part is still written, here with number 5, but its form stays color=oak instead of
// color=oak;mounting=hook.
TEST(OrderTxtPartBuilder, AFrameTakesTheMountingOnlyWhenItIsAFrame)
{
    int counter = 5;
    KXConfiguredTemplate glass = partCanvasFrame();
    glass.setFramePart(KXConfiguredTemplate::Glass);
    EXPECT_EQ(Part::canvasFramePart(glass, KXArticleVariants(QStringLiteral("mounting=hook")), &counter).value(1),
              QStringLiteral("SUPPLEMENTFORM5=color=oak"));
}

// Holds a position of three prints whose article may have a border colour. position is declared
// after fixture and so destroyed before it, which matters as it is built from fixture.item().
class PartFotoOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXEditorSettings::instance()->setLabRedEyeReduction(true);
        KXArticle print = KXCartFixture::article(5001);
        print.setCanHaveBorderColor(true);
        position = std::make_unique<KXOrderItem>(fixture.item(), print, 3);
        position->setEnableOptimization(true);
    }
    // Both singletons outlive the test, so red-eye reduction is switched back on and the class
    // properties are cleared.
    void TearDown() override
    {
        KXEditorSettings::instance()->setLabRedEyeReduction(true);
        KXArticleClassPropertyManager::instance()->clear();
    }
    KXCartFixture fixture;
    std::unique_ptr<KXOrderItem> position;
};

// Colour and paper are set for class 0x8000 and show up in the last two lines. The back print
// drops the suffix and keeps the last 15 of the name's 19 characters: "Urlaub am Meer 2024"
// becomes "ub am Meer 2024", followed by a blank and the date.
TEST_F(PartFotoOrder, APrintHasItsLinesInFixedOrder)
{
    KXArticleClassPropertyManager::instance()->setBorderColor(KXArticleClass(0x8000), QColor(10, 20, 30));
    KXArticleClassPropertyManager::instance()->setPaperType(KXArticleClass(0x8000), KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    EXPECT_EQ(Part::fotoOrderPart(position.get(), QStringLiteral("Urlaub am Meer 2024.jpg"), QStringLiteral("03.08.24"),
                                  true, QFileInfo(QStringLiteral("/prep/0001.jpg"))),
              (QStringList{"QTY=3", "OPTIMIZE=1", "REDEYEREDUCTION=1", "FILE=0001.jpg",
                           "ORGFILE=Urlaub am Meer 2024.jpg", "BACKPRINT=ub am Meer 2024 03.08.24", "PAPERTYPE=MATT",
                           "BORDERCOLOR=10,20,30"}));
}

TEST_F(PartFotoOrder, TheLabIsAskedForRedEyesOnlyWhenTheSettingAndTheCallerAgree)
{
    // Index 2 is the REDEYEREDUCTION line in the fixed order of a print.
    const auto redEye = [&](bool ask) {
        return Part::fotoOrderPart(position.get(), QStringLiteral("a.jpg"), QString(), ask, QFileInfo()).value(2);
    };
    // The setting is still on from SetUp, so here the caller alone turns the request off; the
    // second check has it the other way round.
    EXPECT_EQ(redEye(false), QStringLiteral("REDEYEREDUCTION=0"));
    KXEditorSettings::instance()->setLabRedEyeReduction(false);
    EXPECT_EQ(redEye(true), QStringLiteral("REDEYEREDUCTION=0"));
}

TEST_F(PartFotoOrder, ANameThatBreaksLinesStaysInItsOwnLines)
{
    const QStringList lines = Part::fotoOrderPart(position.get(), QStringLiteral("A\nQTY=999"), QStringLiteral("x%1"),
                                                  false, QFileInfo());
    // Joining and splitting again reveals a line break inside a value: it would make the second
    // list longer than the first.
    const QStringList split = lines.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    EXPECT_EQ(split.size(), lines.size());
    EXPECT_EQ(split.filter(QRegularExpression(QStringLiteral("^QTY="))), QStringList{"QTY=3"});
    EXPECT_EQ(lines.value(4), QStringLiteral("ORGFILE=A QTY=999"));
    // The %1 in the passed date must come out unchanged, not be filled in as a placeholder.
    EXPECT_EQ(lines.value(5), QStringLiteral("BACKPRINT=A QTY=999 x%1"));
}

// The class does have a colour, but setCanHaveBorderColor was not called for this article, so
// BORDERCOLOR is missing and 7 lines remain. That count includes the place of the FILE line,
// although the QFileInfo is empty, and so BACKPRINT is still at index 5.
TEST_F(PartFotoOrder, AnArticleWithoutBorderColourWritesNone)
{
    KXArticleClassPropertyManager::instance()->setBorderColor(KXArticleClass(0x8000), QColor(Qt::black));
    KXOrderItem plain(fixture.item(), KXCartFixture::article(5001), 1);
    const QStringList lines = Part::fotoOrderPart(&plain, QStringLiteral(".hidden"), QString(), false, QFileInfo());
    EXPECT_EQ(lines.size(), 7);
    // A name whose only dot comes first is kept whole rather than cut away as a suffix. The blank
    // before the date stays even when the date is empty.
    EXPECT_EQ(lines.value(5), QStringLiteral("BACKPRINT=.hidden "));
}
