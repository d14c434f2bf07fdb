/*
 * Drives copy, cut and paste of KXCutAndPasteController against the clipboard of the running
 * application and checks what becomes of the pages. A test puts areas on the pages, selects some,
 * calls the controller, and then compares areas, clipboard formats, recorded prompts and undo
 * steps. The selection before the call matters twice: it is what a copy or cut takes, and it tells
 * a paste which page or area to go to. Clipboard and editor settings are shared by the whole
 * process, so the fixture clears or remembers them before a test and puts the settings back
 * afterwards.
 */
#include "KXCutAndPasteController.h"

#include "KXAutoLayoutController.h"
#include "KXEditorSettings.h"

#include "KXFotoFiles.h"
#include "KXAreaContent.h"
#include "KXAreaText.h"
#include "KXMacroListOfCommands.h"
#include "KXAutoLayoutController.h"
#include "KXEditorSettings.h"
#include "KXAreaMaskable.h"
#include "KXEditorAreaFixture.h"
#include "KXFoto.h"
#include "KXMimeDataBuilder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

// Gives a test a fresh controller between the set-up and tear-down of the base fixture. The
// clipboard signal is wired by hand here, because the restart of the paste cascade depends on it.
class CutAndPaste : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // Taking a product in switches the automatic layout on for books; the
        // new layout after a deletion is that controller's own step.
        layoutWasOn = KXEditorSettings::instance()->autoLayoutEnabled();
        // The setting outlives the test, hence the value remembered above and written back in
        // TearDown.
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        editor->autoLayoutController()->setActive(false);
        // Cleared before the signal is connected, so content left by an earlier test is gone and
        // this change does not reach the new controller.
        clipboard()->clear(QClipboard::Clipboard);
        controller = new KXCutAndPasteController(editor);
        // As the editor does on every change of the application clipboard.
        connect = QObject::connect(clipboard(), &QClipboard::changed, controller, [this](QClipboard::Mode mode) {
            // QClipboard::changed is also emitted for the mouse selection and the find buffer.
            // Those changes leave the pasted content as it is and must not restart the cascade.
            if (mode == QClipboard::Clipboard)
                controller->resetPagesToInsertationTimesMap();
        });
    }

    void TearDown() override
    {
        // The link goes before the controller it calls, and both go before the base fixture takes
        // the editor's state down.
        QObject::disconnect(connect);
        delete controller;
        KXEditorSettings::instance()->setAutoLayoutEnabled(layoutWasOn);
        KXEditorAreaFixture::TearDown();
    }

    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }

    // The areas a paste added to the page, as they follow the old ones.
    static KXAreaAbstractList added(KXPage* page, int before) { return page->areas().mid(before); }

    // Counts the recorded prompts by object name, so a test can check for one dialog without being
    // disturbed by others.
    static int prompts(const QString& objectName)
    {
        int count = 0;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            count += prompt.objectName == objectName ? 1 : 0;
        return count;
    }

    // The files are made in the fixture's temporary folder, which QTemporaryDir removes together
    // with its contents when the fixture is destroyed.
    KXFotoList files(int count) { return makeFotoFiles(folder.path(), count); }

    KXCutAndPasteController* controller = nullptr;
    // Kept so that TearDown can break exactly this connection.
    QMetaObject::Connection connect;
    QTemporaryDir folder;
    bool layoutWasOn = false;
};

// Pastes the same copy eight times on its own page. The fourth paste moves the area by 340, from
// 560 to 900; one more step would give 985. Instead the fifth goes back to -170, that is to 390,
// and the steps of 85 go on from there. The seventh therefore lies exactly on the original, and
// the eighth repeats the first.
TEST_F(CutAndPaste, RepeatedPastesOnThePageOfTheCopyCascadeAndStartOverBeforeLeavingTheDoublePage)
{
    KXAreaAbstract* original = area(left, {560, 560, 100, 100}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    select({original});
    controller->clipboardCopy();
    ASSERT_TRUE(clipboard()->mimeData()->hasFormat(QStringLiteral("clipboard/template")));

    QList<qreal> offsets;
    for (int i = 0; i < 8; ++i) {
        // Both counts are taken anew in the loop, since the areas and undo steps of the earlier
        // pastes stay.
        const int before = left->areas().size();
        const int steps = undoSteps();
        controller->clipboardPaste();
        const KXAreaAbstractList pasted = added(left, before);
        ASSERT_EQ(pasted.size(), 1);
        EXPECT_EQ(editor->selectedAreas(), pasted) << "the pasted areas are selected";
        EXPECT_EQ(undoSteps(), steps + 1);
        // Measured from the copied area, not from the paste before, although that one is selected
        // by now.
        const QPointF offset = pasted.first()->rect().topLeft() - original->rect().topLeft();
        EXPECT_EQ(offset.x(), offset.y());
        offsets << offset.x();
    }
    EXPECT_EQ(offsets, QList<qreal>({85, 170, 255, 340, -170, -85, 0, 85}));
}

// The copy must carry kind, place, angle and content through the clipboard data. The target page
// is chosen by selecting an area on it.
TEST_F(CutAndPaste, CopyAndPasteThroughTheSystemClipboardReproduceTheAreasOnAnotherPage)
{
    KXAreaAbstract* photo = area(left, {100, 200, 300, 400}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    photo->setAngle(30);
    KXAreaAbstract* text = area(left, {50, 700, 800, 100}, KXAreaTypeText, QStringLiteral("Sommer <b>am</b> Meer"));
    KXAreaAbstract* target = area(right, {0, 0, 10, 10}, KXAreaTypeClipart);
    select({photo, text});
    controller->clipboardCopy();

    // Without this the selection would still be on the left page, and the paste would be an offset
    // one beside the originals.
    select({target});
    controller->clipboardPaste();
    // The target is the one area that was on the right page before, so what follows index 1 was
    // pasted.
    const KXAreaAbstractList pasted = added(right, 1);
    ASSERT_EQ(pasted.size(), 2);
    // The pasted areas come in the order of the copied ones: photo first, then text.
    for (int i = 0; i < 2; ++i) {
        const KXAreaAbstract* source = i == 0 ? photo : text;
        EXPECT_EQ(pasted.at(i)->areaType(), source->areaType());
        EXPECT_EQ(pasted.at(i)->rect(), source->rect()) << "the first paste on another page keeps the place";
        EXPECT_EQ(pasted.at(i)->angle(), source->angle());
        EXPECT_EQ(shownContent(pasted.at(i)), shownContent(source));
    }
    // Copying adds no undo step and pasting two areas adds a single one, so one undo takes both
    // away and leaves the target.
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(right->areas(), KXAreaAbstractList({target}));
}

// The second paste lies at 100 + 2 * 85 = 270. After a new copy of the same area the count starts
// over, and the next paste is at 100 + 85 = 185 again.
TEST_F(CutAndPaste, NewClipboardContentStartsTheCascadeAgain)
{
    KXAreaAbstract* original = area(left, {100, 100, 100, 100});
    select({original});
    controller->clipboardCopy();
    controller->clipboardPaste();
    controller->clipboardPaste();
    EXPECT_EQ(left->areas().last()->rect().topLeft(), QPointF(270, 270));

    // Pasting moved the selection to the new area, so the original has to be selected again before
    // it is copied.
    select({original});
    controller->clipboardCopy();
    controller->clipboardPaste();
    EXPECT_EQ(left->areas().last()->rect().topLeft(), QPointF(185, 185));
}

// One refused copy or cut: the action, the abilities given to the area, and whether the user is
// told.
struct CopyRefusal {
    const char* name;
    bool cut;
    // Set on the area as it stands. A negative value also means that the area is left unselected.
    int abilities;
    bool prompt;
};

class CopyRefused : public CutAndPaste, public ::testing::WithParamInterface<CopyRefusal>
{
};

// A refusal must leave no trace: the clipboard keeps its old text, the area stays on the page and
// no undo step appears.
TEST_P(CopyRefused, AreasWithoutTheAbilityStayOffTheClipboard)
{
    // A marker text. Had the controller written to the clipboard before refusing, the text would
    // be gone.
    clipboard()->setText(QStringLiteral("vorher"));
    KXAreaAbstract* a = area(left, {100, 100, 100, 100});
    a->setAbilities(GetParam().abilities);
    // With nothing selected the action ends silently; the prompt is for a selection that lacks the
    // ability.
    if (GetParam().abilities >= 0)
        select({a});
    GetParam().cut ? controller->clipboardCut() : controller->clipboardCopy();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("vorher"));
    // Copy and cut share this prompt, so one object name covers both refused cases.
    EXPECT_EQ(prompts(QStringLiteral("DlgClipboardCutNotPossible")), GetParam().prompt ? 1 : 0);
    EXPECT_EQ(left->areas().size(), 1);
    EXPECT_EQ(undoSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyRefused,
                         ::testing::Values(CopyRefusal{"NothingSelected", false, -1, false},
                                           CopyRefusal{"CopyWithoutCopyAbility", false, 0x40, true},
                                           CopyRefusal{"CutWithoutCutAbility", true, 0x80, true}),
                         [](const ::testing::TestParamInfo<CopyRefusal>& info) { return info.param.name; });

namespace {
// Locked means that the right page is locked, while the photo and the text to be cut lie on the
// left one.
enum class CutLayout { Free, Locked };
enum class CutSelection { PhotoAndText, PhotoAlone, SpineLogo };

struct CutCase
{
    const char* name;
    CutLayout layout;
    CutSelection selection;
};
}

// A masked photo and a text on the left page beside a theme's clipart, and
// the spine logo; the right page is locked for a locked layout. Automatic
// layout is off: what the cut takes away is the same either way.
class Cut : public CutAndPaste, public ::testing::WithParamInterface<CutCase>
{
protected:
    // The base set-up runs first, as this one works on the editor it prepares.
    void SetUp() override
    {
        CutAndPaste::SetUp();
        layoutWasOn = KXEditorSettings::instance()->autoLayoutEnabled();
        editor->autoLayoutController()->activateAutoLayout(false);
    }

    void TearDown() override
    {
        // The base tear-down comes last and writes the remembered setting back from its own field,
        // so its value is the one that stays.
        editor->autoLayoutController()->activateAutoLayout(layoutWasOn);
        CutAndPaste::TearDown();
    }

    // Hides the field of the same name in CutAndPaste. The set-up and tear-down of the base class
    // go on using theirs.
    bool layoutWasOn = false;
};

// Runs one cut in four combinations of layout and selection. Whatever the cut does to the areas,
// it puts the template format on the clipboard, takes one undo step, and a single undo brings back
// order, content, mask and spine logo.
TEST_P(Cut, TakesTheSelectionAwayAsTheAreaCreationControllerDoesInOneStep)
{
    const CutCase& c = GetParam();
    auto* photo = qobject_cast<KXAreaMaskable*>(area(left, {100, 100, 100, 100}, KXAreaTypePhoto,
                                                     QStringLiteral("/fotos/a.jpg")));
    photo->setMask(KXDesignElementID(QStringLiteral("maske-herz")));
    KXAreaAbstract* text = area(left, {100, 300, 100, 100}, KXAreaTypeText, QStringLiteral("Hallo"));
    const int themeLayer = 4;
    KXAreaAbstract* theme = area(left, {500, 500, 200, 200}, KXAreaTypeClipart, QStringLiteral("blume"));
    // The layer marks the clipart as part of the theme. It is not selected and has to survive the
    // cut in each case.
    theme->setTemplateLayer(themeLayer);
    KXPage* spine = scene->addPage(0x40);
    KXAreaAbstract* logo = area(spine, {0, 0, 50, 200}, KXAreaTypeSpineLogo);
    // The canvas shows the double page with its spine now.
    editor->graphicsPagesView()->setPageBundle(scene);
    // Locking the page opposite shows that the lock holds for the double page and not just for the
    // page it is set on.
    if (c.layout == CutLayout::Locked)
        right->setLocked(true);
    const KXAreaAbstractList selection = c.selection == CutSelection::SpineLogo ? KXAreaAbstractList{logo}
        : c.selection == CutSelection::PhotoAlone                               ? KXAreaAbstractList{photo}
                                                                                : KXAreaAbstractList{photo, text};
    select(selection);
    // Stops here if the selection was not taken as given, since the cut would then work on
    // something else and the checks below would mislead.
    ASSERT_EQ(editor->selectedAreas(), selection);
    ASSERT_TRUE(product->hasSpineLogo());

    controller->clipboardCut();

    ASSERT_TRUE(clipboard()->mimeData());
    EXPECT_TRUE(clipboard()->mimeData()->hasFormat(QStringLiteral("clipboard/template")));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(left->areas().contains(theme)) << "the theme's content is no part of the cut";
    if (c.selection == CutSelection::SpineLogo) {
        EXPECT_FALSE(product->hasSpineLogo()) << "the spine logo is switched off, not taken away as an area";
    } else if (c.layout == CutLayout::Locked) {
        // In a locked layout the photo area stays as an empty frame while a selected text area
        // goes. Cutting photo and text leaves photo and theme; cutting the photo alone leaves the
        // text too, as it was not selected.
        const KXAreaAbstractList kept = c.selection == CutSelection::PhotoAlone
            ? KXAreaAbstractList{photo, text, theme}
            : KXAreaAbstractList{photo, theme};
        EXPECT_EQ(left->areas(), kept) << "a locked layout keeps its photo frames";
        EXPECT_FALSE(photo->hasContent());
        EXPECT_FALSE(photo->hasMask()) << "an emptied frame loses its mask too";
    } else {
        EXPECT_EQ(left->areas(), KXAreaAbstractList{theme});
    }
    // The full list is compared, so the areas must come back in their old order and not merely be
    // there again.
    undo();
    EXPECT_TRUE(product->hasSpineLogo());
    EXPECT_EQ(left->areas(), KXAreaAbstractList({photo, text, theme}));
    EXPECT_TRUE(photo->hasMask());
    EXPECT_EQ(shownContent(photo), QStringLiteral("/fotos/a.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Selections, Cut,
                         ::testing::Values(CutCase{"FreeLayout", CutLayout::Free, CutSelection::PhotoAndText},
                                           CutCase{"LockedLayout", CutLayout::Locked, CutSelection::PhotoAndText},
                                           CutCase{"LockedLayoutPhotoAlone", CutLayout::Locked,
                                                   CutSelection::PhotoAlone},
                                           CutCase{"SpineLogo", CutLayout::Free, CutSelection::SpineLogo}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a locked layout a paste adds no area but puts the copied content into the selected one. The
// same paste a second time finds that content already there, tells the user and records nothing.
TEST_F(CutAndPaste, PasteIntoALockedLayoutFillsTheSelectedFrames)
{
    KXAreaAbstract* photo = area(left, {100, 100, 100, 100}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    select({photo});
    controller->clipboardCopy();
    right->setLocked(true);
    // The frame is emptied in a macro of its own, so this change is recorded before the steps are
    // counted and does not mix with the paste.
    KXMacroListOfCommands emptying(product);
    emptying.beginMacro();
    photo->clearContent();
    emptying.endMacro();
    const int steps = undoSteps();
    select({photo});

    controller->clipboardPaste();
    EXPECT_EQ(shownContent(photo), QStringLiteral("/fotos/a.jpg")) << "a locked layout takes the contents into the selection";
    controller->clipboardPaste();
    EXPECT_EQ(prompts(QStringLiteral("DlgClipboardPasteNotPossible")), 1) << "nothing left to change";
    // One step for two pastes: the second, refused one adds none.
    EXPECT_EQ(undoSteps(), steps + 1);
}

// The copied area starts 50 left of the right page's edge and so reaches onto the left page. A
// paste there counts as one beside the copy and is moved by 85 at once, from (-50, 100) to (35,
// 185), where a page untouched by the copy would get it unmoved.
TEST_F(CutAndPaste, TheCascadeStartsOnEveryPageTheCopiedAreasReach)
{
    // Reaching over the fold: the first paste on either page lands beside the copy.
    KXAreaAbstract* wide = area(right, {-50, 100, 200, 100}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    KXAreaAbstract* onTheLeft = area(left, {500, 500, 100, 100}, KXAreaTypeText, QStringLiteral("links"));
    select({wide});
    controller->clipboardCopy();
    select({onTheLeft});
    const int before = left->areas().size();

    controller->clipboardPaste();

    const KXAreaAbstractList pasted = added(left, before);
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(pasted.first()->rect().topLeft() - wide->rect().topLeft(), QPointF(85, 85));
}

// Marked text takes precedence over the area that holds it. The clipboard gets plain text and no
// template, so a later paste inserts words, not an area.
TEST_F(CutAndPaste, CopyWhileEditingTextCopiesTheMarkedText)
{
    auto* text = qobject_cast<KXAreaText*>(area(left, {100, 100, 500, 100}, KXAreaTypeText, QStringLiteral("Sommer am Meer")));
    text->setSelectedText(QStringLiteral("am Meer"));
    select({text});
    controller->clipboardCopy();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("am Meer"));
    EXPECT_FALSE(clipboard()->mimeData()->hasFormat(QStringLiteral("clipboard/template")));
}

// One way in which photos reach the clipboard, and what the paste does to the area selected at the
// time.
struct FotoPaste {
    const char* name;
    bool ownList;
    bool selectionKept;
};

class FotosPasted : public CutAndPaste, public ::testing::WithParamInterface<FotoPaste>
{
};

// Both forms bring the same two photos in the same order and in one undo step. They differ in the
// selected text area, which file addresses replace and the program's own list leaves in place.
TEST_P(FotosPasted, ForeignPhotosReplaceTheSelectionOurOwnListKeepsIt)
{
    KXAreaAbstract* text = area(left, {100, 100, 100, 100}, KXAreaTypeText, QStringLiteral("Hallo"));
    select({text});
    const KXFotoList fotos = files(2);
    auto* data = new QMimeData();
    // The own format holds the file paths as UTF-8, separated by line breaks; the other form is
    // the list of file addresses that other programs offer.
    if (GetParam().ownList)
        data->setData(KXFotoList::mimeType(), (fotos.at(0).path() + '\n' + fotos.at(1).path()).toUtf8());
    else
        data->setUrls({QUrl::fromLocalFile(fotos.at(0).path()), QUrl::fromLocalFile(fotos.at(1).path())});
    // The clipboard takes ownership of the data, so the test does not delete it.
    clipboard()->setMimeData(data);
    controller->clipboardPaste();

    EXPECT_EQ(left->areas().contains(text), GetParam().selectionKept);
    QStringList contents;
    for (KXAreaAbstract* photo : scene->areas().filter(KXAreaTypePhoto))
        contents << shownContent(photo);
    EXPECT_EQ(contents, QStringList({fotos.at(0).path(), fotos.at(1).path()}));
    EXPECT_EQ(undoSteps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, FotosPasted,
                         ::testing::Values(FotoPaste{"OtherPhotoFormat", false, false},
                                           FotoPaste{"OwnPhotoList", true, true}),
                         [](const ::testing::TestParamInfo<FotoPaste>& info) { return info.param.name; });

// On a scene with a design template photos go into empty photo areas. The one here is filled, so
// the paste adds nothing, replaces nothing and records no step.
TEST_F(CutAndPaste, DesignTemplateWithoutEmptyPhotoAreaTakesNoPhotos)
{
    scene->setContainsDesignTemplate(true);
    KXAreaAbstract* filled = area(left, {100, 100, 100, 100}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    auto* data = new QMimeData();
    data->setUrls({QUrl::fromLocalFile(files(1).first().path())});
    clipboard()->setMimeData(data);
    controller->clipboardPaste();
    EXPECT_EQ(scene->areas(), KXAreaAbstractList({filled}));
    EXPECT_EQ(shownContent(filled), QStringLiteral("/fotos/a.jpg"));
    EXPECT_EQ(undoSteps(), 0);
}

// Of the document the body's text with its simple markup remains: style sheet, fragment mark,
// script and the onclick attribute are dropped, and the two spaces after the first word become
// one.
TEST_F(CutAndPaste, HtmlTextBecomesANewTextAreaWithTheFilteredHtml)
{
    auto* data = new QMimeData();
    data->setHtml(QStringLiteral("<html><head><style>p{}</style></head><body><!--StartFragment-->"
                                 "<p onclick=\"x()\">Hallo  <b>Welt</b></p><script>alert(1)</script></body></html>"));
    clipboard()->setMimeData(data);
    controller->clipboardPaste();
    const KXAreaAbstractList texts = left->areas().filter(KXAreaTypeText);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(shownContent(texts.first()), QStringLiteral("<p>Hallo <b>Welt</b></p>"));
    EXPECT_EQ(undoSteps(), 1);

    select(texts);
    // Plain text is tidied as well: the leading space goes and the three spaces shrink to one
    // before the text is added at the end.
    clipboard()->setText(QStringLiteral(" und   mehr"));
    controller->clipboardPaste();
    EXPECT_EQ(shownContent(texts.first()), QStringLiteral("<p>Hallo <b>Welt</b></p>und mehr"))
        << "text goes into the active text area";
}

// The cursor stands after four characters, between the second m and the r. The inserted letter
// completes the word and moves the cursor on to 5, behind it.
TEST_F(CutAndPaste, TextGoesInAtTheCursorOfTheActiveTextArea)
{
    auto* text = qobject_cast<KXAreaText*>(area(left, {100, 100, 500, 100}, KXAreaTypeText, QStringLiteral("Sommr am Meer")));
    text->setTextCursor(4);
    select({text});
    clipboard()->setText(QStringLiteral("e"));

    controller->clipboardPaste();

    EXPECT_EQ(shownContent(text), QStringLiteral("Sommer am Meer"));
    EXPECT_EQ(text->textCursor(), 5);
    EXPECT_EQ(undoSteps(), 1);
}

// Text without a text area to go into gets a new one. The first lies unmoved in the place for new
// areas, as there is no original to keep clear of; the next paste of the same content is moved by
// 85.
TEST_F(CutAndPaste, PastedTextWithoutTextAreaIsPlacedLikeANewAreaCascadesAndIsSelected)
{
    clipboard()->setText(QStringLiteral("Erster"));
    controller->clipboardPaste();
    const KXAreaAbstractList first = scene->areas().filter(KXAreaTypeText);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first()->rect(), left->findRectForNewArea());
    EXPECT_EQ(editor->selectedAreas(), first);

    // The pasted text area is selected now. Left so, it would take the second paste into itself
    // and no new area would appear.
    select({});
    controller->clipboardPaste();

    const KXAreaAbstractList texts = scene->areas().filter(KXAreaTypeText);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(1)->rect(), left->findRectForNewArea().translated(85, 85));
    EXPECT_EQ(shownContent(texts.at(1)), QStringLiteral("Erster"));
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{texts.at(1)});
    EXPECT_EQ(undoSteps(), 2);
}

// A photo from the program's own list goes into the selected frame instead of getting an area of
// its own.
TEST_F(CutAndPaste, PastedPhotosOfOurOwnListFillTheSelectedPhotoArea)
{
    KXAreaAbstract* frame = area(right, {100, 100, 400, 300});
    select({frame});
    const KXFotoList fotos = files(1);
    auto* data = new QMimeData();
    data->setData(KXFotoList::mimeType(), fotos.first().path().toUtf8());
    clipboard()->setMimeData(data);
    // The pasted photo is put in like an added one: centred, the frame kept.
    const int bookClass = int(product->articleClass().mask());
    // The setting is kept per article class and shared by the process, so its old value is
    // remembered for the end of the test.
    const int fitting = KXEditorSettings::instance()->adjustBoxesToFotos(bookClass);
    KXEditorSettings::instance()->setAdjustBoxesToFotos(1, bookClass);

    controller->clipboardPaste();

    EXPECT_EQ(scene->areas(), KXAreaAbstractList{frame});
    EXPECT_EQ(shownContent(frame), fotos.first().path());
    EXPECT_EQ(frame->rect(), QRectF(100, 100, 400, 300));
    EXPECT_EQ(undoSteps(), 1);
    // Reached even after a failed check, since the checks above are EXPECT and do not leave the
    // test.
    KXEditorSettings::instance()->setAdjustBoxesToFotos(fitting, bookClass);
}

// The selection points to the first cover page, but the areas must land on the second, in their
// old place and without an offset. The first page keeps just the area that was there.
TEST_F(CutAndPaste, AreasPastedOnAPageWithoutDesignGoToTheFirstUsablePage)
{
    auto* model = new KXModel();
    model->setArticleId(ARTICLE);
    KXScene* cover = model->addScene();
    KXPage* spine = cover->addPage(1);
    KXPage* front = cover->addPage(2);
    KXAreaAbstract* onSpine = spine->addArea(KXAreaTypeText);
    onSpine->setRect(QRectF(10, 10, 50, 50));
    editor->setModel(model);
    auto* data = new QMimeData();
    // The clipboard data is built directly from the area, so the test does not depend on whether
    // that area may be copied.
    KXMimeDataBuilder::templateMimeData(data, {onSpine}, 0x803);
    clipboard()->setMimeData(data);
    select({onSpine});
    controller->clipboardPaste();
    ASSERT_EQ(front->areas().size(), 1);
    EXPECT_EQ(front->areas().first()->rect(), QRectF(10, 10, 50, 50));
    EXPECT_EQ(spine->areas().size(), 1);
}

// Three documents that must not be pasted: one that breaks off, one with an unknown area type, and
// one with a foreign root element. The undo count after the loop covers the three pastes together.
TEST_F(CutAndPaste, UnreadableOrForeignTemplatesPasteNothingAndLeaveNoUndoStep)
{
    for (const char* document : {"<template><area type=", "<template><area type=\"12345\" width=\"9\"/></template>",
                                 "<other><area type=\"2\"/></other>"}) {
        auto* data = new QMimeData();
        data->setData(QStringLiteral("clipboard/template"), QByteArray(document));
        clipboard()->setMimeData(data);
        controller->clipboardPaste();
        EXPECT_TRUE(scene->areas().isEmpty()) << document;
    }
    EXPECT_EQ(undoSteps(), 0);
}
