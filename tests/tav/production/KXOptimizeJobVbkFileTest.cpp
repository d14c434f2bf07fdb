#include "KXAreaJobFixture.h"

#include "KXAreaAbstract.h"
#include "KXAreaFoto.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobCompositum.h"
#include "KXOptimizeJobFotoArea.h"
#include "KXOptimizeJobVbkFile.h"
#include "KXPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace vbkfilejob {
// A product with a photo area whose photo job makes a mask (half
// opacity) and one whose job makes none.
class ProjectCopyJob : public KXAreaJobFixture
{
protected:
    ProjectCopyJob()
    {
        masked = photoArea(left, QRectF(100, 100, 800, 600));
        KXAreaDecoration decoration = masked->decoration();
        decoration.setAlpha(0.5);
        masked->applyDecorationValue(decoration);
        plain = photoArea(right, QRectF(200, 300, 800, 600), QSize(600, 400));
    }
    QSharedPointer<KXOptimizeJobFotoArea> fotoJob(KXAreaFoto* area)
    {
        auto job = QSharedPointer<KXOptimizeJobFotoArea>::create(KXAPMStatus(), nullptr, area,
                                                                 KXProductionRenderingRule());
        fotoJobs << job.data();
        return job;
    }
    // The saved project read back as the program opens a project file.
    static std::unique_ptr<KXModel> reopen(const QFileInfo& file)
    {
        return std::unique_ptr<KXModel>(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(file),
                                                                           nullptr, file.absolutePath()));
    }
    static QByteArray contentOf(const QFileInfo& file)
    {
        QFile read(file.absoluteFilePath());
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    KXAreaFoto* masked = nullptr;
    KXAreaFoto* plain = nullptr;
    QList<KXOptimizeJobFotoContainer*> fotoJobs;
};
}

using namespace vbkfilejob;

// The copy reopens as the product it was made of, and its photo areas name
// the image and mask their jobs prepared beside it.
TEST_F(ProjectCopyJob, TheCopyReopensNamingThePreparedImagesAndMasks)
{
    const auto maskedJob = fotoJob(masked);
    const auto plainJob = fotoJob(plain);
    ASSERT_TRUE(maskedJob->prepare(&history)) << history.toString().toStdString();
    ASSERT_TRUE(plainJob->prepare(&history)) << history.toString().toStdString();
    const QFileInfo mask = maskedJob->alphaFileInPreparationDir(nullptr);
    ASSERT_TRUE(mask.isFile());
    ASSERT_FALSE(plainJob->alphaFileInPreparationDir(nullptr).exists());
    KXOptimizeJobVbkFile job(KXAPMStatus(), &model, fotoJobs);

    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    const QFileInfo file = job.fileInPreparationDir();
    EXPECT_EQ(file.absoluteFilePath(), QDir(preparation.path()).canonicalPath() + QStringLiteral("/data.vbk"));
    ASSERT_TRUE(file.isFile());
    // Named beside the project, so that the copy moves with its folder.
    EXPECT_FALSE(contentOf(file).contains(preparation.path().toUtf8()));
    const std::unique_ptr<KXModel> reopened = reopen(file);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->pages().size(), 2);
    const KXAreaAbstractList leftAreas = reopened->pages().at(0)->areas();
    const KXAreaAbstractList rightAreas = reopened->pages().at(1)->areas();
    ASSERT_EQ(leftAreas.size(), 1);
    ASSERT_EQ(rightAreas.size(), 1);
    const QFileInfo maskedImage(leftAreas.first()->productionImage());
    EXPECT_EQ(maskedImage.absoluteFilePath(), maskedJob->fileInPreparationDir().absoluteFilePath());
    EXPECT_TRUE(maskedImage.isFile());
    EXPECT_EQ(QFileInfo(leftAreas.first()->productionMask()).absoluteFilePath(), mask.absoluteFilePath());
    EXPECT_EQ(leftAreas.first()->foto().path(), masked->foto().path());
    const QFileInfo plainImage(rightAreas.first()->productionImage());
    EXPECT_EQ(plainImage.absoluteFilePath(), plainJob->fileInPreparationDir().absoluteFilePath());
    EXPECT_TRUE(plainImage.isFile());
    EXPECT_TRUE(rightAreas.first()->productionMask().isEmpty());
    // A copy for production: the product keeps its own file.
    EXPECT_TRUE(model.file().isEmpty());
}

TEST_F(ProjectCopyJob, IsAMetafilePartWithoutOrderTxtLinesPreparedLast)
{
    KXOptimizeJobVbkFile job(KXAPMStatus(), &model, fotoJobs);
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();
    int orderPartId = 4;

    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());

    ASSERT_EQ(parts().size(), 1);
    const QDomElement part = parts().first();
    EXPECT_EQ(part.attribute(QStringLiteral("order_part_id")), QStringLiteral("4"));
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("metafile"));
    EXPECT_EQ(part.attribute(QStringLiteral("filename")), job.fileInPreparationDir().absoluteFilePath());
    EXPECT_EQ(part.attribute(QStringLiteral("filesize")).toLongLong(), job.fileInPreparationDir().size());
    EXPECT_GT(job.fileInPreparationDir().size(), 0);
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("position_page")));
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("position_z")));
    EXPECT_EQ(orderPartId, 5);
    int files = 1;
    int pdfs = 1;
    int supplements = 1;
    EXPECT_TRUE(job.toOrderTxt(&files, &pdfs, &supplements).isEmpty());
    EXPECT_FALSE(job.istFirstPhase());
    EXPECT_EQ(job.preparationCosts(false), 3000);
}

// Without photo jobs the copy names no prepared file at all.
TEST_F(ProjectCopyJob, AProjectWithoutPhotoJobsNamesNoPreparedFile)
{
    KXOptimizeJobVbkFile job(KXAPMStatus(), &model, fotoJobs);

    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    EXPECT_FALSE(contentOf(job.fileInPreparationDir()).contains("<production"));
    const std::unique_ptr<KXModel> reopened = reopen(job.fileInPreparationDir());
    ASSERT_NE(reopened, nullptr);
    for (const KXPage* page : reopened->pages()) {
        for (const KXAreaAbstract* area : page->areas())
            EXPECT_TRUE(area->productionImage().isEmpty() && area->productionMask().isEmpty());
    }
}

// A folder that cannot be made fails the job with the reason in the
// history, and no part names the file that is not there.
TEST_F(ProjectCopyJob, AFolderThatCannotBeWrittenFailsTheJob)
{
    QTemporaryDir elsewhere;
    QFile blocker(elsewhere.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KXImageDiskHandling::instance()->useTempDir(QDir(blocker.fileName() + QStringLiteral("/preparation")));
    const auto maskedJob = fotoJob(masked);
    KXOptimizeJobVbkFile job(KXAPMStatus(), &model, fotoJobs);

    EXPECT_FALSE(job.prepare(&history));

    EXPECT_TRUE(history.hasErrorsOfType(256)) << history.toString().toStdString();
    EXPECT_FALSE(job.fileInPreparationDir().exists());
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(orderPartId, 1);
}

// In a project's composite the copy comes after the photo jobs, whichever
// order the shuffle gives: the mask it names is always there.
TEST_F(ProjectCopyJob, InACompositeTheCopyFollowsThePhotoJobsWhateverTheShuffle)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        fotoJobs.clear();
        KXOptimizeJobCompositum project(KXAPMStatus(), nullptr);
        QObject::connect(&project, &KXOptimizeJob::pleasePrepareInMainThread,
                         [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                             theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                         });
        const auto plainJob = fotoJob(plain);
        const auto maskedJob = fotoJob(masked);
        auto copy = QSharedPointer<KXOptimizeJobVbkFile>::create(KXAPMStatus(), &model, fotoJobs);
        project.addSubJob(copy);
        project.addSubJob(plainJob);
        project.addSubJob(maskedJob);

        ASSERT_TRUE(project.prepare(&history)) << history.toString().toStdString();

        const std::unique_ptr<KXModel> reopened = reopen(copy->fileInPreparationDir());
        ASSERT_NE(reopened, nullptr);
        const QString mask = reopened->pages().at(0)->areas().first()->productionMask();
        EXPECT_FALSE(mask.isEmpty());
        EXPECT_EQ(QFileInfo(mask).absoluteFilePath(), maskedJob->alphaFileInPreparationDir(nullptr).absoluteFilePath());
    }
}

// A copy that could not be saved fails the job, with the reason in the
// history, and is not declared: a part would name a file that is not there.
TEST_F(ProjectCopyJob, ACopyThatCannotBeSavedFailsAndIsNotDeclared)
{
    // A folder below a plain file cannot be made, whoever runs the test.
    const QString plainFile = preparation.filePath(QStringLiteral("plain"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    KXImageDiskHandling::instance()->useTempDir(QDir(plainFile + QStringLiteral("/order")));
    KXOptimizeJobVbkFile job(KXAPMStatus(), &model, fotoJobs);

    EXPECT_FALSE(job.prepare(&history));
    EXPECT_FALSE(history.isEmpty());
    int orderPartId = 4;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(orderPartId, 4);
}
