#include "KXApplication.h"
#include "KXBadPhotos.h"
#include "KXBasisSettings.h"
#include "KXFirstPaintReport.h"
#include "KXGeneralSettings.h"
#include "KXInstallationSettings.h"
#include "KXKeyAccount.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPlatformIndependent.h"
#include "KXProgramInitializer.h"
#include "KXProgramInitializerAutomaticPriceUpdate.h"
#include "KXProgramInitializerBookProposalCreator.h"
#include "KXProgramInitializerClearAllSettings.h"
#include "KXProgramInitializerInteractiveApplication.h"
#include "KXProgramStartEnvironment.h"
#include "KXSettings.h"
#include "KXStartScreenSettings.h"
#include "KXTestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <gtest/gtest.h>
#include <typeinfo>
#include <unistd.h>

namespace {
// Kept to this file: another test of this program has a case type of the same name.
struct VariantCase
{
    int runOption;
    const std::type_info* variant;
};

class StartVariantByRunOption : public ::testing::TestWithParam<VariantCase> {};
}

TEST_P(StartVariantByRunOption, PicksTheVariantOfTheRunOption)
{
    KXBasisSettings::instance()->setRunOption(GetParam().runOption);
    KXProgramInitializer* initializer = createProgramInitializer();
    EXPECT_EQ(typeid(*initializer), *GetParam().variant);
    delete initializer;
    KXBasisSettings::instance()->setRunOption(0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartVariantByRunOption,
    ::testing::Values(VariantCase{2, &typeid(KXProgramInitializerAutomaticPriceUpdate)},
                      VariantCase{4, &typeid(KXProgramInitializerClearAllSettings)},
                      VariantCase{9, &typeid(KXProgramInitializerBookProposalCreator)},
                      VariantCase{0, &typeid(KXProgramInitializerInteractiveApplication)},
                      VariantCase{3, &typeid(KXProgramInitializerInteractiveApplication)},
                      VariantCase{8, &typeid(KXProgramInitializerInteractiveApplication)}));

struct JingleCase
{
    const char* keyAccount;
    bool jingleBefore;
    bool jingleAfter;
};

class ClearAllSettings : public ::testing::TestWithParam<JingleCase> {};

TEST_P(ClearAllSettings, EndsWithExitZeroWithoutMainWindowKeepingInstallationAndJingleRule)
{
    // Run anew, not merely forked: a forked child of a process whose threads
    // are gone hangs in the exit handlers of Qt's D-Bus thread. The test
    // main hands the child this data folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    KXKeyAccount::instance()->set(QString::fromLatin1(GetParam().keyAccount), QString(), QUrl());
    KXStartScreenSettings::instance()->setPlayJingle(GetParam().jingleBefore);
    KXStartScreenSettings::instance()->saveSettings();
    KXGeneralSettings::instance()->incrementStartUpCounter();
    // An earlier test may have emptied the store under this process's
    // settings: the child is to find the date this process knows.
    KXInstallationSettings::instance()->saveSettings();
    const QDateTime installed = KXInstallationSettings::instance()->dateOfInstallation();
    // On the disk before the child reads it, and not written over what the
    // child leaves by this process's writer afterwards.
    KXSettings::flushSettings();

    EXPECT_EXIT(
        {
            KXPlatformIndependent::instance()->setWaitFunction([](int) {});
            KXMainWindow::deleteInstance();
            std::atexit([] {
                if (KXMainWindow::exists())
                    _exit(3);
            });
            KXBasisSettings::instance()->setRunOption(4);
            createProgramInitializer()->run({});
            _exit(4);
        },
        ::testing::ExitedWithCode(0), "Clearing all Settings");

    KXSettings::reopenStore();
    KXSettings general(QStringLiteral("General"));
    EXPECT_FALSE(general.doesEntryExist(QStringLiteral("startUpCounter")));
    KXInstallationSettings::instance()->loadSettings();
    EXPECT_EQ(KXInstallationSettings::instance()->dateOfInstallation(), installed);
    KXStartScreenSettings::instance()->loadSettings();
    EXPECT_EQ(KXStartScreenSettings::instance()->playJingle(), GetParam().jingleAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearAllSettings,
                         ::testing::Values(JingleCase{"10422", false, false}, JingleCase{"10422", true, true},
                                           JingleCase{"1", false, true}));

// A first start sets dozens of defaults; the settings file is written once
// for all of them before the event loop starts. The child's exit code is
// the number of writes.
TEST(ProgramStart, AFirstStartWritesItsSettingsFileOnceWithAllItsDefaults)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    KXGeneralSettings::instance()->clearAllSettings();
    KXSettings::flushSettings();

    EXPECT_EXIT(
        {
            KXPlatformIndependent::instance()->setWaitFunction([](int) {});
            const int before = KXSettings::fileWrites();
            KXProgramInitializerInteractiveApplication start;
            start.programModeDependentInit();
            start.prepareRun({});
            // _exit skips the writing at the end: what was handed over is
            // written first.
            KXSettings::flushSettings();
            _exit(KXSettings::fileWrites() - before);
        },
        ::testing::ExitedWithCode(1), "");

    KXSettings::reopenStore();
    EXPECT_EQ(KXGeneralSettings::instance()->readNumEntry(QStringLiteral("startUpCounter")), 1);
    KXSettings rules(QStringLiteral("BugFix"));
    for (int rule : KXProgramInitializerInteractiveApplication::startupRules())
        EXPECT_TRUE(rules.value(QStringLiteral("rule_%1_applied").arg(rule)).toBool()) << rule;
    EXPECT_GT(rules.readNumEntry(QStringLiteral("highest_version_seen")), 0);
}

TEST(ProgramStart, ClearAllSettingsOptionEndsTheRealProgramWithZeroAndLogsIt)
{
    QTemporaryDir home;
    QProcess tav;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAV_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("TAV_PROMPTS"), QStringLiteral("defaults"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tav.setProcessEnvironment(environment);
    tav.start(KXTestPaths::built(QStringLiteral("tav")), {QStringLiteral("-Z")});
    ASSERT_TRUE(tav.waitForFinished(60000));
    EXPECT_EQ(tav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tav.exitCode(), 0);

    QFile log(home.filePath(QStringLiteral("log/tav.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains(QStringLiteral("Clearing all Settings")));
    EXPECT_TRUE(lines.trimmed().endsWith(QStringLiteral("QUIT")));
}

namespace {
// The program's unattended book proposal of the folder into the target,
// with a data folder in home.
void startProposal(QProcess& tav, const QTemporaryDir& home, const QString& folder, const QString& target)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAV_DATA_HOME"), home.filePath(QStringLiteral("daten")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tav.setProcessEnvironment(environment);
    tav.start(KXTestPaths::built(QStringLiteral("tav")),
              {QStringLiteral("-runoption"), QStringLiteral("9"), QStringLiteral("-createProposal"),
               QStringLiteral("-proposalSourcePath"), folder, QStringLiteral("-proposalTargetPath"), target});
}
}

// The unattended book proposal: a folder of 300 photos in, a project file
// out, and the program ends cleanly while the photo tab may still read.
TEST(ProgramStart, TheBookProposalOptionWritesTheProposalAndEndsWithZero)
{
    QTemporaryDir home;
    QDir photos(home.filePath(QStringLiteral("Fotos")));
    ASSERT_TRUE(photos.mkpath(QStringLiteral(".")));
    QImage image(16, 12, QImage::Format_RGB32);
    for (int i = 0; i < 300; ++i) {
        image.fill(QColor::fromHsv(i, 200, 200));
        ASSERT_TRUE(image.save(photos.filePath(QStringLiteral("foto%1.jpg").arg(i)), "JPG"));
    }
    const QString target = home.filePath(QStringLiteral("vorschlag.vbk"));
    QProcess tav;
    startProposal(tav, home, photos.path(), target);
    ASSERT_TRUE(tav.waitForFinished(120000));
    EXPECT_EQ(tav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tav.exitCode(), 0);
    std::unique_ptr<KXModel> proposal(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(target))));
    ASSERT_TRUE(proposal);
    EXPECT_FALSE(proposal->scenes().isEmpty());
}

// The unattended proposal checks its photos as a drop on the photo tab
// does: what a drop refuses stays out of the book and is named on standard
// error; without a folder or a readable photo the run ends with exit code 1
// and a German sentence, and nothing is written.
struct ProposalFolderCase
{
    const char* name;
    // Fills the folder (or leaves it out); gives the files that must stay out.
    QStringList (*fill)(const QDir& folder);
    int exitCode;
    // A part of the last line on standard error; none when it is not checked.
    const char* says;
};

void PrintTo(const ProposalFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class BookProposalOfFolder : public ::testing::TestWithParam<ProposalFolderCase>
{
};

namespace {
QString writeFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QFileInfo(file).absoluteFilePath();
}

QStringList fiveBadFilesAndTenPhotos(const QDir& folder)
{
    folder.mkpath(QStringLiteral("."));
    QImage image(48, 32, QImage::Format_RGB32);
    for (int i = 0; i < 10; ++i) {
        image.fill(QColor::fromHsv(i * 30, 200, 200));
        EXPECT_TRUE(image.save(folder.filePath(QStringLiteral("gut%1.jpg").arg(i)), "JPG"));
    }
    return {writeFile(folder, QStringLiteral("notiz.jpg"), "Einkaufsliste: Brot, Milch\n"),
            writeFile(folder, QStringLiteral("riesig.png"), KXBadPhotos::largePng(QSize(20000, 20000))),
            writeFile(folder, QStringLiteral("behauptet.jpg"), KXBadPhotos::jpegClaiming(QSize(65000, 65000))),
            writeFile(folder, QStringLiteral("abgeschnitten.jpg"), KXBadPhotos::jpegCutInItsHeader()),
            writeFile(folder, QStringLiteral("kaputt.jpg"), KXBadPhotos::jpegOfGarbage())};
}
}

TEST_P(BookProposalOfFolder, HoldsWhatADropTakesAndNamesTheRest)
{
    const ProposalFolderCase& c = GetParam();
    QTemporaryDir home;
    const QDir photos(home.filePath(QStringLiteral("Fotos")));
    const QStringList leftOut = c.fill(photos);
    const QString target = home.filePath(QStringLiteral("vorschlag.vbk"));
    QProcess tav;
    startProposal(tav, home, photos.path(), target);
    ASSERT_TRUE(tav.waitForFinished(120000));
    const QStringList said = QString::fromUtf8(tav.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    EXPECT_EQ(tav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tav.exitCode(), c.exitCode) << said.join(QLatin1Char('\n')).toStdString();
    for (const QString& file : leftOut)
        EXPECT_EQ(said.filter(QStringLiteral("Foto ausgelassen: ") + file).size(), 1)
            << file.toStdString() << "\n" << said.join(QLatin1Char('\n')).toStdString();
    // Among the last lines: a sanitizer build adds its report after it.
    if (*c.says)
        EXPECT_FALSE(said.filter(QString::fromUtf8(c.says)).isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    if (c.exitCode != 0) {
        EXPECT_FALSE(QFileInfo::exists(target));
        return;
    }
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray book = written.readAll();
    EXPECT_TRUE(book.contains("gut")) << "no photo of the folder in the book";
    for (const QString& file : leftOut)
        EXPECT_FALSE(book.contains(QFileInfo(file).fileName().toUtf8())) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BookProposalOfFolder,
    ::testing::Values(ProposalFolderCase{"FiveBadFilesAndTenPhotos", fiveBadFilesAndTenPhotos, 0, ""},
                      ProposalFolderCase{"AnEmptyFolder",
                                         [](const QDir& folder) {
                                             folder.mkpath(QStringLiteral("."));
                                             return QStringList();
                                         },
                                         1, "liegt kein lesbares Foto; es wurde kein Buchvorschlag erstellt."},
                      ProposalFolderCase{"AFolderThatDoesNotExist", [](const QDir&) { return QStringList(); }, 1,
                                         "existiert nicht; es wurde kein Buchvorschlag erstellt."}),
    [](const ::testing::TestParamInfo<ProposalFolderCase>& info) { return std::string(info.param.name); });

TEST(ProgramStart, WebEngineFlagsAreReplacedWhateverTheyWereBefore)
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--single-process --foo");
    setWebEngineFlags();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--ipc-connection-timeout=60"));
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    setWebEngineFlags();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--ipc-connection-timeout=60"));
}

// A program's --help is answered without a display: the application object
// that would need one does not exist yet.
class HelpWithoutADisplay : public ::testing::TestWithParam<const char*>
{
};

TEST_P(HelpWithoutADisplay, PrintsTheGermanHelpAndEndsWithZero)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(KXTestPaths::built(QString::fromLatin1(GetParam())), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: %1 [Optionen]").arg(QString::fromLatin1(GetParam()))))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Zeigt diese Hilfe an."))) << help.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpWithoutADisplay, ::testing::Values("tav", "kopilo"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The standard dialogs and buttons that Qt itself labels are German too.
TEST(ProgramStart, QtsOwnTextsAreGerman)
{
    QTranslator* translator = KXApplication::installGermanQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's translations (qttranslations5-l10n) are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// A start-up benchmark learns when the start page was first painted, and
// only when it asks.
TEST(ProgramStart, TheFirstPaintOfTheStartPageIsReportedOnlyWhenAsked)
{
    QWidget unwatched;
    KXFirstPaintReport::watch(&unwatched);
    EXPECT_TRUE(unwatched.findChildren<KXFirstPaintReport*>().isEmpty());

    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("painted"));
    qputenv(KXFirstPaintReport::ENVIRONMENT_VARIABLE, report.toLocal8Bit());
    QWidget page;
    auto* covering = new QLabel(QStringLiteral("Willkommen"), &page);
    covering->setAutoFillBackground(true);
    page.resize(300, 200);
    covering->resize(page.size());
    KXFirstPaintReport::watch(&page);
    qunsetenv(KXFirstPaintReport::ENVIRONMENT_VARIABLE);
    const qint64 shown = QDateTime::currentMSecsSinceEpoch();
    page.show();

    ASSERT_TRUE(QTest::qWaitFor([&report] { return QFileInfo(report).size() > 0; }, 10000));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 painted = file.readAll().toLongLong();
    EXPECT_GE(painted, shown);
    EXPECT_LE(painted, QDateTime::currentMSecsSinceEpoch());
}
