#include "KXRequest.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

class KXRequestRouting : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
    }
    KXRequest request;
};

TEST_F(KXRequestRouting, QueuedAnswersComeFirstThenTheAnswererThenDefaults)
{
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    EXPECT_FALSE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("first"), QString(), true));

    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });
    EXPECT_TRUE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("second"), QString(), false));

    KXRequest::setAnswerer(nullptr);
    EXPECT_FALSE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("third"), QString(), false));
    EXPECT_TRUE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("fourth"), QString(), true));

    const QList<KXPrompt> recorded = KXRequest::recordedPrompts();
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded.at(0).text, QStringLiteral("first"));
    EXPECT_EQ(recorded.at(2).defaultButton, QMessageBox::No);
}

TEST_F(KXRequestRouting, MessageBoxRecordsButtonsWithTheirLabels)
{
    const auto pressed = request.messageBox(QStringLiteral("T"), QStringLiteral("text"), QString(),
                                            QMessageBox::Information, QMessageBox::Yes, QMessageBox::Abort,
                                            QMessageBox::NoButton, QMessageBox::Abort, nullptr, QStringLiteral("Löschen"));
    EXPECT_EQ(pressed, QMessageBox::Abort);
    const KXPrompt prompt = KXRequest::recordedPrompts().last();
    EXPECT_EQ(prompt.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Abort}));
    EXPECT_EQ(prompt.buttonLabels.first(), QStringLiteral("Löschen"));
}

// A prompt without a parent leaves no active window behind when it closes,
// so the window it was asked from must be activated again: its shortcuts
// only work while it is active.
TEST_F(KXRequestRouting, ClosedPromptHandsTheActivationBack)
{
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    KXRequest::setNonInteractive(false);
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    bool shown = false;
    const KXPromptAnswer answer = KXRequest::ask(prompt, [&shown] {
        QDialog dialog;
        dialog.show();
        dialog.activateWindow();
        shown = QTest::qWaitForWindowActive(&dialog);
        dialog.hide();
        // As on a desktop without a window manager: no window is active.
        QApplication::setActiveWindow(nullptr);
        return KXPromptAnswer::cancelled();
    });
    KXRequest::setNonInteractive(true);

    ASSERT_TRUE(shown);
    EXPECT_FALSE(answer.accepted);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }));
}
