/*
 * Proof printing is run here from the dialog to the finished sheet, and the result is read back
 * from the outside. A scripted answerer takes the place of the user and points the printer at a
 * PDF in a temporary folder, while the fixture collects the logger's print lines. The tests then
 * compare those lines and hand the PDF to poppler's command line tools for its page count, its
 * text or a small picture. The spot colour tests skip the PDF and compare two images rendered
 * before and after a colour layer is pushed. The answerer has to be set before print() is called,
 * because the dialog is answered inside that call.
 */
#include "KXArticleCatalogue.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPhotoBookFixture.h"
#include "KXPreviewPrinter.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXSpotColorPictureManager.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The output of a poppler tool on the PDF; empty when it cannot run.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that does not start, needs longer than 60 seconds or exits with an error gives the
    // same empty string, so callers see a missing installation as missing output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    for (const QString& line : popplerOutput(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        // The label is six characters long, so mid(6) leaves the padded number: "Pages:   2"
        // becomes "   2", is trimmed and gives 2.
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    // No document has -1 pages, so a missing PDF or a missing pdfinfo fails the comparison with an
    // expected count.
    return -1;
}
}

// A book of a cover and four double pages, printed through a scripted
// print dialog into a PDF file.
class ProofPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        KXArticleCatalogue::instance();
        book.reset(createPhotoBook(1001, 4));
        // The lambda writes into this fixture and has no context object that would end the
        // connection with it. The handle is kept so that TearDown can disconnect; otherwise a line
        // logged after this test would reach a destroyed list.
        connection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                      [this](const QString& line) {
                                          if (line.startsWith(QLatin1String("DLG:PRINT")))
                                              lines << line;
                                      });
    }
    void TearDown() override
    {
        QObject::disconnect(connection);
        KXPromptScript::reset();
    }
    // The dialog prints the range into the PDF file.
    void answerWithRange(int from, int to)
    {
        // The path is copied into the lambda, which runs later, inside print(), and so needs no
        // pointer to the fixture.
        const QString file = pdf();
        KXRequest::setAnswerer([file, from, to](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<QPrintDialog*>(prompt.dialog);
            // A prompt that is not a print dialog gives a null cast and is cancelled, so an
            // unexpected dialog cannot be accepted by accident.
            if (!dialog)
                return KXPromptAnswer::cancelled();
            QPrinter* printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            // QPrinter::PageRange has the value 2, which the setup line of the log shows as
            // PRINTRANGE:2.
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(from, to);
            return KXPromptAnswer::acceptedDialog();
        });
    }
    QString pdf() const { return folder.filePath(QStringLiteral("probe.pdf")); }

    // A fresh folder for each test means that a PDF found there was written by that test. The
    // cancel test relies on this when it checks that no file exists.
    QTemporaryDir folder;
    std::unique_ptr<KXModel> book;
    QStringList lines;
    QMetaObject::Connection connection;
};

TEST_F(ProofPrinter, ARangePrintsItsDoublePagesOnSheetsOfTheirOwn)
{
    // The range counts from 1 and includes the cover. Sheets 2 and 3 of the five scenes are
    // therefore the first two inner double pages, logged as "Seiten 1-2" and "Seiten 3-4".
    answerWithRange(2, 3);
    KXPreviewPrinter(nullptr).print(book->allScenes().first());

    EXPECT_EQ(pdfPages(pdf()), 2);
    // The size is asserted first because at() must not be called with an index past the end.
    ASSERT_EQ(lines.size(), 5) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("DLG:PRINT ACTION:show"));
    // The line is checked by its start and its end because the printer name between them depends
    // on the machine.
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("DLG:PRINT ACTION:setup PRINTRANGE:2 FROM:2 TO:3 SCENECOUNT:5 PRINTERNAME:")));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(" PRINTERFORMAT:PDF")));
    EXPECT_EQ(lines.at(2), QStringLiteral("DLG:PRINT ACTION:printpage NAME:Seiten 1-2"));
    EXPECT_EQ(lines.at(3), QStringLiteral("DLG:PRINT ACTION:printpage NAME:Seiten 3-4"));
    EXPECT_EQ(lines.at(4), QStringLiteral("DLG:PRINT ACTION:close"));
}

TEST_F(ProofPrinter, ACancelledDialogPrintsNothing)
{
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    KXPreviewPrinter(nullptr).print(book->allScenes().first());

    EXPECT_FALSE(QFileInfo::exists(pdf()));
    // A cancelled dialog still logs its close line, but no setup line and no printed page.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("DLG:PRINT ACTION:show"), QStringLiteral("DLG:PRINT ACTION:cancel"),
                                  QStringLiteral("DLG:PRINT ACTION:close")}));
}

struct ProofDocumentNameCase
{
    const char* file;
    const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the file name instead
// of the raw bytes of the struct.
void PrintTo(const ProofDocumentNameCase& c, std::ostream* os)
{
    *os << c.file;
}

class ProofDocumentName : public ::testing::TestWithParam<ProofDocumentNameCase>
{
};

TEST_P(ProofDocumentName, IsTheProjectFileWithoutFolderAndExtension)
{
    std::unique_ptr<KXModel> model(createPhotoBook(1001, 1));
    model->setFile(QString::fromUtf8(GetParam().file));
    EXPECT_EQ(KXPreviewPrinter(nullptr).guessDocumentName(model->allScenes().first()),
              QString::fromUtf8(GetParam().expected));
}

// The second case has a folder that itself ends in ".vbk" and must not confuse the name. The third
// shows that the extension is matched by case: ".VBK" stays part of the name.
INSTANTIATE_TEST_SUITE_P(Files, ProofDocumentName,
                         ::testing::Values(ProofDocumentNameCase{"/home/anna/Urlaub.vbk", "Urlaub"},
                                           ProofDocumentNameCase{"/home/anna/Projekte.vbk/Sommer.vbk", "Sommer"},
                                           ProofDocumentNameCase{"/home/anna/Urlaub.VBK", "Urlaub.VBK"}));

struct ProofTitleCase
{
    const char* name;
    // The file the project was saved as; empty for a new one.
    const char* file;
    // The title line the header shows; empty for none.
    const char* titleLine;
};

void PrintTo(const ProofTitleCase& c, std::ostream* os)
{
    *os << c.name;
}

// ProofPrinter is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ProofTitle : public ProofPrinter, public ::testing::WithParamInterface<ProofTitleCase>
{
};

// The header names the project as the user saved it, not the article a
// second time beside its own name.
TEST_P(ProofTitle, NamesTheProjectAsTheUserSavedIt)
{
    std::unique_ptr<KXModel> calendar(KXModelFactory::createFullModel(KXArticle::createFromArticleId(2001), false));
    // The last check of this test looks for this very title behind "Titel:", so it would prove
    // nothing if the article were called something else.
    ASSERT_EQ(calendar->title(), QStringLiteral("Wandkalender A3"));
    if (*GetParam().file)
        calendar->setFile(folder.filePath(QString::fromUtf8(GetParam().file)));
    answerWithRange(1, 1);
    KXPreviewPrinter(nullptr).print(calendar->allScenes().first());

    // The "-" makes pdftotext write to standard output, where popplerOutput picks the text up.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    // Finding the article name first proves that text was extracted. Without it, the checks for
    // absent text below would also pass on empty output.
    ASSERT_TRUE(text.contains(QStringLiteral("Wandkalender A3"))) << text.toStdString();
    const QString expected = QString::fromUtf8(GetParam().titleLine);
    if (expected.isEmpty())
        EXPECT_FALSE(text.contains(QStringLiteral("Titel:"))) << text.toStdString();
    else
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Titel: \u201EWandkalender A3"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProofTitle,
    ::testing::Values(ProofTitleCase{"Saved", "Familienkalender 2027.vbk", "Titel: \u201EFamilienkalender 2027\u201C"},
                      ProofTitleCase{"New", "", ""}),
    [](const ::testing::TestParamInfo<ProofTitleCase>& info) { return std::string(info.param.name); });

TEST_F(ProofPrinter, AnInvalidWatermarkPrintsTheTextInstead)
{
    // Resources with an unreadable watermark, only while the printer loads it.
    QDir(folder.path()).mkpath(QStringLiteral("resources/icons"));
    QFile broken(folder.filePath(QStringLiteral("resources/icons/watermark.svg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<svg this is not");
    broken.close();
    const QByteArray before = qgetenv("TAV_RESOURCE_DIR");
    // The variable is changed just around the constructor, so the broken file is met when the
    // printer loads its watermark, while the later rendering runs with the former resource folder
    // again.
    qputenv("TAV_RESOURCE_DIR", folder.filePath(QStringLiteral("resources")).toUtf8());
    KXPreviewPrinter printer(nullptr);
    // qgetenv gives an empty array both for an unset and for an empty variable; either way the
    // variable is unset again.
    if (before.isEmpty())
        qunsetenv("TAV_RESOURCE_DIR");
    else
        qputenv("TAV_RESOURCE_DIR", before);
    answerWithRange(2, 2);

    printer.print(book->allScenes().first());

    const QString prefix = folder.filePath(QStringLiteral("sheet"));
    // With -singlefile the tool adds ".png" to the prefix and no page number, so the picture's
    // name is known beforehand. A failed run is noticed by the null image below.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf(), prefix});
    const QImage sheet(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(sheet.isNull());
    // The grey text covers the middle of the white double page.
    int grey = 0;
    for (int y = sheet.height() / 3; y < 2 * sheet.height() / 3; ++y) {
        for (int x = sheet.width() / 4; x < 3 * sheet.width() / 4; ++x) {
            const QColor pixel = sheet.pixelColor(x, y);
            // White paper has red near 255 and black print near 0, so both fall outside 101 to
            // 229. Red and blue less than 10 apart rule out strongly coloured pixels.
            if (pixel.red() < 230 && pixel.red() > 100 && qAbs(pixel.red() - pixel.blue()) < 10)
                ++grey;
        }
    }
    EXPECT_GT(grey, 20);
}

// The spot colour is laid over the double page only where its pages may
// carry it: within their safety margins, and nowhere on a double page that
// allows none.
struct ProofSpotColorCase
{
    const char* name;
    bool allowed;
};

class ProofSpotColor : public ProofPrinter, public ::testing::WithParamInterface<ProofSpotColorCase>
{
};

TEST_P(ProofSpotColor, LiesOnlyWhereThePagesMayCarryIt)
{
    // Index 0 is the cover, so this is the first inner double page.
    KXScene* scene = book->allScenes().at(1);
    scene->setSpotColorAllowed(GetParam().allowed);
    for (KXPage* page : scene->pages())
        page->setSafetyMargins(QMarginsF(100, 100, 100, 100));
    book->setSpotColor(KXSpotColor(QStringLiteral("gold")));
    const QRectF rect = scene->sceneRect();
    // One pixel for ten units of the double page.
    const QSize size(int(rect.width() / 10), int(rect.height() / 10));
    KXPreviewPrinter printer(nullptr);
    // The plain image is taken before the colour layer is pushed and serves as the reference for
    // both points.
    const QImage plain = printer.productImage(scene, size);
    QPicture gold;
    {
        // The inner block ends the painter, which completes the recording, before the picture is
        // handed on.
        QPainter painter(&gold);
        painter.fillRect(rect, Qt::magenta);
    }
    KXSpotColorPictureManager::foreground().push(book->spotColor(), gold);
    const QImage refined = printer.productImage(scene, size);

    // A margin of 100 units is 10 pixels at this scale, so pixel 5,5 lies 50 units inside it. The
    // other point is the middle of the left page, far from its margins.
    const QPoint inTheMargin(5, 5);
    const QPoint onThePage(size.width() / 4, size.height() / 2);
    EXPECT_EQ(refined.pixel(inTheMargin), plain.pixel(inTheMargin));
    // Comparing the difference with the flag covers both cases: the pixel must change when the
    // colour is allowed and must stay the same when it is not.
    EXPECT_EQ(refined.pixel(onThePage) != plain.pixel(onThePage), GetParam().allowed);
    EXPECT_FALSE(scene->isPreparedForPdfRendering()) << "back to editor rendering";
}

INSTANTIATE_TEST_SUITE_P(DoublePages, ProofSpotColor,
                         ::testing::Values(ProofSpotColorCase{"AllowingSpotColour", true},
                                           ProofSpotColorCase{"AllowingNone", false}),
                         [](const ::testing::TestParamInfo<ProofSpotColorCase>& info) {
                             return std::string(info.param.name);
                         });
