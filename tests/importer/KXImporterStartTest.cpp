/*
 * Takes the importer from its command line to the end of an import and also checks its help text
 * and folder dialog. The start tests queue a zero timer before they run the initializer; inside
 * the event loop the timer's lambda reads the first screen into a local struct and closes the
 * window, so that run() returns and the checks can follow. A log reader set up before the run
 * gives the lines written since. The tracking test drives the controller and window directly,
 * waits for the copy, and captures the one line that accepting writes. Working folder, message
 * handler, settings and translator are process-wide state, which the tests put back or reset.
 */
#include "KXApplication.h"
#include "KXExifPhotos.h"
#include "KXCommandLineParserImporter.h"
#include "KXGeneralSettings.h"
#include "KXImportMapping.h"
#include "KXImporterController.h"
#include "KXImporterFactory.h"
#include "KXImporterInitializer.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenSelectTarget.h"
#include "KXImporterSettings.h"
#include "KXInitializer.h"
#include "KXImporterSourceComboBox.h"
#include "KXLogger.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The log written from now on.
class KXLogTail
{
public:
    // Notes the present size of the log as the starting mark, so construct it before the run it is
    // to observe. A log that does not exist yet has size 0, and then all of it counts.
    KXLogTail() : myPath(KXGeneralSettings::instance()->logFile().absoluteFilePath()), myStart(QFileInfo(myPath).size()) {}
    // Reads the file afresh on each call, so later calls see lines added meanwhile. Empty lines
    // are dropped, so an index counts the non-empty lines after the mark. A log that cannot be
    // opened gives an empty list, and both searches then return -1.
    QStringList lines() const
    {
        QFile file(myPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The mark is a byte offset, so the seek has to come before the text is decoded.
        file.seek(myStart);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int indexOf(const QString& text, int from = 0) const
    {
        const QStringList all = lines();
        for (int i = from; i < all.size(); ++i) {
            if (all.at(i).contains(text))
                return i;
        }
        return -1;
    }
    int lastIndexOf(const QString& text) const
    {
        const QStringList all = lines();
        for (int i = all.size() - 1; i >= 0; --i) {
            if (all.at(i).contains(text))
                return i;
        }
        return -1;
    }

private:
    QString myPath;
    qint64 myStart;
};

// One command line and what the first screen should show for it. An empty expectedSource means
// that no folder may be selected.
struct StartCase
{
    const char* name;
    QStringList options;
    // Relative to the working folder, which the case makes a temporary one.
    QString expectedSource;
    // Empty leaves the target unchecked, as in the NoArguments case.
    QString expectedTarget;
};

// Moves the process into a temporary folder, so that relative options resolve there. One plain
// TEST_F uses this fixture too; such a test has no parameter and must not call GetParam().
class KXImporterStartTest : public ::testing::TestWithParam<StartCase>
{
protected:
    QTemporaryDir work;
    // Initialised at construction, before SetUp() changes the folder.
    QString previousFolder = QDir::currentPath();

    void SetUp() override
    {
        // Just the source folder is created. "rel" stays absent, so the test can show that
        // start-up does not make the target.
        QDir().mkpath(work.filePath(QStringLiteral("photos")));
        QDir::setCurrent(work.path());
    }
    void TearDown() override
    {
        // Has to happen before the members are destroyed, because the destructor of work deletes
        // the folder the process is standing in.
        QDir::setCurrent(previousFolder);
        // Null puts Qt's default handler back, so one installed during the run does not reach into
        // the next test.
        qInstallMessageHandler(nullptr);
    }
};

// What the first step was told by the time the window shows.
struct SeenAtShow
{
    // Stays false if the timer finds no main window, which makes the test fail instead of
    // comparing defaults unnoticed.
    bool windowVisible = false;
    QString source;
    int sourceItems = 0;
    QString sourceText;
    QString target;
};

TEST_P(KXImporterStartTest, CommandLineReachesTheFirstStepAndTheWindowCloseEndsTheRun)
{
    const StartCase& testCase = GetParam();
    const KXLogTail log;
    SeenAtShow seen;
    // A zero timer needs a running event loop, so it is queued here and fires within run() below.
    // The captured reference stays valid because seen outlives that call.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<KXImporterMainWindow*>(widget);
            if (!window)
                continue;
            seen.windowVisible = window->isVisible();
            // value(0) gives null for an empty list and qobject_cast passes null through, so a
            // missing first screen leaves the defaults instead of crashing.
            auto* first = qobject_cast<KXImporterScreenSelectTarget*>(window->screens().value(0));
            if (first) {
                seen.source = first->fotoSourceNode().url().toLocalFile();
                seen.sourceItems = first->sourceComboBox()->count();
                seen.sourceText = first->sourceComboBox()->currentText();
                seen.target = first->targetDirectory().absolutePath();
            }
            // Ends the event loop. Without it run() would go on waiting and the test would hang.
            window->close();
        }
    });

    // The first entry stands where argv[0] would, so the case's options start at index 1.
    KXImporterInitializer initializer(QStringList{QStringLiteral("kopilo")} + testCase.options);
    EXPECT_EQ(initializer.run(), 0);

    EXPECT_TRUE(seen.windowVisible);
    // A relative option must arrive as an absolute path: "photos" becomes the photos folder inside
    // work. For "/nonexistent" the source must stay empty.
    EXPECT_EQ(seen.source, testCase.expectedSource.isEmpty() ? QString() : work.filePath(testCase.expectedSource));
    // The box names the folder whose photos the screen shows.
    if (testCase.expectedSource.isEmpty()) {
        // The single entry is the prompt to choose a folder. A given source adds a second entry,
        // which must then be the current one.
        EXPECT_EQ(seen.sourceItems, 1);
        EXPECT_EQ(seen.sourceText, QStringLiteral("Quellordner auswählen..."));
    } else {
        EXPECT_EQ(seen.sourceItems, 2);
        EXPECT_EQ(seen.sourceText, QDir::toNativeSeparators(work.filePath(testCase.expectedSource)));
    }
    if (!testCase.expectedTarget.isEmpty()) {
        EXPECT_EQ(seen.target, work.filePath(testCase.expectedTarget));
    }
    const int started = log.indexOf(QStringLiteral("START KOPILO"));
    EXPECT_GE(started, 0);
    EXPECT_TRUE(KXGeneralSettings::instance()->verbose());
    // Nothing is created at start-up.
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("rel"))));
}

// MissingSource shows that a refused source does not discard the target given with it, and
// "rel/deeper" that a target may lie two levels below what exists. The last argument turns each
// name into the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, KXImporterStartTest,
    ::testing::Values(StartCase{"NoArguments", {}, QString(), QString()},
                      StartCase{"RelativeSourceAndTarget",
                                {QStringLiteral("--start"), QStringLiteral("photos"), QStringLiteral("--targetDir"),
                                 QStringLiteral("rel")},
                                QStringLiteral("photos"), QStringLiteral("rel")},
                      StartCase{"ShortOptions",
                                {QStringLiteral("-s"), QStringLiteral("photos"), QStringLiteral("-t"),
                                 QStringLiteral("rel/deeper")},
                                QStringLiteral("photos"), QStringLiteral("rel/deeper")},
                      StartCase{"MissingSource",
                                {QStringLiteral("-s"), QStringLiteral("/nonexistent"), QStringLiteral("-t"),
                                 QStringLiteral("rel")},
                                QString(), QStringLiteral("rel")}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(KXImporterStartTest, MissingSourceIsLoggedAfterTheStartLineOnceTheWindowIsBuilt)
{
    const KXLogTail log;
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<KXImporterMainWindow*>(widget))
                widget->close();
        }
    });

    KXImporterInitializer initializer({QStringLiteral("kopilo"), QStringLiteral("-s"), QStringLiteral("/nonexistent")});
    initializer.run();

    const int started = log.indexOf(QStringLiteral("START KOPILO"));
    // Asserted because a start of -1 would let a warning at index 0 pass the comparison below.
    ASSERT_GE(started, 0);
    // The controller evaluates the command line again once the window is
    // built, so its warning follows the start line.
    const int missing = log.lastIndexOf(QStringLiteral("source folder \"/nonexistent\" does not exists."));
    // The last warning is compared, so one logged before the start line does not disturb the
    // check. If there is no warning at all, -1 fails it.
    EXPECT_GT(missing, started);
}

class KXImporterTrackingLineTest : public ::testing::Test
{
protected:
    QTemporaryDir root;

    void SetUp() override
    {
        // Drops the singleton and then clears the store, so neither values in memory nor saved
        // ones from an earlier test reach this one.
        KXImporterSettings::deleteInstance();
        KXSettings::clearStore();
    }

    // Writes a small JPEG into card/, which must exist already, and dates it before the KXFoto is
    // made, so the photo cannot meet an undated file. The time uses Exif's form with colons in the
    // date, as in "2023:06:01 09:15:00".
    KXFoto photoTakenAt(const QString& name, const char* taken)
    {
        const QString path = KXExifPhotos::writeJpeg(root.filePath(QStringLiteral("card/") + name), QSize(64, 48));
        KXExifPhotos::writeExif(path, "Exif.Photo.DateTimeOriginal", taken);
        return KXFoto(path);
    }
};

TEST_F(KXImporterTrackingLineTest, AcceptWritesOneLineWithTheCopiedPhotosTimesAndTheGrouping)
{
    QDir().mkpath(root.filePath(QStringLiteral("card")));
    // Name order differs from capture order.
    const KXFotoList photos{photoTakenAt(QStringLiteral("a.jpg"), "2023:06:02 18:00:00"),
                            photoTakenAt(QStringLiteral("b.jpg"), "2023:06:01 09:15:00"),
                            photoTakenAt(QStringLiteral("c.jpg"), "2023:06:01 12:00:00")};
    KXImporterController controller;
    std::unique_ptr<KXImporterMainWindow> window(KXImporterFactory(&controller).createMainWindow());
    controller.configureSourceAndTarget(photos, QDir(root.filePath(QStringLiteral("target"))));
    QEventLoop copied;
    // Connected before the copy starts so that the signal is not missed. A quit() before exec()
    // has no effect, so the wait relies on completion being delivered once the loop is running.
    QObject::connect(&controller, &KXImporterController::importTaskComplete, &copied, &QEventLoop::quit);
    controller.startImportingFotos();
    copied.exec();
    // Puts all copied photos into one group, which needs the copy to be finished.
    ASSERT_TRUE(controller.moveFilesToClusters({{QStringLiteral("Ausflug"), controller.manifestedFotos()}}));
    QStringList logged;
    // Context object of the connection below. Declared after logged, it is destroyed first and
    // cuts the connection while the list still exists. Connecting this late keeps the lines of the
    // copy out of the count.
    QObject receiver;
    QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, &receiver,
                     [&logged](const QString& line) { logged << line; });

    window->accept();

    ASSERT_EQ(logged.size(), 1);
    ASSERT_TRUE(logged.first().startsWith(QStringLiteral("KP: ")));
    // Skips the four characters of "KP: ". The list is searched for whole entries, so "NF=3" would
    // not match "NF=30". FF must be the time of b.jpg and LF that of a.jpg, although a.jpg comes
    // first in the list.
    const QStringList pairs = logged.first().mid(4).split(QLatin1Char(','));
    for (const char* expected : {"NF=3", "FF=2023-06-01T09:15:00", "LF=2023-06-02T18:00:00", "CU=1", "NC=1",
                                 "CT=5.75", "CR=0"})
        EXPECT_TRUE(pairs.contains(QString::fromLatin1(expected))) << expected << " in " << logged.first().toStdString();
}

}

// The importer's help offers its two folders only; the editor's options that
// the other initializers add are still understood but not offered.
TEST(KXImporterHelp, OffersTheTwoFoldersInGermanAndNothingOfTheEditor)
{
    KXCommandLineParserImporter parser({QStringLiteral("kopilo")});
    // Adds the other initializers' options to the parser, so that the absence checks at the end
    // have something to catch.
    KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
    const QString help = parser.helpText(QStringLiteral("kopilo"));

    EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: kopilo [Optionen]\n"))) << help.toStdString();
    for (const char* text : {"-s, --start, --startDir, --startDirectory <Startverzeichnis>",
                             "-t, --target, --targetDir, --targetDirectory <Zielverzeichnis>", "Optionen:",
                             "-h, --help", "Zeigt diese Hilfe an."}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    }
    // The descriptions, whatever the line breaks.
    const QString flowing = help.simplified();
    for (const char* text : {"Startverzeichnis aus dem die Fotos kopiert werden sollen.",
                             "Relativ zum Zielverzeichnis wird das endgültige Verzeichnis angelegt."}) {
        EXPECT_TRUE(flowing.contains(QString::fromUtf8(text))) << text;
    }
    for (const char* editorOption : {"runoption", "-Z", "verbose", "startfolder"})
        EXPECT_FALSE(help.contains(QLatin1String(editorOption))) << editorOption;
}

// One visible text of the dialog: read fetches it from the live dialog, german is what it must be.
struct FolderDialogText
{
    const char* name;
    std::function<QString(QFileDialog&)> read;
    QString german;
};

class KXImporterFolderDialogTest : public ::testing::TestWithParam<FolderDialogText>
{
};

// The source box's folder dialog is Qt's own (no desktop's), so with Qt's
// German translations loaded, as the importer's program does, it speaks German.
TEST_P(KXImporterFolderDialogTest, SpeaksGermanWithQtsTranslations)
{
    // Loaded before the dialog is built, so that its texts are looked up in German from the start.
    QTranslator* translator = KXApplication::installGermanQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's translations (qttranslations5-l10n) are not installed";
    KXImporterSourceComboBox box;
    const std::unique_ptr<QFileDialog> dialog(box.createFolderDialog());
    // The labels and the button box searched for below are child widgets of Qt's own dialog; a
    // native one would not offer them.
    dialog->setOption(QFileDialog::DontUseNativeDialog);

    EXPECT_EQ(GetParam().read(*dialog), GetParam().german);
    // An installed translator applies to the whole application, so leaving it would turn later
    // tests German.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Gives an empty string if the box or the button is missing, so the test fails on the text instead
// of crashing.
QString buttonText(QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons && buttons->button(which) ? buttons->button(which)->text() : QString();
}

// The object names are those Qt gives the labels inside its dialog. A name that is not found gives
// an empty string.
QString labelTextOf(QFileDialog& dialog, const char* objectName)
{
    auto* label = dialog.findChild<QLabel*>(QLatin1String(objectName));
    return label ? label->text() : QString();
}

// The choose button is looked up as Open, its standard role, whatever its label. The "&" in its
// text marks the keyboard shortcut.
INSTANTIATE_TEST_SUITE_P(
    Start, KXImporterFolderDialogTest,
    ::testing::Values(
        FolderDialogText{"Title", [](QFileDialog& d) { return d.windowTitle(); }, QStringLiteral("Verzeichnis suchen")},
        FolderDialogText{"LookIn", [](QFileDialog& d) { return labelTextOf(d, "lookInLabel"); }, QStringLiteral("Suchen in:")},
        FolderDialogText{"FileName", [](QFileDialog& d) { return labelTextOf(d, "fileNameLabel"); }, QStringLiteral("Verzeichnis:")},
        FolderDialogText{"Choose", [](QFileDialog& d) { return buttonText(d, QDialogButtonBox::Open); }, QStringLiteral("&Auswählen")},
        FolderDialogText{"Cancel", [](QFileDialog& d) { return buttonText(d, QDialogButtonBox::Cancel); }, QStringLiteral("Abbrechen")}),
    [](const ::testing::TestParamInfo<FolderDialogText>& info) { return std::string(info.param.name); });
