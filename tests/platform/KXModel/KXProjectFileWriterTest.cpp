// Project files written in the background: the same file as a save in the
// GUI thread, one write after another in the order asked, and every result
// delivered once, a failure with its reason.
#include "KXFileReplacer.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXProjectFileWriter.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A file that can't be opened reads as empty, so two missing files would compare equal; the test
// asserts that the first one was saved.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through the loader, so a damaged file gives a text that matches none of the titles used
// here.
QString titleIn(const QString& path)
{
    std::unique_ptr<KXModel> model(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    return model ? model->title() : QStringLiteral("<unreadable>");
}

// Stands in for the copy to the backup and reports failure without touching a file.
bool failingCopy(const QString&, const QString&)
{
    return false;
}

// Gives each test its own folder and a large model, while the writer is the one instance of the
// process. Whatever a test leaves queued or replaced would reach the next one, so TearDown ends
// the writes and then puts the file operations back.
class ProjectFileWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Large enough that a write takes a while.
        for (int i = 0; i < 200; ++i)
            model.addScene()->addPage(8);
        path = dir.filePath(QStringLiteral("buch.vbk"));
    }
    void TearDown() override
    {
        // Before the operations are reset, so that no write changes over to others halfway.
        writer->finishAll();
        KXFileReplacer::setFileOperations(nullptr, nullptr);
    }
    void writeTitled(const QString& title)
    {
        model.setTitle(title);
        // prepare() takes the model as it is now: the order test sets the next title while earlier
        // writes may still be running, and each file must keep its own.
        writer->write(KXModelSaver::prepare(model, path));
    }

    QTemporaryDir dir;
    KXModel model;
    QString path;
    KXProjectFileWriter* writer = KXProjectFileWriter::instance();
};

}

TEST_F(ProjectFileWriter, WritesTheFileASaveInTheGuiThreadWritesAndReportsItOnce)
{
    const QString inGuiThread = dir.filePath(QStringLiteral("vorne.vbk"));
    model.setTitle(QStringLiteral("gleich"));
    QSignalSpy written(writer, &KXProjectFileWriter::written);
    QStringList announced;
    // Kept to be disconnected below: the controller outlives this test, and the lambda holds the
    // local list by reference.
    const QMetaObject::Connection announcing =
        QObject::connect(KXModelLoadController::instance(), &KXModelLoadController::registerRecentFile,
                         [&announced](const QFileInfo& file) { announced << file.absoluteFilePath(); });
    ASSERT_TRUE(KXModelSaver::save(model, inGuiThread));

    writer->write(KXModelSaver::prepare(model, path));
    // finishAll() delivers the results itself, so the spy has its signal before any event loop
    // runs.
    EXPECT_TRUE(writer->finishAll());
    EXPECT_FALSE(writer->isWriting());

    // The two paths differ, so equal bytes also show that the content does not depend on the
    // file's name.
    EXPECT_EQ(contentOf(path), contentOf(inGuiThread));
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.at(0), (QVariantList{path, true, QString()}));
    QObject::disconnect(announcing);
    EXPECT_EQ(announced, QStringList({QFileInfo(inGuiThread).absoluteFilePath(), QFileInfo(path).absoluteFilePath()}));
    // Delivered now, not once more by the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(written.size(), 1);
    // Replaced as a whole: nothing of the write is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("buch.vbk"), QStringLiteral("vorne.vbk")}));
}

TEST_F(ProjectFileWriter, WritesOneAfterAnotherInTheOrderAskedAndASaveInTheGuiThreadComesLast)
{
    QSignalSpy written(writer, &KXProjectFileWriter::written);
    writeTitled(QStringLiteral("eins"));
    writeTitled(QStringLiteral("zwei"));
    writeTitled(QStringLiteral("drei"));
    model.setTitle(QStringLiteral("vier"));
    // This save has to wait for the three queued writes; otherwise "drei" could land on top of
    // "vier".
    ASSERT_TRUE(KXModelSaver::save(model, path));

    // Each write made the one before it the backup: none overtook another.
    EXPECT_EQ(titleIn(path), QStringLiteral("vier"));
    // Had "drei" overtaken "zwei", the backup would read "zwei" here.
    EXPECT_EQ(titleIn(path + QLatin1Char('~')), QStringLiteral("drei"));
    EXPECT_TRUE(writer->finishAll());
    // Three, not four: the save in the GUI thread does not report through the writer.
    EXPECT_EQ(written.size(), 3);
}

TEST_F(ProjectFileWriter, AFailedWriteKeepsTheFileAndIsReportedWithItsReason)
{
    writeTitled(QStringLiteral("gut"));
    // A good file must stand first, since the backup copy is made of the existing file. The spy
    // starts after it and so counts only the failed write.
    ASSERT_TRUE(writer->finishAll());
    QSignalSpy written(writer, &KXProjectFileWriter::written);
    KXFileReplacer::setFileOperations(failingCopy, nullptr);

    writeTitled(QStringLiteral("verloren"));
    EXPECT_FALSE(writer->finishAll());

    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.at(0), (QVariantList{path, false, QStringLiteral("Die Sicherungskopie der bisherigen Datei konnte "
                                                                       "nicht angelegt werden.")}));
    EXPECT_EQ(titleIn(path), QStringLiteral("gut"));
}
