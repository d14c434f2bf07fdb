/*
 * Runs the editor's layout commands against a small product and checks the resulting areas, the
 * undo history and output such as PDF files, template XML and log lines. Tests place areas on the
 * left and right page with the base fixture's helpers, select some, call one editor command and
 * compare rectangles, texts and the number of undo steps. Expected rectangles assume pages of 1000
 * by 1000 units. The title and spine tests also depend on action 520, which lives in a shared
 * registry and therefore outlasts a single test.
 */
#include "KXActionRegistry.h"
#include "KXAreaFileContext.h"
#include "KXAreaFotoAbstract.h"
#include "KXLogger.h"
#include "KXRequest.h"
#include "KXUndoCommandAreaSetText.h"
#include "KXAreaText.h"
#include "KXEditorAreaFixture.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

class LayoutOperations : public KXEditorAreaFixture
{
protected:
    static const int CANVAS_ARTICLE = 9411;
    static const int POSTER_ARTICLE = 9412;

    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, so the base set-up runs only
        // because it is called here by name.
        KXEditorAreaFixture::SetUpTestSuite();
        KXArticleCatalogue::instance()->add(
            KXArticle(CANVAS_ARTICLE, QStringLiteral("Leinwand"), KXArticleClass(0x20), 1));
        KXArticleCatalogue::instance()->add(
            KXArticle(POSTER_ARTICLE, QStringLiteral("Poster"), KXArticleClass(0x20000), 1));
    }
};

// The member function pointer lets one test body serve both directions. first and second are the
// rectangles expected after the command, not the starting ones.
struct MirrorCase {
    const char* name;
    void (KXPhotoFunController::*mirror)();
    bool selectFirstOnly;
    QRectF first;
    QRectF second;
};

class Mirroring : public LayoutOperations, public ::testing::WithParamInterface<MirrorCase>
{
};

TEST_P(Mirroring, SelectedAreasOrWithoutSelectionAllAreasAreMirroredOnTheirPageInOneStep)
{
    const MirrorCase& c = GetParam();
    KXAreaAbstract* a = area(left, {100, 100, 200, 300});
    KXAreaAbstract* b = area(right, {0, 700, 400, 100});
    // Mirroring reverses the sense of rotation, so 30 degrees must turn into 360 - 30 = 330; when
    // only the first area is selected, this one keeps its 30.
    b->setAngle(30);
    if (c.selectFirstOnly)
        select({a});
    (editor->*c.mirror)();

    EXPECT_EQ(a->rect(), c.first);
    EXPECT_EQ(b->rect(), c.second);
    // Each area is mirrored within its own page and must not move to the opposite one, even though
    // both pages belong to the same command.
    EXPECT_EQ(b->page(), right);
    EXPECT_EQ(b->angle(), c.selectFirstOnly ? 30 : 330);
    // However many areas were moved, the user has to get back to the start with a single undo.
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(a->rect(), QRectF(100, 100, 200, 300));
    EXPECT_EQ(b->rect(), QRectF(0, 700, 400, 100));
}

// Left-right mirroring gives x = 1000 - x - width, so the first area goes to 1000 - 100 - 200 =
// 700 and the second to 1000 - 0 - 400 = 600. Top-bottom does the same with y and height: 1000 -
// 100 - 300 = 600 and 1000 - 700 - 100 = 200. In the last case the unselected second area stays
// where it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, Mirroring,
    ::testing::Values(MirrorCase{"LeftRightAll", &KXPhotoFunController::mirrorLayoutVertically, false,
                                 {700, 100, 200, 300}, {600, 700, 400, 100}},
                      MirrorCase{"TopBottomAll", &KXPhotoFunController::mirrorLayoutHorizontally, false,
                                 {100, 600, 200, 300}, {0, 200, 400, 100}},
                      MirrorCase{"LeftRightSelected", &KXPhotoFunController::mirrorLayoutVertically, true,
                                 {700, 100, 200, 300}, {0, 700, 400, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, CopiedLayoutIsTheMirrorImageAndUndoesInOneStep)
{
    area(left, {100, 100, 200, 300});
    area(left, {500, 500, 100, 100}, KXAreaTypeText);
    // Stands on the target page beforehand; the copy must replace it rather than add to it, which
    // is why two areas and not three are expected.
    KXAreaAbstract* old = area(right, {0, 0, 1000, 1000});
    editor->copyLeftLayoutToRight();

    ASSERT_EQ(right->areas().size(), 2);
    EXPECT_EQ(right->areas().at(0)->rect(), QRectF(700, 100, 200, 300));
    // The copies keep the order of their originals, and x is mirrored: 1000 - 500 - 100 = 400.
    EXPECT_EQ(right->areas().at(1)->rect(), QRectF(400, 500, 100, 100));
    EXPECT_EQ(right->areas().at(1)->areaType(), KXAreaTypeText);
    EXPECT_EQ(left->areas().at(0)->rect(), QRectF(100, 100, 200, 300));
    EXPECT_EQ(undoSteps(), 1);
    undo();
    ASSERT_EQ(right->areas().size(), 1);
    // Compares pointers: undo has to bring back the same area object, not an equal new one, so the
    // undo step must keep the replaced area alive.
    EXPECT_EQ(right->areas().first(), old);
    EXPECT_EQ(left->areas().size(), 2);
}

struct FrameCase {
    const char* name;
    int article;
    // The id of the layout expected afterwards; an empty string stands for an article on which the
    // command must change nothing.
    QString layout;
};

class FramelessLayout : public LayoutOperations, public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(FramelessLayout, WallPicturesGetTheirFramelessLayoutOnTheActivePage)
{
    const FrameCase& c = GetParam();
    product->setArticleId(c.article);
    KXAreaAbstract* photo = area(left, {100, 100, 200, 300});
    editor->removePhotoFrame();

    EXPECT_EQ(left->layoutTemplate().id(), c.layout);
    // The frameless layout stretches the photo over the whole page. Without such a layout the
    // photo keeps its rectangle, and no undo step may appear either.
    EXPECT_EQ(photo->rect(), c.layout.isEmpty() ? QRectF(100, 100, 200, 300) : QRectF(0, 0, 1000, 1000));
    EXPECT_EQ(undoSteps(), c.layout.isEmpty() ? 0 : 1);
}

// The article numbers are written out because the constants in LayoutOperations are protected and
// can't be reached from here; 9411 and 9412 have to stay equal to them.
INSTANTIATE_TEST_SUITE_P(Articles, FramelessLayout,
                         ::testing::Values(FrameCase{"Canvas", 9411, QStringLiteral("Leinwand Ohne Rahmen")},
                                           FrameCase{"Poster", 9412, QStringLiteral("Poster Ohne Rahmen")},
                                           FrameCase{"BookHasNoFrames", 9401, QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpineCase {
    const char* name;
    int changedType;
    QString newText;
    bool stillOn;
};

class TitleToSpine : public LayoutOperations, public ::testing::WithParamInterface<SpineCase>
{
};

TEST_P(TitleToSpine, OptionGoesOffWhenTheSelectedSpineNoLongerSaysTheTitle)
{
    const SpineCase& c = GetParam();
    auto* title = qobject_cast<KXAreaText*>(area(left, {100, 100, 800, 100}, KXAreaTypeText));
    auto* spine = qobject_cast<KXAreaText*>(area(right, {0, 0, 50, 1000}, 0x2000));
    ASSERT_TRUE(title && spine);
    title->setText(QStringLiteral("Sommer"));
    spine->setText(QStringLiteral("Sommer"));
    product->setTitleArea(title);
    product->setSpineArea(spine);
    KXAreaAbstract* other = area(left, {300, 300, 100, 100}, c.changedType);
    select({spine, other});
    QAction* option = KXActionRegistry::instance()->action(520);
    // Switched on only after both areas say "Sommer", so that whatever turns it off again is the
    // change made below.
    option->setChecked(true);

    // For type 0x2000 the spine itself gets the new text. Otherwise the cast of the photo area
    // yields null and the else branch changes its rectangle instead, a change that must leave the
    // option alone.
    if (auto* text = qobject_cast<KXAreaText*>(c.changedType == 0x2000 ? spine : other))
        text->setText(c.newText);
    else
        other->setRect({0, 0, 10, 10});
    EXPECT_EQ(option->isChecked(), c.stillOn);
}

// Setting the same text again keeps the option on. A line break inside the word already counts as
// a difference, so "Som\nmer" turns it off.
INSTANTIATE_TEST_SUITE_P(Changes, TitleToSpine,
                         ::testing::Values(SpineCase{"SpineChanged", 0x2000, QStringLiteral("Winter"), false},
                                           SpineCase{"SpineUnchanged", 0x2000, QStringLiteral("Sommer"), true},
                                           SpineCase{"SpineTwoLines", 0x2000, QStringLiteral("Som\nmer"), false},
                                           SpineCase{"PhotoChanged", KXAreaTypePhoto, QString(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, PagesGoToNumberedPdfFilesInTheHomeFolderKeepingExistingOnes)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    // Redirects the home folder to the temporary one, so that the PDF files don't land among the
    // user's own and the folder's content is known exactly.
    qputenv("HOME", QFile::encodeName(home.path()));
    area(left, {100, 100, 200, 300}, KXAreaTypeText);
    // Occupies the name meant for the first page; the export has to move on to "test1 (2).pdf" and
    // leave this content untouched.
    QFile existing(QDir(home.path()).filePath(QStringLiteral("test1.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    editor->writeCurrentSceneToPdf();
    // Put back before the results are checked, because a failing ASSERT leaves the test body at
    // once.
    qputenv("HOME", previousHome);

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("kept"));
    for (const QString& name : {QStringLiteral("test1 (2).pdf"), QStringLiteral("test2.pdf")}) {
        QFile written(QDir(home.path()).filePath(name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(written.read(4) == "%PDF") << name.toStdString();
    }
    // The old file plus one for each of the two pages; a higher number would mean that something
    // else was written as well.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 3);
}

struct RedEyeCase {
    const char* name;
    // What is selected: 'p' a photo area with a photo, 'e' an empty one, 't' a text.
    const char* selection;
    // One character per area of the scene in the order of creation, x for corrected and a dot for
    // not. The last one belongs to the unselected photo on the right page, so this string is one
    // longer than selection.
    const char* corrected;
};

class RedEyes : public LayoutOperations, public ::testing::WithParamInterface<RedEyeCase>
{
};

TEST_P(RedEyes, OnlyPhotosOfTheSelectionAreCorrectedInOneUndoStep)
{
    const RedEyeCase& c = GetParam();
    KXAreaAbstractList selection;
    QString corrected;
    int place = 0;
    for (const char kind : std::string(c.selection)) {
        const int type = kind == 't' ? KXAreaTypeText : KXAreaTypePhoto;
        selection << area(left, {100.0 * place++, 0, 90, 90}, type, kind == 'p' ? QStringLiteral("/fotos/a.jpg") : QString());
    }
    // A photo that is never selected. It must stay uncorrected even with an empty selection, where
    // the mirror commands would take all areas instead.
    area(right, {0, 0, 100, 100}, KXAreaTypePhoto, QStringLiteral("/fotos/b.jpg"));
    select(selection);
    // A spy records only signals sent after its creation, so it has to exist before the command
    // runs.
    QSignalSpy lines(KXLogger::instance(), &KXLogger::newLoggedLine);

    editor->removeRedEyes();

    // Reads the flags afresh on each call, so it serves both before and after the undo. The cast
    // gives null for text areas, which therefore count as uncorrected.
    auto correctedNow = [this] {
        QString flags;
        for (KXAreaAbstract* each : scene->areas()) {
            auto* photo = qobject_cast<KXAreaFotoAbstract*>(each);
            flags += photo && photo->redEyesRemoved() ? QLatin1Char('x') : QLatin1Char('.');
        }
        return flags;
    };
    EXPECT_EQ(correctedNow(), QString::fromLatin1(c.corrected));
    ASSERT_FALSE(lines.isEmpty());
    // The command is logged first and in each case, even when no photo qualifies and no undo step
    // is made.
    EXPECT_EQ(lines.first().first().toString(), QStringLiteral("RE"));
    const bool changed = QString::fromLatin1(c.corrected).contains(QLatin1Char('x'));
    EXPECT_EQ(undoSteps(), changed ? 1 : 0);
    if (changed) {
        undo();
        EXPECT_FALSE(correctedNow().contains(QLatin1Char('x')));
    }
}

// In "pept" only the first and third area are photos with a picture, which gives "x.x." and a
// final dot for the unselected one.
INSTANTIATE_TEST_SUITE_P(Selections, RedEyes,
                         ::testing::Values(RedEyeCase{"OnePhoto", "p", "x."},
                                           RedEyeCase{"PhotosAmongOthers", "pept", "x.x.."},
                                           RedEyeCase{"EmptyPhotoArea", "e", ".."},
                                           RedEyeCase{"NothingSelected", "", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, CorrectedRedEyesAreSavedWithTheProduct)
{
    auto* photo = qobject_cast<KXAreaFotoAbstract*>(area(left, {0, 0, 100, 100}, KXAreaTypePhoto, QStringLiteral("/f/a.jpg")));
    select({photo});
    editor->removeRedEyes();
    QDomDocument document;
    const QDomElement element = photo->toElement(document, KXAreaFileContext());
    // Created after the correction and never selected, so its flag can only come from the element
    // read below.
    auto* copy = qobject_cast<KXAreaFotoAbstract*>(area(right, {0, 0, 100, 100}));
    copy->readElement(element, KXAreaFileContext());
    EXPECT_TRUE(copy->redEyesRemoved());
}

// The title area on the left page, the spine area on a spine page; action
// 520 on; the spine text waiting for the title is pending.
class TitleCopy : public LayoutOperations
{
protected:
    void SetUp() override
    {
        // Has to come first, since the pages, product and editor used below are prepared by the
        // base class.
        LayoutOperations::SetUp();
        title = qobject_cast<KXAreaText*>(area(left, {100, 100, 800, 100}, KXAreaTypeText));
        // A page of the kind the product looks for its spine on.
        KXPage* spinePage = product->addScene()->addPage(0x40);
        spine = qobject_cast<KXAreaText*>(area(spinePage, {0, 0, 50, 1000}, 0x2000));
        product->setTitleArea(title);
        product->setSpineArea(spine);
        spine->setText(QStringLiteral("Alt"));
        KXActionRegistry::instance()->action(520)->setChecked(true);
    }
    void TearDown() override
    {
        // Whatever a case left pending goes with the next change of the title.
        KXActionRegistry::instance()->action(520)->setChecked(false);
        // Works only with the option already off, since a spine that differs keeps its pending
        // texts while the option is on. Position 1 keeps the call from passing as a replacement of
        // the whole title, which starts at 0 and would keep them too.
        editor->onTitleAreaModified(1, 0, 0);
        LayoutOperations::TearDown();
    }
    // Queues the command without running it: the spine keeps its old text until the editor copies
    // the title.
    void pend(const QString& text) { editor->addPendingSpineTextCommand(new KXUndoCommandAreaSetText(spine, text)); }

    KXAreaText* title = nullptr;
    KXAreaText* spine = nullptr;
};

struct CopyCase {
    const char* name;
    // May contain line breaks; spineAfter holds the one-line form, or "Alt", the text from SetUp,
    // where nothing may be copied.
    const char* title;
    bool optionOn;
    const char* spineAfter;
};

class TitleToSpineCopy : public TitleCopy, public ::testing::WithParamInterface<CopyCase>
{
};

TEST_P(TitleToSpineCopy, TheFirstPendingSpineTextRunsAsOneStepWhileTheOptionIsOn)
{
    const CopyCase& c = GetParam();
    title->setText(QString::fromUtf8(c.title));
    QString oneLine = QString::fromUtf8(c.title);
    // The pending text has to be the title on one line, with a blank for each break: "Sommer\nam
    // See" is queued as "Sommer am See".
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    pend(oneLine);
    // A second candidate that must never reach the spine: the first one wins, and this one is
    // dropped with the queue.
    pend(QStringLiteral("Zweiter"));
    KXActionRegistry::instance()->action(520)->setChecked(c.optionOn);
    // Forgets the steps made while preparing, so that the count below covers the copy alone.
    product->undoController()->clearUndoStack();

    editor->copyTitleContentToSpine();

    EXPECT_EQ(spine->text(), QString::fromUtf8(c.spineAfter));
    const bool copied = spine->text() != QStringLiteral("Alt");
    EXPECT_EQ(undoSteps(), copied ? 1 : 0);
    // Without the option nothing is looked at; otherwise nothing stays pending.
    EXPECT_EQ(editor->pendingSpineTextCommands(), c.optionOn ? 0 : 2);
    if (copied) {
        undo();
        EXPECT_EQ(spine->text(), QStringLiteral("Alt"));
    }
}

// One character beyond the longest title that is still copied. HUNDRED + 1 is pointer arithmetic
// that skips the first character and so gives a string one shorter, which fits.
const char* const HUNDRED = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleToSpineCopy,
    ::testing::Values(CopyCase{"OneLine", "Sommer", true, "Sommer"},
                      CopyCase{"TwoLinesBecomeOne", "Sommer\nam See", true, "Sommer am See"},
                      CopyCase{"OptionOff", "Sommer", false, "Alt"},
                      CopyCase{"SpineSaysItAlready", "Alt", true, "Alt"},
                      CopyCase{"HundredCharactersAreTooLong", HUNDRED, true, "Alt"},
                      CopyCase{"NinetyNineFit", HUNDRED + 1, true, HUNDRED + 1}),
    [](const auto& info) { return std::string(info.param.name); });

// position, removed and added are handed to the editor as the description of a text change: where
// it starts, and how many characters went and came.
struct TitleChangeCase {
    const char* name;
    bool optionOn;
    const char* spine;
    int position;
    int removed;
    int added;
    bool pendingStays;
};

class TitleChange : public TitleCopy, public ::testing::WithParamInterface<TitleChangeCase>
{
};

TEST_P(TitleChange, PendingSpineTextsStayOnlyWhileTheyCanStillBeCopied)
{
    const TitleChangeCase& c = GetParam();
    title->setText(QStringLiteral("Sommer"));
    spine->setText(QString::fromUtf8(c.spine));
    pend(QStringLiteral("Sommer"));
    KXActionRegistry::instance()->action(520)->setChecked(c.optionOn);

    // Called directly with the numbers of the case; the title itself stays "Sommer" throughout, so
    // its length is 6 when they are judged.
    editor->onTitleAreaModified(c.position, c.removed, c.added);

    EXPECT_EQ(editor->pendingSpineTextCommands(), c.pendingStays ? 1 : 0);
}

// Pending texts survive in two situations: the option is on and the spine differs from the title,
// or the whole title is replaced by the same number of characters, here 0, 6, 6 for the six
// letters of "Sommer". With 0, 5, 5 the change doesn't cover the title, so they go.
INSTANTIATE_TEST_SUITE_P(
    Changes, TitleChange,
    ::testing::Values(TitleChangeCase{"SpineDiffersOptionOn", true, "Alt", 3, 0, 1, true},
                      TitleChangeCase{"SpineDiffersOptionOff", false, "Alt", 3, 0, 1, false},
                      TitleChangeCase{"SpineSaysTheTitle", true, "Sommer", 3, 0, 1, false},
                      TitleChangeCase{"WholeTitlePutAgain", false, "Sommer", 0, 6, 6, true},
                      TitleChangeCase{"WholeTitleOfOtherLength", false, "Sommer", 0, 5, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOperations, TheActiveAreasPageLayoutIsShownAsTemplateXml)
{
    // Lies on the other page and must not show up in the XML, which is why exactly one area is
    // expected.
    area(left, {100, 100, 200, 300});
    KXAreaAbstract* text = area(right, {500, 250, 400, 100}, KXAreaTypeText);
    text->setAngle(90);
    // The recording is shared by the whole program, so prompts from earlier tests have to go
    // before they are counted.
    KXRequest::clearRecording();
    select({text});

    editor->printLayoutOnActivePage();

    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    const QString xml = KXRequest::recordedPrompts().first().text;
    QDomDocument document;
    ASSERT_TRUE(document.setContent(xml)) << xml.toStdString();
    const QDomNodeList areas = document.elementsByTagName(QStringLiteral("area"));
    ASSERT_EQ(areas.size(), 1) << xml.toStdString();
    const QDomElement shown = areas.at(0).toElement();
    EXPECT_EQ(shown.attribute(QStringLiteral("type")).toInt(), KXAreaTypeText);
    // Coordinates are written with one decimal place, the angle as a whole number, so these
    // attributes are compared as text.
    EXPECT_EQ(shown.attribute(QStringLiteral("x")), QStringLiteral("500.0"));
    EXPECT_EQ(shown.attribute(QStringLiteral("height")), QStringLiteral("100.0"));
    EXPECT_EQ(shown.attribute(QStringLiteral("angle")), QStringLiteral("90"));
    EXPECT_TRUE(xml.contains(QStringLiteral("\n  <template"))) << "indented by two";
}

TEST_F(LayoutOperations, TheSpineLogoGoesOnTheSpinePageAndOffAgainEachInOneStep)
{
    // At this point the product has no page of the spine kind, so the command finds no target and
    // must not leave an empty undo step behind.
    KXPage* inner = product->addScene()->addPage(4);
    editor->toggleSpineLogo();
    EXPECT_TRUE(inner->areas().isEmpty()) << "a right-hand page is no spine";
    EXPECT_EQ(undoSteps(), 0);

    KXPage* spinePage = product->addScene()->addPage(0x40);
    editor->toggleSpineLogo();
    ASSERT_EQ(spinePage->areas().size(), 1);
    EXPECT_EQ(spinePage->areas().first()->areaType(), KXAreaTypeSpineLogo);
    // The same command takes the logo off again because one is already there; adding and removing
    // are separate steps, so a single undo brings the logo back.
    editor->toggleSpineLogo();
    EXPECT_TRUE(spinePage->areas().isEmpty());
    EXPECT_EQ(undoSteps(), 2);
    undo();
    EXPECT_EQ(spinePage->areas().size(), 1);
}
