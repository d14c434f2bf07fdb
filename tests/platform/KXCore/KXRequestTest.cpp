#include "KXRequest.h"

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
