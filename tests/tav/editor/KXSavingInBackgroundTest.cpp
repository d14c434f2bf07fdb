// The save action writes the product's file in the background: the product
// is clean at once, saves follow one another in order, and a write that
// fails is reported as a failed save in the GUI thread is.
#include "KXSaveCartFixture.h"

#include "KXFileReplacer.h"
#include "KXModelLoadController.h"
#include "KXPromptScript.h"
#include "KXPage.h"
#include "KXProjectDocumentBuilder.h"
#include "KXProjectWriteInBackground.h"
#include "KXScene.h"

#include <QFile>
#include <QTimer>

namespace {
// Passed to KXFileReplacer as its copy operation. Returning false makes the backup of the existing
// file fail, which stops the save before the old file is replaced.
bool failingCopy(const QString&, const QString&)
{
    return false;
}

// Reads the title back from disk into a fresh model, so the answer doesn't depend on the product
// the editor holds. An unreadable file gives a marker that equals none of the titles used here, so
// a comparison fails instead of crashing.
QString titleIn(const QString& path)
{
    std::unique_ptr<KXModel> model(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    return model ? model->title() : QStringLiteral("<unreadable>");
}

class SavingInBackground : public KXSaveCartTest
{
protected:
    SavingInBackground()
    {
        // Shift held during a save leads to the file dialog, so the keyboard state is pinned to
        // none.
        editor->setKeyboardModifierSource([] { return Qt::NoModifier; });
        KXRequest::clearRecording();
    }
    ~SavingInBackground() override
    {
        // Pending writes have to end first: they still need the file operations reset on the next
        // line and the temporary folder, which the base class removes after this body.
        KXProjectWriteInBackground::instance()->finish();
        KXFileReplacer::setFileOperations(nullptr, nullptr);
        editor->setKeyboardModifierSource(nullptr);
        editor->setModel(nullptr);
    }

    // A book saved once to its file, titled anew since.
    KXModel* changedBook(const QString& title)
    {
        KXModel* book = product(1001, 40, QStringLiteral("B1"));
        // The file now holds the title "Urlaub" that product() gives. The new title exists only in
        // memory, so reading "Urlaub" later means that no further save reached the file.
        EXPECT_TRUE(KXModelLoadController::saveToFile(book, QFileInfo(file), 0, nullptr));
        book->setTitle(title);
        book->setChanged();
        editor->setModel(book);
        return book;
    }

    // Initialised from the base class's temporary folder, which is already constructed when this
    // member is.
    const QString file = projectFile(QStringLiteral("buch.vbk"));
};

struct FailedSaveCase
{
    // Becomes the suffix of the test's name, so it has to consist of characters that googletest
    // allows there.
    const char* name;
    bool inBackground;
};

class FailedSave : public SavingInBackground, public ::testing::WithParamInterface<FailedSaveCase>
{
};
}

TEST_P(FailedSave, IsReportedWithTheSameTextsAndLeavesTheFileAndTheProductChanged)
{
    KXModel* book = changedBook(QStringLiteral("neu"));
    KXFileReplacer::setFileOperations(failingCopy, nullptr);
    if (GetParam().inBackground) {
        // The call returns true because the write is only queued at this point. The failed copy
        // shows up as the false result of finish().
        EXPECT_TRUE(editor->saveInBackground());
        EXPECT_FALSE(KXProjectWriteInBackground::instance()->finish());
    } else {
        EXPECT_FALSE(editor->save());
    }

    const QList<KXPrompt> shown = KXPromptScript::promptsNamed(QStringLiteral("saveFailed"));
    // Stops here on any other count, as first() on an empty list is undefined. One entry also
    // shows that the failure isn't reported twice.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().text.startsWith(QStringLiteral("Das Projekt konnte nicht unter „%1“ gespeichert werden.")
                                                  .arg(QDir::toNativeSeparators(file))));
    // The details name the path as it was passed in, while the main text above shows it with
    // native separators.
    EXPECT_EQ(shown.first().details, QStringLiteral("Das Projekt konnte nicht nach %1 gespeichert werden. Die "
                                                    "Sicherungskopie der bisherigen Datei konnte nicht angelegt werden.")
                                         .arg(file));
    EXPECT_EQ(titleIn(file), QStringLiteral("Urlaub"));
    // In the background case the mark was cleared when the save was queued, so the failure has to
    // set it again. Otherwise the unsaved title could be lost without a question.
    EXPECT_TRUE(book->isModified());
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedSave,
                         ::testing::Values(FailedSaveCase{"InTheGuiThread", false}, FailedSaveCase{"InTheBackground", true}),
                         [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return std::string(info.param.name); });

TEST_F(SavingInBackground, TheProductIsCleanAtOnceAndASecondSaveIsWrittenAfterTheFirst)
{
    KXModel* book = changedBook(QStringLiteral("erste"));
    ASSERT_TRUE(editor->saveInBackground());
    EXPECT_FALSE(book->isModified());
    // Changed while the first save may still be waiting, so the first write has to carry the state
    // at the time of its call.
    book->setTitle(QStringLiteral("zweite"));
    book->setChanged();
    ASSERT_TRUE(editor->saveInBackground());

    EXPECT_TRUE(KXProjectWriteInBackground::instance()->finish());
    EXPECT_EQ(titleIn(file), QStringLiteral("zweite"));
    // The backup holds what the file contained before the last write. "erste" proves that the
    // first save was really written; had it been dropped in favour of the second, the backup would
    // hold "Urlaub".
    EXPECT_EQ(titleIn(file + QLatin1Char('~')), QStringLiteral("erste"));
    EXPECT_FALSE(book->isModified());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

// A book of many photos is turned into its document in steps while the
// window draws and its timers run, and its file holds it whole; a small one
// is built at once, the event loop never turned.
TEST_F(SavingInBackground, ABigBookIsBuiltInStepsWhileTheWindowsTimersRunAndWrittenWhole)
{
    KXModel* book = changedBook(QStringLiteral("klein"));
    int turns = 0;
    // A zero timer fires only when the event loop turns, so the counter tells whether the save
    // processed events before it returned.
    QTimer::singleShot(0, [&turns] { ++turns; });
    ASSERT_TRUE(editor->saveInBackground());
    EXPECT_EQ(turns, 0);
    // Lets the first timer fire now. Left pending, it would raise the counter after the reset
    // below and count for the big book.
    QCoreApplication::processEvents();

    // Grows the book by pages of 80 areas until it has four times the number from which building
    // goes in steps, so the test follows the constant if that changes.
    while (KXProjectDocumentBuilder::areasOf(*book) < 4 * KXProjectDocumentBuilder::BUILT_IN_STEPS_FROM_AREAS) {
        KXPage* page = book->addScene()->addPage(2);
        for (int i = 0; i < 80; ++i)
            page->addArea(2)->setRect(QRectF(i * 10.5, i * 7.25, 100.5, 80.25));
    }
    const int areas = KXProjectDocumentBuilder::areasOf(*book);
    book->setTitle(QStringLiteral("groß"));
    book->setChanged();
    turns = 0;
    QTimer::singleShot(0, [&turns] { ++turns; });
    ASSERT_TRUE(editor->saveInBackground());
    EXPECT_GE(turns, 1);
    EXPECT_FALSE(book->isModified());

    EXPECT_TRUE(KXProjectWriteInBackground::instance()->finish());
    std::unique_ptr<KXModel> written(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(file))));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->title(), QStringLiteral("groß"));
    // Areas added or lost while the document was built between events would show in this count.
    EXPECT_EQ(KXProjectDocumentBuilder::areasOf(*written), areas);
}
