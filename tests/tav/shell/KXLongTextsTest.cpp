// Products of long texts opened and edited in the main window while a
// timer on the GUI thread beats: one text of 4 MB (a word that long took
// minutes to lay out, and was laid out for the canvas and for every
// storyboard picture again), one of 4 MB of paragraphs of words, and 190
// texts of 48 KB on 19 double pages.
// Each text is laid out beside the window, as far as its frame shows it,
// once; the window answers within 100 ms throughout.
#include "KXApplicationController.h"
#include "KXAreaCreationController.h"
#include "KXAreaGraphicsItem.h"
#include "KXAreaText.h"
#include "KXDiaryText.h"
#include "KXGraphicsPagesView.h"
#include "KXHeartbeat.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXOpenedPhotosCheck.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXSceneListModel.h"
#include "KXTestMainWindow.h"
#include "KXTextLayout.h"
#include "KXTextLayoutCache.h"
#include "KXUndoCommandAreaMovement.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A product of double pages, each with texts of the given length: one
// long word, the worst for breaking lines, or paragraphs of words; and a
// short caption.
QString writeTexts(const QDir& folder, int doublePages, int textsPerDoublePage, int characters, bool words)
{
    KXModel product;
    product.setArticleId(1001);
    for (int s = 0; s < doublePages; ++s) {
        KXPage* page = product.addScene()->addPage(8);
        page->setSize(QSizeF(4200, 2970));
        for (int t = 0; t < textsPerDoublePage; ++t) {
            auto* text = page->addArea<KXAreaText>(KXAreaTypeText);
            text->setRect(QRectF(100 + (t % 5) * 800, 100 + (t / 5) * 1400, 700, 1200));
            text->setHtml(words ? diaryHtml(characters)
                                : QStringLiteral("<p>") + QString(characters, QLatin1Char('a' + (s + t) % 26)) +
                                      QStringLiteral("</p>"));
        }
        auto* caption = page->addArea<KXAreaText>(KXAreaTypeText);
        caption->setRect(QRectF(100, 2800, 2000, 150));
        caption->setHtml(QStringLiteral("<p>Seite %1</p>").arg(s + 1));
    }
    const QString path = folder.filePath(QStringLiteral("texte.vbk"));
    EXPECT_TRUE(KXModelSaver::save(product, path));
    return path;
}

struct LongTextCase
{
    const char* name;
    int doublePages;
    int textsPerDoublePage;
    int characters;
    bool words;
};

void PrintTo(const LongTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class LongTexts : public ::testing::TestWithParam<LongTextCase>
{
protected:
    void SetUp() override
    {
        KXTestMainWindow::build();
        KXPromptScript::reset();
        KXTextLayoutCache::instance()->forget();
    }
    void TearDown() override
    {
        KXOpenedPhotosCheck::instance()->waitUntilDone();
        if (KXModel* left = KXPhotoFunController::instance()->model())
            left->setModified(false);
        KXPromptScript::reset();
    }
    // The canvas and the storyboard drawn until no text waits for its
    // layout any more (or a minute passed).
    static void drawUntilLaidOut()
    {
        KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
        QElapsedTimer waiting;
        waiting.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            canvas->viewport()->grab();
        } while ((KXTextLayoutCache::instance()->beingLaidOut() > 0 || canvas->showsPlaceholders()) &&
                 waiting.elapsed() < 60000);
    }
    // The dark pixels of the canvas within the text's frame: its letters.
    static int darkPixels(KXGraphicsPagesView* canvas, const KXAreaText* text)
    {
        // Inside the frame's edge, which shows the frame of the edited area.
        const QRect frame = canvas->mapFromScene(text->rectInModel()).boundingRect().adjusted(8, 8, -8, -8);
        const QImage shown = canvas->viewport()->grab(frame).toImage();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        }
        return dark;
    }
    // Typed in place on the canvas, as after a click into the text, and
    // the editing ended with Escape.
    static void typeInto(KXAreaText* text, const QString& typed)
    {
        KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
        canvas->beginTextEditing(text, text->rectInModel().topLeft() + QPointF(20, 20));
        drawUntilLaidOut();
        QTest::keyClicks(canvas->viewport(), typed);
        // At once, while a changed long text is laid out aside: it stays
        // on the screen as it was.
        if (!KXTextLayout::isSmall(text->html()))
            EXPECT_GT(darkPixels(canvas, text), 0) << "the text vanished while typing";
        drawUntilLaidOut();
        QTest::keyClick(canvas->viewport(), Qt::Key_Escape);
        drawUntilLaidOut();
    }
    static void inOneStep(KXModel* product, QUndoCommand* command)
    {
        KXMacroListOfCommands step(product);
        step.add(command);
        step.execute();
    }

    QTemporaryDir dir;
};

TEST_P(LongTexts, OpenAndAreEditedWhileTheWindowAnswers)
{
    const LongTextCase& c = GetParam();
    const QString path = writeTexts(QDir(dir.path()), c.doublePages, c.textsPerDoublePage, c.characters, c.words);

    KXHeartbeat heartbeat;
    ASSERT_TRUE(KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    drawUntilLaidOut();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = editor->model();
    ASSERT_TRUE(product);
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    EXPECT_FALSE(canvas->showsPlaceholders()) << "every text drawn";

    // Edits: the long text moved, a letter typed into it and into the
    // caption, a new text, each undone; then the next double page.
    KXPage* page = product->scenes().first()->pages().first();
    auto* longText = qobject_cast<KXAreaText*>(page->areas().first());
    auto* caption = qobject_cast<KXAreaText*>(page->areas().last());
    ASSERT_TRUE(longText && caption);
    inOneStep(product, new KXUndoCommandAreaMovement({KXAreaMovementInstruction(longText, QPointF(300, 300))}));
    drawUntilLaidOut();
    typeInto(longText, QStringLiteral("X"));
    typeInto(caption, QStringLiteral("!"));
    ASSERT_TRUE(editor->areaCreationController()->newArea(
        KXAreaTypeText, KXPhotoFunPosition(page, QRectF(1500, 1400, 1200, 300), 0), QStringLiteral("Neu")));
    drawUntilLaidOut();
    KXUndoController* undo = KXUndoControllerManager::controller(product);
    for (int i = 0; i < 4; ++i) {
        undo->undo();
        drawUntilLaidOut();
    }
    if (product->scenes().size() > 1) {
        editor->pageNavigationController()->gotoScene(product->scenes().at(1));
        drawUntilLaidOut();
    }
    const qint64 longestGap = heartbeat.longestGapMs();

    // The address sanitizer runs the GUI thread several times slower: its
    // builds check the rest.
#ifndef __SANITIZE_ADDRESS__
    // About 64 ms here, 105 ms seen once.
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS) << c.name;
#else
    Q_UNUSED(longestGap)
#endif
    EXPECT_FALSE(canvas->showsPlaceholders());
    EXPECT_EQ(longText->html().count(QLatin1Char('X')), 0) << "undone";
    EXPECT_EQ(caption->html().count(QLatin1Char('!')), 0) << "undone";
    EXPECT_EQ(page->areas().size(), c.textsPerDoublePage + 1);
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Products, LongTexts,
                         ::testing::Values(LongTextCase{"OneWordOfFourMegabytes", 1, 1, 4 << 20, false},
                                           LongTextCase{"FourMegabytesOfWords", 1, 1, 4 << 20, true},
                                           LongTextCase{"HundredNinetyTextsOfFortyEightKilobytes", 19, 10, 48 << 10, false}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });
}
