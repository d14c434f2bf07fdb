/*
 * Runs content edits on page areas, either through the dialog controller or by executing the photo
 * macro directly, and checks the areas afterwards. No user is involved: a test installs an
 * answerer before it starts the edit, because the edit returns only after its dialogs have been
 * answered. Where a test must act while an edit is still running, a timer set up beforehand does
 * so from the event loop inside the edit. Undo behaviour is measured as a difference, with the
 * step count taken after the set-up and compared after the edit.
 */
#include "KXApplicationController.h"
#include "KXAreaCalendarium.h"
#include "KXAreaCalendariumSchemaDialog.h"
#include "KXCalendarSchemaListView.h"
#include "KXAreaQRCode.h"
#include "KXBackgroundJobManager.h"
#include "KXContentEditFixture.h"
#include "KXDialogController.h"
#include "KXFotoAccess.h"
#include "KXFotoEditorController.h"
#include "KXFotoSettings.h"
#include "KXMacroEditContentFoto.h"
#include "KXMacroEditVideoForAreaCreation.h"
#include "KXMainWindow.h"
#include "KXPageNavigationController.h"
#include "KXVideo.h"
#include "KXVideoFrameSelectionDialog.h"
#include "KXWarningCapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// Answers the video frame dialog as a user would: frame, QR choice and
// bounds; other dialogs are declined.
void answerFrameDialog(int frame, bool qr, const KXIntRange& bounds = KXIntRange(2, 10))
{
    // The values are captured by copy, as the answerer is called long after this function has
    // returned.
    KXRequest::setAnswerer([frame, qr, bounds](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXVideoFrameSelectionDialog*>(prompt.dialog);
        // The cast gives null for a prompt with another dialog or with none, and such a prompt is
        // cancelled.
        if (!dialog)
            return KXPromptAnswer::cancelled();
        dialog->selectFrame(frame);
        dialog->setCreateQRCode(qr);
        dialog->setFrameBounds(bounds);
        return KXPromptAnswer::acceptedDialog();
    });
}

// Reads the frame number from the instruction kept with the photo's source, not from the picture.
// The area must therefore already show a frame of a video.
int frameShownBy(const KXAreaAbstract* area)
{
    return KXFotoAccess::source(area->foto(), KXFotoRelationshipKit).createKit().instruction().frame().value();
}

// Takes the id of the area the strip refers to from the same instruction that holds the frame. The
// QR code tests compare it with the code's own id.
QString referenceOf(const KXAreaAbstract* area)
{
    return KXFotoAccess::source(area->foto(), KXFotoRelationshipKit).createKit().instruction().refAreaID();
}

// Counts the recorded prompts that were dialogs and leaves out the other kinds. The count is
// absolute, so the tests that expect 0 or 1 depend on a record that starts empty.
int dialogPrompts()
{
    int count = 0;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        count += prompt.kind == KXPrompt::Dialog ? 1 : 0;
    return count;
}
}

class ContentEdit : public KXContentEditFixture
{
protected:
    // Asked of the scene anew on each call, so that a call after undo() sees the codes it took
    // away or brought back.
    QList<KXAreaQRCode*> qrCodes() const { return scene->areas().filter<KXAreaQRCode>(); }
    KXFotoEditorWidget* photoEditor() const { return binding()->editor(); }
};

TEST_F(ContentEdit, APhotoAreaOpensThePhotoEditorOverTheDoublePagesPhotosInReadingOrder)
{
    // The areas are created in the reverse of the expected order, so the order of creation cannot
    // pass for reading order. Expected is the left page before the right one, and on the left page
    // y 100 before y 600.
    KXAreaAbstract* rightTop = photoArea(right, QRectF(100, 100, 300, 200), picture(QStringLiteral("c.png")));
    KXAreaAbstract* leftBottom = photoArea(left, QRectF(100, 600, 300, 200), picture(QStringLiteral("b.png")));
    KXAreaAbstract* leftTop = photoArea(left, QRectF(500, 100, 300, 200), picture(QStringLiteral("a.png")));
    // An area without a photo: the pool must still count 3.
    area(left, QRectF(100, 100, 200, 200));

    // The edit starts from the middle photo of the three, so that a pool which merely points at
    // its first entry fails the check of the current photo.
    editor->dialogController()->editContent(leftBottom);

    ASSERT_TRUE(binding()->isEditing());
    const KXFotoEditPool pool = photoEditor()->controller()->pool();
    ASSERT_EQ(pool.count(), 3);
    QStringList locations;
    for (const KXFotoEditPoolItem& item : pool.items())
        locations << item.sourceLocation().toString();
    EXPECT_EQ(locations, (QStringList{QStringLiteral("area:%1").arg(leftTop->areaId()),
                                      QStringLiteral("area:%1").arg(leftBottom->areaId()),
                                      QStringLiteral("area:%1").arg(rightTop->areaId())}));
    EXPECT_EQ(pool.currentFoto(), leftBottom->foto());
    EXPECT_EQ(photoEditor()->controller()->fotoEditorConfig(), KXFotoEditorConfig(3));
}

TEST_F(ContentEdit, AnEmptyPhotoAreaOnlyWarns)
{
    KXAreaAbstract* empty = area(left, QRectF(100, 100, 300, 200));
    KXWarningCapture warnings;

    // Having nothing to edit still counts as success: the macro warns and returns true, whereas a
    // conversion that fails or is cancelled makes it return false.
    EXPECT_TRUE(KXMacroEditContentFoto(empty).execute());

    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral("Kein Foto, das verändert werden könnte")));
    EXPECT_FALSE(binding()->isEditing());
}

TEST_F(ContentEdit, AVideoToConvertShowsProgressWithoutCancelBeforeTheFrameDialog)
{
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), video(QStringLiteral("clip.avi")));
    answerFrameDialog(4, false);
    // Both flags start with the value that fails the test, so a progress window that is never
    // found cannot go unnoticed.
    bool progressShown = false;
    bool withCancel = true;
    // Has to be queued before execute(), which blocks until the edit is over. The timer fires in
    // the event loop that runs while the progress window is open.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->labelText() == QStringLiteral("Das Video wird verarbeitet...")) {
                progressShown = true;
                // A progress dialog that offers cancelling has a button for it, so no push button
                // among its children means no cancel.
                withCancel = !progress->findChildren<QPushButton*>().isEmpty();
            }
        }
    });

    EXPECT_TRUE(KXMacroEditContentFoto(strip).execute());

    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(withCancel);
    // Stops the test if the area still shows the plain video, as frameShownBy() needs a frame's
    // instruction to read.
    ASSERT_TRUE(KXFotoAccess::isVideoFrame(strip->foto()));
    EXPECT_EQ(frameShownBy(strip), 4);
    EXPECT_EQ(KXVideo::create(strip->foto(), true).foto().mediaFormat().value(), 8388608);
    EXPECT_EQ(dialogPrompts(), 1);
}

namespace {
// The job pool holds one thread, busy with a job of its own, while a test
// runs: a job scheduled meanwhile waits in the queue.
class KXOneBusyPoolThread
{
public:
    KXOneBusyPoolThread() : myPool(KXBackgroundJobManager::instance()->pool()), myThreads(myPool->maxThreadCount())
    {
        // Lets earlier jobs finish first, so that the blocking job below gets the single thread at
        // once and nothing else is in the queue.
        myPool->waitForDone();
        myPool->setMaxThreadCount(1);
        // The job holds the thread until release() is called. The limit of 30000 ms keeps a test
        // that never releases from blocking the pool for ever.
        myPool->start([this] { myRelease.tryAcquire(1, 30000); });
    }
    // Releases before waiting, or waitForDone() would sit out the job's time limit. The wait has
    // to come before the members go, since the job uses the semaphore of this object.
    ~KXOneBusyPoolThread()
    {
        release();
        myPool->waitForDone();
        myPool->setMaxThreadCount(myThreads);
    }
    // May be called more than once, as by a test and then by the destructor: the job takes a
    // single permit and further ones stay unused.
    void release() { myRelease.release(); }
    QThreadPool* pool() const { return myPool; }

private:
    // Declared before myThreads, whose initialiser already reads the thread count from this pool.
    QThreadPool* myPool;
    int myThreads;
    QSemaphore myRelease;
};
}

// The conversion waits in the job queue when the pool is cleared, as at
// shutdown: the job is dropped unrun, and the edit ends instead of the
// window waiting for it for ever.
TEST_F(ContentEdit, AConversionDroppedFromTheQueueEndsTheEdit)
{
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), video(QStringLiteral("clip.avi")));
    const KXFoto original = strip->foto();
    answerFrameDialog(4, false);
    // Must exist before the edit starts, so that the conversion finds the only thread taken and
    // stays in the queue.
    KXOneBusyPoolThread busy;
    QElapsedTimer waited;
    waited.start();
    bool cleared = false;
    // Polls, because the progress window appears only inside the blocking execute() call below.
    QTimer watch;
    // Once the conversion waits (its progress is open), the queue is cleared.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!cleared) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (progress && progress->labelText() == QStringLiteral("Das Video wird verarbeitet...")) {
                    // Clearing removes only jobs that have not started, so the blocking job stays.
                    // It comes before the release: the other way round, the freed thread could
                    // take up the conversion before it is dropped.
                    busy.pool()->clear();
                    busy.release();
                    cleared = true;
                }
            }
        } else if (waited.elapsed() > 30000) {
            // Without a bound the edit would never return: fail, do not hang.
            ADD_FAILURE() << "the edit still waits for the dropped conversion";
            // std::_Exit() does not flush the streams, so the failure message would be lost
            // without this. The hard exit is needed because a recorded failure alone does not make
            // execute() return.
            std::fflush(stdout);
            std::_Exit(1);
        }
    });
    watch.start(10);

    EXPECT_FALSE(KXMacroEditContentFoto(strip).execute());

    EXPECT_TRUE(cleared);
    // The answerer is installed and would accept, so a count of 0 shows that the edit ended before
    // it reached the frame dialog.
    EXPECT_EQ(dialogPrompts(), 0);
    EXPECT_EQ(strip->foto(), original);
}

TEST_F(ContentEdit, AFailingConversionEndsTheEditWithoutTheDialog)
{
    QFile broken(QDir(folder.path()).filePath(QStringLiteral("broken.avi")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The name promises a video but the content is plain text, so the failure comes from
    // converting it and not from a missing file.
    broken.write("no video at all");
    broken.close();
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), KXFoto(broken.fileName()));
    answerFrameDialog(4, false);

    EXPECT_FALSE(KXMacroEditContentFoto(strip).execute());

    EXPECT_EQ(dialogPrompts(), 0);
    EXPECT_EQ(strip->foto(), KXFoto(broken.fileName()));
}

TEST_F(ContentEdit, AQRCodeChosenIsOneAreaReferencedByTheStripAndOneUndoTakesBoth)
{
    // Set before the edit, as the product decides whether a QR code may be offered at all.
    product->setQrCodeAllowed(true);
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), clip);
    answerFrameDialog(5, true, KXIntRange(2, 10));
    // Taken after the set-up, so that the difference counts the steps of the edit alone.
    const int steps = undoSteps();

    editor->dialogController()->editContent(strip);

    ASSERT_EQ(qrCodes().size(), 1);
    KXAreaQRCode* qr = qrCodes().first();
    EXPECT_FALSE(qr->areaID().isEmpty());
    // The link runs from the strip to the code: the instruction in the strip's photo names the
    // code's area id, and both have to agree.
    EXPECT_EQ(referenceOf(strip), qr->areaID());
    EXPECT_EQ(qr->decoration().frameBounds(), KXIntRange(2, 10));
    EXPECT_EQ(qr->video(), clip);
    EXPECT_EQ(frameShownBy(strip), 5);
    // The new frame and the new code share one step. The single undo below therefore removes the
    // code and gives the strip its clip back.
    EXPECT_EQ(undoSteps(), steps + 1);

    undo();

    EXPECT_TRUE(qrCodes().isEmpty());
    EXPECT_EQ(strip->foto(), clip);
}

TEST_F(ContentEdit, TheQRCodeIsFoundAgainByItsIdAndTurningItOffRemovesItInTheSameStep)
{
    product->setQrCodeAllowed(true);
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), video(QStringLiteral("clip.mp4")));
    answerFrameDialog(5, true);
    editor->dialogController()->editContent(strip);
    ASSERT_EQ(qrCodes().size(), 1);
    // Kept as a copy, since the edit below removes the area it belongs to.
    const QString id = qrCodes().first()->areaID();
    const KXFoto firstFrame = strip->foto();
    bool dialogStartedWithQr = false;
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXVideoFrameSelectionDialog*>(prompt.dialog);
        // Has to be read before the choice is switched off two lines further down. It shows that
        // the second edit found the existing code through the strip's reference.
        dialogStartedWithQr = dialog->createQRCode();
        dialog->selectFrame(9);
        dialog->setCreateQRCode(false);
        return KXPromptAnswer::acceptedDialog();
    });
    const int steps = undoSteps();

    editor->dialogController()->editContent(strip);

    EXPECT_TRUE(dialogStartedWithQr);
    EXPECT_TRUE(qrCodes().isEmpty());
    EXPECT_EQ(frameShownBy(strip), 9);
    EXPECT_EQ(undoSteps(), steps + 1);

    undo();

    ASSERT_EQ(qrCodes().size(), 1);
    // The code must come back under its old id, or the reference in the strip's restored photo
    // would lead nowhere.
    EXPECT_EQ(qrCodes().first()->areaID(), id);
    EXPECT_EQ(strip->foto(), firstFrame);
}

TEST_F(ContentEdit, ExplorerVideosWithoutEmptyAreasLandAnEighthOfTheDoublePageApart)
{
    // The counter outlives a single edit, which is how one video learns how far to move from the
    // one before. Without the reset, earlier videos would shift the start.
    KXMacroEditVideoForAreaCreation::resetPositionCounter();
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    answerFrameDialog(1, false);

    for (int i = 0; i < 3; ++i)
        editor->dialogController()->editExplorerVideoForAreaCreation(clip);

    const KXAreaAbstractList created = scene->areas().filter(KXAreaTypePhoto);
    ASSERT_EQ(created.size(), 3);
    const QSizeF size = scene->sceneRect().size();
    for (int i = 1; i < 3; ++i) {
        // Measured from the first area, so the test does not fix where that one lies. In a scene
        // 1600 wide the second area would be 200 further right and the third 400.
        const QPointF offset = created.at(i)->rectInModel().topLeft() - created.at(0)->rectInModel().topLeft();
        EXPECT_NEAR(offset.x(), i * size.width() / 8, 0.5) << i;
        EXPECT_NEAR(offset.y(), i * size.height() / 8, 0.5) << i;
        EXPECT_TRUE(KXFotoAccess::isVideoFrame(created.at(i)->foto()));
    }
}

// The empty area lies on the right page, the left one (the double page's
// first usable page) is full: the video still goes into the empty area.
TEST_F(ContentEdit, AnExplorerVideoFillsTheFirstEmptyAreaOnItsOwnPage)
{
    const KXFoto leftPhoto = picture(QStringLiteral("a.png"));
    KXAreaAbstract* full = photoArea(left, QRectF(100, 100, 300, 200), leftPhoto);
    KXAreaAbstract* empty = area(right, QRectF(100, 100, 320, 240));
    answerFrameDialog(2, false);

    editor->dialogController()->editExplorerVideoForAreaCreation(video(QStringLiteral("clip.mp4")));

    // Still two photo areas: a video that made an area of its own instead of filling the empty one
    // would give three.
    EXPECT_EQ(scene->areas().filter(KXAreaTypePhoto).size(), 2);
    EXPECT_EQ(frameShownBy(empty), 2);
    EXPECT_EQ(full->foto(), leftPhoto);
}

// Cancelling the conversion's progress (as its Escape would, were it offered)
// cancels the conversion: the edit ends without the frame dialog.
TEST_F(ContentEdit, ACancelledConversionProgressCancelsTheConversion)
{
    KXAreaAbstract* strip = photoArea(left, QRectF(100, 100, 320, 240), video(QStringLiteral("clip.avi")));
    const KXFoto original = strip->foto();
    answerFrameDialog(4, false);
    KXOneBusyPoolThread busy;
    bool cancelled = false;
    QTimer watch;
    // The conversion waits in the queue while its progress is cancelled.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (!cancelled && progress && progress->labelText() == QStringLiteral("Das Video wird verarbeitet...")) {
                // The signal is emitted directly, because this progress window has no button that
                // a test could press.
                emit progress->canceled();
                cancelled = true;
                // Released only after the cancel, otherwise the conversion could start and finish
                // before it is cancelled.
                busy.release();
            }
        }
    });
    watch.start(10);

    EXPECT_FALSE(KXMacroEditContentFoto(strip).execute());

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialogPrompts(), 0);
    EXPECT_EQ(strip->foto(), original);
}

TEST_F(ContentEdit, AFailedExplorerVideoTakesBackOnlyItsOwnStep)
{
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    answerFrameDialog(1, false);
    editor->dialogController()->editExplorerVideoForAreaCreation(clip);
    ASSERT_EQ(scene->areas().size(), 1);
    const int steps = undoSteps();
    // Replaces the answerer of the first video, so that the second edit has its frame dialog
    // cancelled.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    editor->dialogController()->editExplorerVideoForAreaCreation(clip);

    EXPECT_EQ(scene->areas().size(), 1);
    EXPECT_TRUE(KXFotoAccess::isVideoFrame(scene->areas().first()->foto()));
    // Compares the position in the undo stack with the count before the failed edit. A higher
    // index would mean that its step stayed, a lower one that the first video's step was taken
    // back too.
    EXPECT_EQ(product->undoController()->stack()->index(), steps);
}

struct SchemaCase
{
    bool accepted;
    // The scheme the area must have after the edit, in the stored form and not as the list shows
    // it.
    QString expected;
    int steps;
};

class CalendariumSchema : public KXContentEditFixture, public ::testing::WithParamInterface<SchemaCase>
{
};

TEST_P(CalendariumSchema, TheChosenSchemeIsOneStepACancelledDialogNone)
{
    auto* calendarium = qobject_cast<KXAreaCalendarium*>(area(left, QRectF(0, 500, 1000, 500), KXAreaTypeCalendarium));
    KXCalendariumAppearance appearance;
    appearance.setColorSchema(QStringLiteral("Klassisch"));
    // Gives the area a known scheme other than the one picked below, so that a change can be told
    // from no change.
    calendarium->setAppearance(appearance);
    const bool accepted = GetParam().accepted;
    QString title;
    KXRequest::setAnswerer([accepted, &title](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXAreaCalendariumSchemaDialog*>(prompt.dialog);
        title = prompt.title;
        QAbstractItemModel* shown = dialog->schemaView()->model();
        // Looks for the displayed text from the first row on and stops at one exact match. The row
        // reads Blau, while the value stored for it is Blau|01.
        const QModelIndexList blue =
            shown->match(shown->index(0, 0), Qt::DisplayRole, QStringLiteral("Blau"), 1, Qt::MatchExactly);
        if (!blue.isEmpty())
            dialog->schemaView()->setCurrentIndex(blue.first());
        // The row is selected in both cases, so the cancelled one shows that selecting alone does
        // not change the area.
        return accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    const int steps = undoSteps();

    editor->dialogController()->editContent(calendarium);

    EXPECT_EQ(title, QStringLiteral("Farbkombination wählen"));
    EXPECT_EQ(calendarium->appearance().colorSchema(), GetParam().expected);
    EXPECT_EQ(undoSteps() - steps, GetParam().steps);
    undo();
    EXPECT_EQ(calendarium->appearance().colorSchema(), QStringLiteral("Klassisch"));
}

INSTANTIATE_TEST_SUITE_P(Answers, CalendariumSchema,
                         ::testing::Values(SchemaCase{true, QStringLiteral("Blau|01"), 1},
                                           SchemaCase{false, QStringLiteral("Klassisch"), 1}));

TEST_F(ContentEdit, DoubleClickingAPhotoAreaOnTheCanvasOpensThePhotoEditor)
{
    KXAreaAbstract* shown = photoArea(left, QRectF(200, 200, 300, 200), picture(QStringLiteral("a.png")));
    editor->pageNavigationController()->gotoSceneAtIndex(0);
    KXApplicationController::instance()->changeTo(KXProgramModeEditor);
    KXMainWindow::instance()->resize(1400, 900);
    KXMainWindow::instance()->show();
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    canvas->setZoomFactor(100);
    // Lets the showing and resizing take effect before canvas positions are worked out from the
    // scene.
    QCoreApplication::processEvents();
    ASSERT_TRUE(canvas->isVisible());

    // With "Fotoeditor wird gestartet" off, a double click opens nothing.
    KXFotoSettings::instance()->setGotoToolBoxOnDoubleClick(false);
    // The point is the centre of the photo area: 200 + 300 / 2 = 350 across and 200 + 200 / 2 =
    // 300 down. It has to be mapped, as the click is given in viewport coordinates.
    QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(QPointF(350, 300)));
    EXPECT_FALSE(binding()->isEditing());
    KXFotoSettings::instance()->setGotoToolBoxOnDoubleClick(true);

    QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(QPointF(350, 300)));

    ASSERT_TRUE(binding()->isEditing());
    EXPECT_EQ(photoEditor()->currentFoto(), shown->foto());
}

// The parameter is the number of strips that already show the video of the QR code.
class QRCodeWithoutId : public ContentEdit, public ::testing::WithParamInterface<int>
{
};

TEST_P(QRCodeWithoutId, FindsItsStripOnlyWhenExactlyOneUnreferencedStripShowsItsVideo)
{
    product->setQrCodeAllowed(true);
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    const KXVideo source = KXVideo::create(clip, false);
    QList<KXAreaAbstract*> strips;
    // The strips are 320 wide and start 350 apart, so they do not overlap: the first covers 100 to
    // 420 and the second begins at 450.
    for (int i = 0; i < GetParam(); ++i)
        strips << photoArea(left, QRectF(100 + 350 * i, 100, 320, 240),
                            source.createFrameFoto(KXVideoStripConfig(KXVideoFrameIndex(3))));
    auto* qr = qobject_cast<KXAreaQRCode*>(area(right, QRectF(100, 100, 300, 300), KXAreaTypeQRCode));
    // The code gets its video but no strip refers to it, which leaves the video as the only way to
    // find a strip.
    qr->setVideo(clip);
    // Not one of the expected values, so a dialog that never opens fails the check in both cases.
    int startFrame = -1;
    KXRequest::setAnswerer([&startFrame](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXVideoFrameSelectionDialog*>(prompt.dialog);
        startFrame = dialog->videoStripConfig().frame().value();
        dialog->selectFrame(7);
        dialog->setCreateQRCode(true);
        return KXPromptAnswer::acceptedDialog();
    });

    editor->dialogController()->editContent(qr);

    // One matching strip is taken and the dialog starts at its frame 3. With two the match is
    // ambiguous, neither is taken and the dialog starts at frame 0.
    EXPECT_EQ(startFrame, GetParam() == 1 ? 3 : 0);
    ASSERT_FALSE(qr->areaID().isEmpty());
    const KXAreaAbstractList photoAreas = scene->areas().filter(KXAreaTypePhoto);
    if (GetParam() == 1) {
        EXPECT_EQ(photoAreas.size(), 1);
        EXPECT_EQ(frameShownBy(strips.first()), 7);
        EXPECT_EQ(referenceOf(strips.first()), qr->areaID());
    } else {
        // The existing strips are left alone and the edit adds one of its own, so two strips
        // become three photo areas, with the new one last in the list.
        ASSERT_EQ(photoAreas.size(), GetParam() + 1);
        EXPECT_EQ(frameShownBy(photoAreas.last()), 7);
        EXPECT_EQ(referenceOf(photoAreas.last()), qr->areaID());
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, QRCodeWithoutId, ::testing::Values(1, 2));
