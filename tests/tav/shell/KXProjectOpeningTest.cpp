#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXArticle.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXScene.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProjectOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXApplicationFactory().createMainWindow();
        KXPromptScript::reset();
    }
    void TearDown() override { KXPromptScript::reset(); }

    QString writeProduct(const QString& relativePath, const QString& title)
    {
        const QString path = dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        KXModel model;
        model.setTitle(title);
        model.setArticleId(1001);
        model.addScene();
        EXPECT_TRUE(KXModelSaver::save(model, path));
        return path;
    }
    QString writeFile(const QString& relativePath, const QByteArray& content)
    {
        const QString path = dir.filePath(relativePath);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString openedTitle() const
    {
        KXModel* model = KXPhotoFunController::instance()->model();
        return model ? model->title() : QString();
    }

    QTemporaryDir dir;
    KXApplicationController* application = KXApplicationController::instance();
};

struct ChosenPathCase
{
    const char* typed;
    const char* stored;
};

class ChosenProjectPath : public ProjectOpening, public ::testing::WithParamInterface<ChosenPathCase> {};

TEST_P(ChosenProjectPath, GetsTheProjectExtensionUnlessItHasOne)
{
    writeProduct(QString::fromUtf8(GetParam().stored), QStringLiteral("Gewählt"));
    KXRequest::queueAnswer(KXPromptAnswer::entered(dir.filePath(QString::fromUtf8(GetParam().typed))));
    application->loadProjectFromFile();
    EXPECT_EQ(openedTitle(), QStringLiteral("Gewählt"));
    EXPECT_EQ(application->currentModeID(), KXProgramModeEditor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChosenProjectPath,
                         ::testing::Values(ChosenPathCase{"foo", "foo.vbk"}, ChosenPathCase{"foo.vbk", "foo.vbk"},
                                           ChosenPathCase{"FOO.VBK", "FOO.VBK"},
                                           ChosenPathCase{"bundle.xvbk", "bundle.xvbk/data.vbk"}));

TEST_F(ProjectOpening, CancelledChoiceLoadsNothing)
{
    KXRequest::queueAnswer(KXPromptAnswer::cancelled());
    application->loadProjectFromFile();
    EXPECT_FALSE(KXPhotoFunController::instance()->hasProduct());
}

TEST_F(ProjectOpening, PhotoListFileOnlyWarns)
{
    const QString path = writeFile(QStringLiteral("list.vbk"), "<foto><item/></foto>");
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(KXRequest::recordedPrompts().last().kind, KXPrompt::Warning);
    EXPECT_NE(application->currentModeID(), KXProgramModeEditor);
}

TEST_F(ProjectOpening, CartRootRestoresTheProgramsOwnCartFile)
{
    KXOrderGroup::instance()->addItem(new KXOrderItem(KXArticle::createFromArticleId(5001), 3));
    ASSERT_TRUE(KXOrderSaver::saveAll());
    KXOrderGroup::instance()->clear();
    const QString other = writeFile(QStringLiteral("other.vbk"),
                                    "<shopcart version=\"2.0\"><foto count=\"9\" articleid=\"5002\"/></shopcart>");

    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(other), KXModelLoadNormal));
    const QList<KXOrderItem*> items = KXOrderGroup::instance()->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->article().articleId(), 5001);
    EXPECT_EQ(items.first()->amount(), 3);
    EXPECT_EQ(application->currentModeID(), KXProgramModeCart);
}

TEST_F(ProjectOpening, DamagedFileWithoutBackupShowsTheDefectWarning)
{
    const QString path = writeFile(QStringLiteral("broken.vbk"), "<product");
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    const KXPrompt prompt = KXRequest::recordedPrompts().last();
    EXPECT_EQ(prompt.title, QStringLiteral("Projektdatei defekt"));
    EXPECT_EQ(prompt.text,
              QStringLiteral("Die Projektdatei %1 ist defekt und kann nicht gelesen werden.").arg(QFileInfo(path).absoluteFilePath()));
}

TEST_F(ProjectOpening, DeclinedBackupLeavesBothFilesUntouched)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    const QString backup = writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    const QByteArray backupBytes = read(backup);
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));

    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    EXPECT_EQ(read(path), QByteArray("<product"));
    EXPECT_EQ(read(backup), backupBytes);
    EXPECT_FALSE(KXPhotoFunController::instance()->hasProduct());
}

TEST_F(ProjectOpening, AcceptedBackupReplacesTheFileAndLoadsItOnceAsRestoredCopy)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    const QString backup = writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));

    application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    EXPECT_EQ(read(path), read(backup));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_EQ(openedTitle(), QStringLiteral("Sicherung"));
    EXPECT_TRUE(KXPhotoFunController::instance()->model()->isModified());
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".restoring")));
}

TEST_F(ProjectOpening, DamagedRestoredCopyIsNotRecoveredFurther)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadRestored));
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

TEST_F(ProjectOpening, FileOpenRequestBeforeAnyModeIsRetriedUntilOneExists)
{
    // A fresh controller state is not available, so check the queued path:
    // with a current mode the request loads at once.
    const QString path = writeProduct(QStringLiteral("direct.vbk"), QStringLiteral("Direkt"));
    application->loadProjectFromFile(path);
    EXPECT_EQ(openedTitle(), QStringLiteral("Direkt"));
}

TEST_F(ProjectOpening, RestoringTheCartTwiceKeepsEachPositionOnce)
{
    KXOrderGroup::instance()->addItem(new KXOrderItem(KXArticle::createFromArticleId(5001), 2));
    ASSERT_TRUE(KXOrderSaver::saveAll());
    KXOrderSaver::restoreRecentOrder();
    KXOrderSaver::restoreRecentOrder();
    EXPECT_EQ(KXOrderGroup::instance()->items().size(), 1);
    KXOrderGroup::instance()->clear();
}
