#include "KXImportCopyRun.h"
#include "KXAlreadyImportedFotosRegistry.h"
#include "KXImporterController.h"
#include "KXImporterFactory.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenConfigureClusters.h"
#include "KXPromptScript.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace {

const QString ABORT_QUESTION = QStringLiteral("Wollen Sie den Import wirklich abbrechen?");

// A copy that holds its first chunk until the test lets it go, so that the
// window is closed while a copy really runs.
class KXImporterCloseTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QDir target{root.filePath(QStringLiteral("target"))};
    KXFotoList photos;
    QSemaphore writing;
    QSemaphore proceed;
    std::unique_ptr<KXImporterController> controller{new KXImporterController};
    std::unique_ptr<KXImporterMainWindow> window{KXImporterFactory(controller.get()).createMainWindow()};
    // Counted in the copy thread as it ends.
    std::atomic<int> threadEnds{0};

    void SetUp() override
    {
        KXPromptScript::reset();
        QDir().mkpath(root.filePath(QStringLiteral("card")));
        for (int i = 0; i < 2; ++i) {
            const QString path = root.filePath(QStringLiteral("card/IMG_%1.JPG").arg(i));
            writeBytes(path, patternBytes(i, int(3 * KXVerifiedFileCopy::CHUNK_BYTES)));
            photos << KXFoto(path);
        }
        // Another test may have imported files of the same name and size.
        KXAlreadyImportedFotosRegistry::instance()->unregisterFotos(photos);
        controller->importMapping()->copier().setWriteFunction([this](int fd, const char* data, size_t size) {
            writing.release();
            proceed.acquire();
            proceed.release();
            return ::write(fd, data, size);
        });
        QObject::connect(controller->copyThread(), &QThread::finished, [this] { ++threadEnds; });
        controller->configureSourceAndTarget(photos, target);
        window->show();
    }
    void TearDown() override
    {
        proceed.release();
        KXPromptScript::reset();
    }

    void startCopyAndWaitForItsFirstChunk()
    {
        controller->startImportingFotos();
        writing.acquire();
    }
    // Answers the abort question; the held chunk goes on only once the
    // answer has taken effect (the next turn of the event loop), so a
    // confirmed cancel is always seen before the following chunk.
    void answerAbortQuestion(QMessageBox::StandardButton button)
    {
        KXRequest::setAnswerer([this, button](const KXPrompt&) {
            QTimer::singleShot(0, [this] { proceed.release(); });
            return KXPromptAnswer::pressed(button);
        });
    }
    QStringList askedQuestions() const
    {
        QStringList texts;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            texts << prompt.text;
        return texts;
    }
    QStringList finalFiles() const { return target.entryList(QDir::Files | QDir::NoDotAndDotDot); }
};

TEST_F(KXImporterCloseTest, ConfirmedCloseCancelsTheCopyAndWaitsForItToStop)
{
    startCopyAndWaitForItsFirstChunk();
    answerAbortQuestion(QMessageBox::Yes);

    EXPECT_TRUE(window->close());

    EXPECT_EQ(askedQuestions(), QStringList{ABORT_QUESTION});
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(controller->isCopying());
    EXPECT_FALSE(controller->isCancelPending());
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    EXPECT_TRUE(finalFiles().isEmpty());
    for (const KXFoto& photo : photos)
        EXPECT_FALSE(KXAlreadyImportedFotosRegistry::instance()->contains(photo));
    window.reset();
    controller.reset();
    EXPECT_EQ(threadEnds, 1);
}

TEST_F(KXImporterCloseTest, DeclinedCloseKeepsTheWindowAndTheCopyGoesOn)
{
    startCopyAndWaitForItsFirstChunk();
    answerAbortQuestion(QMessageBox::No);
    QEventLoop copied;
    QObject::connect(controller.get(), &KXImporterController::importTaskComplete, &copied, &QEventLoop::quit);

    EXPECT_FALSE(window->close());
    copied.exec();

    EXPECT_EQ(askedQuestions(), QStringList{ABORT_QUESTION});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(finalFiles().size(), photos.size());
    // With nothing running, closing asks nothing.
    KXRequest::clearRecording();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(askedQuestions().isEmpty());
}

TEST_F(KXImporterCloseTest, AbortButtonCancelUntilAcknowledgedThenFirstStep)
{
    // Step 2 starts the copy of what step 1 configured.
    window->gotoPage(window->findChild<KXImporterScreenConfigureClusters*>());
    writing.acquire();
    answerAbortQuestion(QMessageBox::Yes);
    QEventLoop acknowledged;
    QObject::connect(controller.get(), &KXImporterController::importTaskCancelled, &acknowledged, &QEventLoop::quit);

    controller->cancelOperation();
    const bool pendingBeforeAcknowledgement = controller->isCancelPending();
    window->next();
    const int screenBeforeAcknowledgement = window->indexOfScreen(window->currentScreen());
    acknowledged.exec();

    EXPECT_TRUE(pendingBeforeAcknowledgement);
    EXPECT_EQ(screenBeforeAcknowledgement, 0) << "no second copy while the first has not stopped";
    EXPECT_FALSE(controller->isCancelPending());
    EXPECT_EQ(window->indexOfScreen(window->currentScreen()), 0);
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    EXPECT_TRUE(finalFiles().isEmpty());
}

TEST_F(KXImporterCloseTest, DestroyingTheControllerDuringACopyEndsTheThreadWithoutLeftovers)
{
    startCopyAndWaitForItsFirstChunk();
    proceed.release();
    window.reset();

    controller.reset();

    EXPECT_EQ(threadEnds, 1);
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
}

// A card that stops answering: the copy's read of the next chunk never
// returns (here: a read of a pipe nobody writes to).
TEST_F(KXImporterCloseTest, ClosingDuringAStalledCopyEndsWithinItsLimitAndSaysSo)
{
    int stalled[2];
    ASSERT_EQ(::pipe(stalled), 0);
    controller->importMapping()->copier().setWriteFunction([this, readEnd = stalled[0]](int, const char*, size_t) -> ssize_t {
        writing.release();
        char never;
        ::read(readEnd, &never, 1);
        errno = EIO;
        return -1;
    });
    startCopyAndWaitForItsFirstChunk();
    // Nothing to let go here: the answer schedules nothing that could
    // outlive the test.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });

    QThread* thread = controller->copyThread();
    KXImportMapping* mapping = controller->importMapping();
    EXPECT_TRUE(window->close());
    window.reset();
    controller.reset();
    const bool endedBeforeTheCardAnswers = thread->isFinished();

    QStringList titles;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        titles << prompt.title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Wirklich abbrechen?"), QStringLiteral("Kopieren hängt")}));
    EXPECT_TRUE(KXRequest::recordedPrompts().last().text.contains(QDir::toNativeSeparators(target.absolutePath())));
    EXPECT_FALSE(endedBeforeTheCardAnswers);
    // The card answers after all (an error): the loop ends and leaves nothing.
    ::close(stalled[1]);
    EXPECT_TRUE(thread->wait(30000));
    EXPECT_EQ(threadEnds, 1);
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    delete mapping;
    delete thread;
    ::close(stalled[0]);
}

}
