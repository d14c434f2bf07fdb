/*
 * Checks how prompts are answered without a user, that a closed prompt gives the activation back,
 * and in which folder a save dialog starts. A prompt takes a queued answer first, then asks the
 * answerer, and otherwise falls back to its default button; it is recorded in each case. Answerer,
 * recording and interactive mode are static state of KXRequest, and the start folder depends on
 * HOME and a stored last folder. Tests therefore put back what they change.
 */
#include "KXDiskAccessSettings.h"
#include "KXRequest.h"
#include "KXRequestDiskAccess.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class KXRequestRouting : public ::testing::Test
{
protected:
    // The state is static and outlives the fixture's request object; a leftover answerer or
    // recording would change what the next test sees.
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
    }
    KXRequest request;
};

TEST_F(KXRequestRouting, QueuedAnswersComeFirstThenTheAnswererThenDefaults)
{
    // Each answer here is the opposite of the default passed along, so the result shows where it
    // came from: No is queued while the default is yes.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    EXPECT_FALSE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("first"), QString(), true));

    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });
    EXPECT_TRUE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("second"), QString(), false));

    KXRequest::setAnswerer(nullptr);
    // With the queue used up and no answerer, the last argument decides; it is tried both ways.
    EXPECT_FALSE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("third"), QString(), false));
    EXPECT_TRUE(request.yesNoQuestion(QStringLiteral("T"), QStringLiteral("fourth"), QString(), true));

    const QList<KXPrompt> recorded = KXRequest::recordedPrompts();
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded.at(0).text, QStringLiteral("first"));
    // Index 2 is the third question, whose default of false is recorded as the No button.
    EXPECT_EQ(recorded.at(2).defaultButton, QMessageBox::No);
}

TEST_F(KXRequestRouting, MessageBoxRecordsButtonsWithTheirLabels)
{
    // Three button places are passed, but the third is NoButton and leaves no entry in the record.
    // The Abort after it is the default and thus the answer here, since nothing is queued and no
    // answerer is set.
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
    // The window has to be active before the prompt opens, or there would be no activation to hand
    // back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Lets ask run the function it is given, which it needs for the dialog to open at all.
    KXRequest::setNonInteractive(false);
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    // Proves afterwards that the function ran and that its dialog really took the activation.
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
    // Set back before the assertions: a failed ASSERT leaves the test at once, and later prompts
    // would then wait for a user.
    KXRequest::setNonInteractive(true);

    ASSERT_TRUE(shown);
    EXPECT_FALSE(answer.accepted);
    // Activation arrives through the event loop, so the check waits for it and gives up after a
    // time limit.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }));
}

namespace {
// Where the save dialog starts: a home with or without a documents
// folder, a folder used last that may be gone.
enum class Kept { Nothing, ExistingLastFolder, MissingLastFolder };

struct SaveStartCase
{
    const char* name;
    // A leading "~" is replaced by the temporary home folder, whose path is only known at run
    // time.
    const char* proposed;
    bool documentsExist;
    Kept kept;
    // Below the home folder; "" for the proposed path as given.
    const char* expected;
};

class SaveDialogStart : public ::testing::TestWithParam<SaveStartCase>
{
protected:
    // Qt takes the home folder from HOME on Unix, so the dialog's start can be tested in an empty
    // home without touching the user's own.
    void SetUp() override
    {
        myHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HOME", myHome);
        // The settings object lives on after the test; a folder kept under 2 would become the
        // start of the next case.
        KXDiskAccessSettings::instance()->setLastDirectory(2, QString());
    }
    QTemporaryDir home;
    QByteArray myHome;
};
} // namespace

// A name alone or a folder that is gone never opens the dialog in the
// program's working folder.
TEST_P(SaveDialogStart, IsAnExistingFolderWithTheProposedName)
{
    const SaveStartCase& c = GetParam();
    QDir folder(home.path());
    if (c.documentsExist)
        folder.mkpath(QStringLiteral("Documents"));
    // This folder exists in each case, while "weg" and "Dokumente" are never created and serve as
    // the missing ones.
    folder.mkpath(QStringLiteral("Projekte"));
    if (c.kept == Kept::ExistingLastFolder)
        KXDiskAccessSettings::instance()->setLastDirectory(2, folder.filePath(QStringLiteral("Projekte")));
    if (c.kept == Kept::MissingLastFolder)
        KXDiskAccessSettings::instance()->setLastDirectory(2, folder.filePath(QStringLiteral("weg")));
    const QString proposed = QString::fromUtf8(c.proposed).replace(QStringLiteral("~"), home.path());

    const QString start = KXRequestDiskAccess::startPath(2, proposed);

    // An empty expectation means that the proposed path must come back unchanged.
    const QString expected = QString::fromUtf8(c.expected).isEmpty() ? proposed : folder.filePath(QString::fromUtf8(c.expected));
    EXPECT_EQ(start, expected);
}

// An existing folder in the proposed path wins. Otherwise only the file name is kept and the
// folder used last is tried, then the documents, then the home. "Urlaub.vbk" goes to Projekte
// although Documents exists too; in the last case "Dokumente", "weg" and Documents are all
// missing, which leaves the home itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialogStart,
    ::testing::Values(
        SaveStartCase{"AbsoluteInAnExistingFolder", "~/Projekte/Urlaub.vbk", false, Kept::Nothing, ""},
        SaveStartCase{"NameAloneGoesToTheLastFolder", "Urlaub.vbk", true, Kept::ExistingLastFolder,
                      "Projekte/Urlaub.vbk"},
        SaveStartCase{"NameAloneGoesToTheDocuments", "Auftragsbestätigung.pdf", true, Kept::Nothing,
                      "Documents/Auftragsbestätigung.pdf"},
        SaveStartCase{"MissingFolderAndNoDocumentsGoToTheHome", "~/Dokumente/Urlaub.vbk", false,
                      Kept::MissingLastFolder, "Urlaub.vbk"}),
    [](const ::testing::TestParamInfo<SaveStartCase>& info) { return std::string(info.param.name); });
