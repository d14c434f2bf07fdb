// Saving a project never loses the last good file: the new file is complete
// before the old one becomes the backup, a failure at any step leaves both
// as they were, and a product beyond the reading bounds is not written.
#include "KXFileReplacer.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXProjectFileCheck.h"
#include "KXScene.h"
#include "KXTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

QString savedTitleIn(const QString& path)
{
    std::unique_ptr<KXModel> model(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    return model ? model->title() : QStringLiteral("<unreadable>");
}

bool copyThatFails(const QString&, const QString&)
{
    return false;
}

// Files beyond a few kilobytes cannot grow in this process while it lives:
// the write comes up short as on a full disk.
class ShortWrites
{
public:
    ShortWrites()
    {
        getrlimit(RLIMIT_FSIZE, &myOld);
        myOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = myOld;
        tight.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~ShortWrites()
    {
        setrlimit(RLIMIT_FSIZE, &myOld);
        std::signal(SIGXFSZ, myOldHandler);
    }

private:
    rlimit myOld{};
    void (*myOldHandler)(int) = nullptr;
};

void addDoublePages(KXModel& model, int count)
{
    for (int i = 0; i < count; ++i)
        model.addScene()->addPage(8);
}

enum class Fault { BackupCopyFails, ShortWrite, BeyondTheBounds };

struct SaveFaultCase
{
    const char* name;
    Fault fault;
    const char* message;
};

void PrintTo(const SaveFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveFault : public ::testing::TestWithParam<SaveFaultCase>
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("buch.vbk"));
        addDoublePages(model, 100);
        model.setTitle(QStringLiteral("erste"));
        ASSERT_TRUE(KXModelSaver::save(model, path));
        model.setTitle(QStringLiteral("zweite"));
        ASSERT_TRUE(KXModelSaver::save(model, path));
        model.setTitle(QStringLiteral("dritte"));
    }
    void TearDown() override { KXFileReplacer::setFileOperations(nullptr, nullptr); }

    QTemporaryDir dir;
    QString path;
    KXModel model;
};

TEST_P(SaveFault, LeavesTheFileAndItsBackupAsTheyWereAndSaysWhyInGerman)
{
    const SaveFaultCase& c = GetParam();
    QString error;
    bool saved = true;
    switch (c.fault) {
    case Fault::BackupCopyFails:
        KXFileReplacer::setFileOperations(copyThatFails, nullptr);
        saved = KXModelSaver::save(model, path, &error);
        break;
    case Fault::ShortWrite: {
        const ShortWrites fullDisk;
        saved = KXModelSaver::save(model, path, &error);
        break;
    }
    case Fault::BeyondTheBounds:
        addDoublePages(model, KXProjectFileCheck::MAX_DOUBLE_PAGES + 1 - model.scenes().size());
        saved = KXModelSaver::save(model, path, &error);
        break;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, QString::fromUtf8(c.message));
    EXPECT_EQ(savedTitleIn(path), QStringLiteral("zweite"));
    EXPECT_EQ(savedTitleIn(path + QStringLiteral("~")), QStringLiteral("erste"));
    // Nothing of the attempt is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("buch.vbk"), QStringLiteral("buch.vbk~")}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    ::testing::Values(
        SaveFaultCase{"BackupCopyFails", Fault::BackupCopyFails,
                      "Die Sicherungskopie der bisherigen Datei konnte nicht angelegt werden."},
        SaveFaultCase{"ShortWrite", Fault::ShortWrite, "Die Datei ist zu groß für den Datenträger."},
        SaveFaultCase{"BeyondTheBounds", Fault::BeyondTheBounds,
                      "Das Projekt hat mehr als 2.000 Doppelseiten. Die zuletzt gespeicherte Datei bleibt unverändert."}),
    [](const ::testing::TestParamInfo<SaveFaultCase>& info) { return std::string(info.param.name); });

TEST(ProjectSaving, AProductAtTheBoundsIsSavedAndOpensAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.vbk"));
    KXModel model;
    addDoublePages(model, KXProjectFileCheck::MAX_DOUBLE_PAGES);
    model.setTitle(QStringLiteral("am Rand"));
    QString error;
    ASSERT_TRUE(KXModelSaver::save(model, path, &error)) << error.toStdString();
    std::unique_ptr<KXModel> reopened(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->scenes().size(), KXProjectFileCheck::MAX_DOUBLE_PAGES);
}

TEST(ProjectSaving, AnAutosaveCopyThatComesUpShortKeepsThePreviousCopy)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("kopie.vbk"));
    const QByteArray previous = "<product title=\"vorher\"/>";
    ASSERT_TRUE(KXModelLoadController::saveAsAutoRestore(previous, copy, nullptr));
    QStringList errors;
    {
        const ShortWrites fullDisk;
        // A copy within the bounds, too long for the disk.
        const QByteArray longer = "<product title=\"" + QByteArray(64 * 1024, 'x') + "\"/>";
        EXPECT_FALSE(KXModelLoadController::saveAsAutoRestore(longer, copy, &errors));
    }
    EXPECT_FALSE(errors.isEmpty());
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("kopie.vbk")}));
}

// A process that saves a large book in a loop is killed at random moments:
// the project always opens as a whole version, and so does its backup.
TEST(ProjectSaving, KilledDuringASaveTheProjectAndItsBackupAlwaysOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buch.vbk"));
    QRandomGenerator random(20261214);
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(KXTestPaths::built(QStringLiteral("kxmodel_save_kill_helper")), {path});
        ASSERT_TRUE(child.waitForStarted(5000));
        // Kill during or just after a random save, once the run's second
        // version (and so a backup of its first) stands.
        const QByteArray killedSaving = "saving " + QByteArray::number(random.bounded(3, 6)) + '\n';
        QByteArray printed;
        while (!printed.contains(killedSaving) && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            printed += child.readAll();
        }
        QThread::usleep(random.bounded(30000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));

        const QString project = savedTitleIn(path);
        const QString backup = savedTitleIn(path + QStringLiteral("~"));
        ASSERT_TRUE(project.startsWith(QLatin1Char('v'))) << "round " << round << ": " << project.toStdString();
        ASSERT_TRUE(backup.startsWith(QLatin1Char('v'))) << "round " << round << ": " << backup.toStdString();
        // The backup is the version before the project's.
        EXPECT_EQ(backup.mid(1).toInt(), project.mid(1).toInt() - 1) << "round " << round;
    }
    // The next save of the project leaves nothing of the cut-off ones.
    KXModel model;
    model.setTitle(QStringLiteral("danach"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral("buch.vbk"), QStringLiteral("buch.vbk~")}));
}

// A kill while the old file was copied to its backup leaves the copy
// beside it (an earlier version numbered each one anew): the next save of
// the project removes them; nothing else of the folder goes.
TEST(ProjectSaving, CopiesLeftByCutOffSavesGoWithTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buch.vbk"));
    KXModel model;
    addDoublePages(model, 3);
    model.setTitle(QStringLiteral("erste"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    QFile project(path);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    const QByteArray fullSize = project.readAll();
    const QStringList left = {QStringLiteral("buch.vbk~.replacing"), QStringLiteral("buch.vbk~.replacing2"),
                              QStringLiteral("buch.vbk~.replacing3"), QStringLiteral("buch.vbk.replacing")};
    for (const QString& name : left) {
        QFile leftover(dir.filePath(name));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write(fullSize);
    }
    QFile other(dir.filePath(QStringLiteral("buch.vbk~.replacing-notizen.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    model.setTitle(QStringLiteral("zweite"));
    ASSERT_TRUE(KXModelSaver::save(model, path));

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral("buch.vbk"), QStringLiteral("buch.vbk~"),
                           QStringLiteral("buch.vbk~.replacing-notizen.txt")}));
    EXPECT_EQ(savedTitleIn(path), QStringLiteral("zweite"));
    EXPECT_EQ(savedTitleIn(path + QStringLiteral("~")), QStringLiteral("erste"));
}

}

// After a crash the autosave copies are offered for recovery: once the
// product is saved to its project file, a copy from before (named as an
// unsaved product) must not be offered as "Nicht gespeichertes Projekt".
TEST(ProjectSaving, SavingTheProjectLeavesNoAutosaveCopyFromBefore)
{
    QTemporaryDir dir;
    KXModel model;
    addDoublePages(model, 2);
    ASSERT_TRUE(KXModelLoadController::saveAsAutoRestore(&model, nullptr));
    const QString unsavedCopy = KXModelLoadController::autoRestoreFile(model);
    ASSERT_TRUE(QFile::exists(unsavedCopy));

    // A copy saved elsewhere (save mode 1) is no project save.
    ASSERT_TRUE(KXModelLoadController::saveToFile(&model, QFileInfo(dir.filePath(QStringLiteral("Kopie.vbk"))), 1, nullptr));
    EXPECT_TRUE(QFile::exists(unsavedCopy));

    ASSERT_TRUE(KXModelLoadController::saveToFile(&model, QFileInfo(dir.filePath(QStringLiteral("Urlaub.vbk"))), 0, nullptr));
    EXPECT_FALSE(QFile::exists(unsavedCopy));
    // Changed again, the next copy carries the project's name.
    ASSERT_TRUE(KXModelLoadController::saveAsAutoRestore(&model, nullptr));
    EXPECT_EQ(QFileInfo(KXModelLoadController::autoRestoreFile(model)).fileName(), QStringLiteral("Urlaub.vbk"));
    ASSERT_TRUE(KXModelLoadController::saveToFile(&model, QFileInfo(model.file()), 0, nullptr));
    EXPECT_FALSE(QFile::exists(KXModelLoadController::autoRestoreFile(model)));
}
