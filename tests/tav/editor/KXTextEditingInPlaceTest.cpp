/*
 * Edits a text on the canvas by sending mouse clicks and key presses to the viewport. SetUp shows
 * the first scene and puts one text on it, and clickInto() opens that text for editing. The tests
 * then compare the text, its character formats and the number of undo steps. Pending events are
 * processed after clicks and single keys, so that their effects are in place before they are read.
 */
#include "KXEditorAreaFixture.h"

#include "KXAreaText.h"
#include "KXPageNavigationController.h"
#include "KXTextFormatController.h"

#include <QTest>
#include <QTextCursor>

// A text edited where it stands on the canvas: click into it, type, mark.
class KXTextEditingInPlaceTest : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the editor and the page are used right after
        // it; TearDown goes the opposite way.
        KXEditorAreaFixture::SetUp();
        editor->pageNavigationController()->gotoSceneAtIndex(0);
        canvas = editor->graphicsPagesView();
        canvas->resize(800, 500);
        canvas->setZoomFactor(100);
        canvas->show();
        text = qobject_cast<KXAreaText*>(left->addArea(KXAreaTypeText));
        text->setRect({100, 100, 800, 300});
        text->setText(QStringLiteral("Hallo Welt"));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        canvas->hide();
        KXEditorAreaFixture::TearDown();
    }

    // Selects the text with a first click, then clicks into it.
    void clickInto()
    {
        // The middle of the text's rectangle: 100 + 800/2 = 500 and 100 + 300/2 = 250.
        const QPoint at = canvas->mapFromScene(QPointF(500, 250));
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(canvas->viewport(), k, modifiers);
        QCoreApplication::processEvents();
    }

    KXGraphicsPagesView* canvas = nullptr;
    KXAreaText* text = nullptr;
};

TEST_F(KXTextEditingInPlaceTest, TypingIsOneUndoStepThatRestoresTheText)
{
    clickInto();
    ASSERT_EQ(canvas->editedText(), text);
    key(Qt::Key_End);
    QTest::keyClicks(canvas->viewport(), QStringLiteral("!!"));
    // Two exclamation marks typed and one removed leave one. All three keys belong to the same
    // step, so undo returns to the text before the first of them.
    key(Qt::Key_Backspace);
    EXPECT_EQ(text->text(), QStringLiteral("Hallo Welt!"));
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(text->text(), QStringLiteral("Hallo Welt"));
}

TEST_F(KXTextEditingInPlaceTest, BoldOnAMarkedWordChangesOnlyThatWord)
{
    clickInto();
    // From the start of the text, five steps to the right with Shift held mark "Hallo".
    key(Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(text->selectedText(), QStringLiteral("Hallo"));
    KXTextFormatController::instance()->toggleTextBold(true);
    QTextCursor cursor(text->textDocument());
    // charFormat() describes the character before the cursor, so 1 and 5 look at the first and
    // last letter of "Hallo", 7 and 10 at those of "Welt".
    for (int position : {1, 5, 7, 10}) {
        cursor.setPosition(position);
        EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, position <= 5) << position;
    }
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(KXTextEditingInPlaceTest, EscapeEndsEditingAndKeysGoBackToTheCanvas)
{
    clickInto();
    key(Qt::Key_Escape);
    EXPECT_EQ(canvas->editedText(), nullptr);
    // The typed letter has to leave the text alone once editing has ended, and so no undo step may
    // appear.
    QTest::keyClicks(canvas->viewport(), QStringLiteral("x"));
    EXPECT_EQ(text->text(), QStringLiteral("Hallo Welt"));
    EXPECT_EQ(undoSteps(), 0);
}
