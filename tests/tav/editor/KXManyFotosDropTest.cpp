/*
 * Drops lists of photos on a photo book and checks which photos end up on which pages, in which
 * style and with how many undo steps. A test opens a book in the shared editor controller,
 * installs the answer for the dialog that asks for the target pages, runs the drop and then reads
 * the photos back page by page. The last two groups leave the dialog out and query the drop
 * controller directly for its style and its grouping. Editor, style registry, prompts and settings
 * are shared by the whole process, so what a test changes there has to be put back.
 */
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXArticleCatalogue.h"
#include "KXDesignStyleRegistry.h"
#include "KXDragAndDropController.h"
#include "KXEditorSettings.h"
#include "KXFotoFiles.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXGraphicsPagesView.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXModel.h"
#include "KXModelSettings.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXSettings.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {
// The article number of the test books. The fixture registers it in the catalogue and book()
// creates its models with it.
const int DROP_BOOK = 9311;
const int FRONT_COVER = 0x20;
const int WRAPPING_COVER = 1;
// The style expected when the first target page offers no usable one, provided that the registry
// holds it.
const QString FALLBACK_STYLE = QStringLiteral("125115");

// Counts double pages, while the tests count single ones: 12 double pages give the inner pages 1
// to 24.
KXModel* book(int innerDoublePages, const QList<int>& coverPageTypes = {FRONT_COVER})
{
    return createPhotoBook(DROP_BOOK, innerDoublePages, coverPageTypes);
}

// Without content the area stays empty. The tests fill their books this way before open(), so that
// the existing areas belong to the starting state.
KXAreaAbstract* addDropArea(KXPage* page, const QString& content = QString())
{
    KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
    area->setRect(QRectF(10, 10, 100, 100));
    setShownContent(area, content);
    return area;
}

// Gives one entry per photo area, with an empty string for an area without a photo. The size
// therefore counts areas and not photos.
QStringList shownPhotos(const KXAreaAbstractList& areas)
{
    QStringList paths;
    for (const KXAreaAbstract* area : areas.filter(KXAreaTypePhoto))
        paths << shownContent(area);
    return paths;
}

QStringList pathsOf(const QList<KXFoto>& fotos)
{
    QStringList paths;
    for (const KXFoto& foto : fotos)
        paths << foto.path();
    return paths;
}

// Works on a copy, so the caller's order stays. Duplicates are kept, which lets a comparison of
// two sorted lists catch a photo placed twice as well as a missing one.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The photos on the pages of the range, page by page.
QList<QStringList> photosPerPage(const KXModel* model, const KXIntRange& range)
{
    // Pages without photos still give an empty list, so that the position in the result tells the
    // page: for the range 3 to 30, entry 0 is page 3.
    QList<QStringList> result;
    for (const KXPage* page : model->pages().filterPageNumbers(range))
        result << shownPhotos(page->areas());
    return result;
}

using Choice = std::function<void(KXPageTargetChoiceBook&)>;

// Answers the many-photos dialog: makes the choice and presses OK when
// the dialog allows it.
void answerManyFotos(const Choice& choose)
{
    // The choice is copied into the answerer, which runs only during the later drop.
    KXRequest::setAnswerer([choose](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXManyFotosTargetSelectionDialog*>(prompt.dialog);
        auto* choice = dialog ? qobject_cast<KXPageTargetChoiceBook*>(dialog->pageTargetChoice()) : nullptr;
        // Reached for other dialogs too, since both casts then give null. They get the default
        // answer.
        if (!choice)
            return KXRequest::defaultAnswer(prompt);
        choose(*choice);
        // Asked only after the choice has been made, since the choice decides whether anything is
        // selected. Without a selection the dialog is cancelled, as OK would not be available.
        return dialog->hasSomeSelection() ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
}

// Both ends belong to the range, so innerPages(1, 20) means twenty pages.
Choice innerPages(int first, int last, bool cover = false)
{
    return [first, last, cover](KXPageTargetChoiceBook& choice) {
        choice.setUseCover(cover);
        choice.setUseInnerPages(true);
        choice.setInnerPages(KXIntRange(first, last));
    };
}

// Writes one style file named after its id. It is closed when the function returns, so its content
// is complete before the registry reads the folder.
void writeStyle(const QString& folder, const QString& id, int maxFotos, bool bookTemplate = false)
{
    QFile file(QDir(folder).filePath(id + QStringLiteral(".xml")));
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<designstyle id=\"%1\" name=\"Stil %1\" booktemplate=\"%2\" maxfotosperpage=\"%3\"/>")
                   .arg(id)
                   .arg(bookTemplate ? 1 : 0)
                   .arg(maxFotos)
                   .toUtf8());
}
}

class ManyFotosDrop : public ::testing::Test
{
protected:
    // Once for the whole suite, as the catalogue keeps the article from one test to the next.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(DROP_BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }

    void SetUp() override { KXPromptScript::reset(); }

    void TearDown() override
    {
        editor->setModel(nullptr);
        // No event loop runs between the tests, so objects waiting for their deferred deletion are
        // deleted here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
        // Brings the bundled styles back after a test that used useStyles(). The temporary folder
        // still exists at this point, as the members are destroyed later.
        KXDesignStyleRegistry::instance()->reload();
    }

    KXModel* open(KXModel* model)
    {
        editor->setModel(model);
        return model;
    }

    // Photo files, as the photo checks keep only those the loader draws.
    KXFotoList fotos(int count, const QString& prefix = QStringLiteral("neu"))
    {
        KXFotoList result;
        for (int i = 0; i < count; ++i) {
            // The number is padded to three digits, so that the names sort like the numbers:
            // neu-002 comes before neu-010.
            const QString path = QDir(folder.path()).filePath(QStringLiteral("%1-%2.jpg").arg(prefix).arg(i, 3, 10, QLatin1Char('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(fotoFileContent(QStringLiteral("jpg")));
            result << KXFoto(path);
        }
        return result;
    }

    // Runs the whole drop including its dialog, so the answer has to be installed before this
    // call.
    void drop(const KXFotoList& dropped, KXPage* page)
    {
        KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(page, {50, 50})).run();
    }

    // Styles of a folder of their own instead of the bundled ones.
    void useStyles(const std::function<void(const QString&)>& write)
    {
        // The files must be there before the reload, which is when the registry reads the folder.
        write(styles.path());
        KXDesignStyleRegistry::instance()->reload(styles.path());
    }

    QTemporaryDir folder;
    // Kept apart from the photo folder, so that the registry is given a folder with nothing but
    // style files.
    QTemporaryDir styles;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
};

TEST_F(ManyFotosDrop, SpreadOverTheChosenInnerPagesInTheStyleAsOneUndoStep)
{
    KXModel* model = open(book(12));
    // Forty photos on the twenty chosen pages make two a page.
    const KXFotoList dropped = fotos(40);
    answerManyFotos(innerPages(1, 20));

    drop(dropped, pageNumbered(model, 1));

    const QList<QStringList> placed = photosPerPage(model, KXIntRange(1, 20));
    QStringList all;
    for (const QStringList& page : placed) {
        EXPECT_EQ(page.size(), 2);
        all << page;
    }
    // Compared sorted, as the test asks that the same photos arrive once each and not which page
    // they are on.
    EXPECT_EQ(sorted(all), sorted(pathsOf(dropped)));
    for (const KXPage* page : model->pages().filterPageNumbers(KXIntRange(1, 20))) {
        // The pages of the new book have no style of their own, so the fallback is used.
        EXPECT_EQ(page->designStyleID().toString(), FALLBACK_STYLE);
        for (const KXAreaAbstract* area : page->areas())
            EXPECT_TRUE(QRectF(QPointF(), page->size()).contains(area->rect()));
    }
    EXPECT_TRUE(model->pages().filterPageNumbers(KXIntRange(21, 24)).areas(KXAreaTypePhoto).isEmpty());
    EXPECT_EQ(model->undoController()->steps(), 1);

    model->undoController()->undo();
    EXPECT_TRUE(model->pages().areas(KXAreaTypePhoto).isEmpty());
    // The undo has to take back the style given to the page, not only the photos.
    EXPECT_FALSE(pageNumbered(model, 1)->designStyleID().isValid());
}

TEST_F(ManyFotosDrop, ARangeBeyondTheLastPageEnlargesTheBookFirst)
{
    KXModel* model = open(book(12));
    // Pages 3 to 30 are 28 pages for 28 photos, one each. The book ends at page 24, so six pages
    // have to be added first.
    answerManyFotos(innerPages(3, 30));

    drop(fotos(28), pageNumbered(model, 3));

    EXPECT_EQ(model->rangeOfAllNormalPages(), KXIntRange(1, 30));
    for (const QStringList& page : photosPerPage(model, KXIntRange(3, 30)))
        EXPECT_EQ(page.size(), 1);
    EXPECT_EQ(model->undoController()->steps(), 1);
    // A single undo must remove the added pages together with the photos, as the drop made one
    // step of both.
    model->undoController()->undo();
    EXPECT_EQ(model->rangeOfAllNormalPages(), KXIntRange(1, 24));
}

TEST_F(ManyFotosDrop, PhotosTheStylesLayoutsDoNotHoldBecomeOneCollagePerPage)
{
    // The style allows three photos a page, but twelve photos on three pages need four, so its
    // layouts cannot hold them.
    useStyles([](const QString& folder) { writeStyle(folder, FALLBACK_STYLE, 3); });
    KXModel* model = open(book(12));
    const KXFotoList dropped = fotos(12);
    answerManyFotos(innerPages(1, 3));
    // Has to come before the count is read, otherwise pending changes of the set-up would be
    // written during the drop and counted as its own.
    KXSettings::syncSettings(); // what the set-up changed
    const int writes = KXSettings::fileWrites();

    drop(dropped, pageNumbered(model, 1));

    // Each collage's passing editor setting: one write of the settings
    // file for the drop at most, the user's choice as it was.
    EXPECT_LE(KXSettings::fileWrites() - writes, 1);
    EXPECT_EQ(KXEditorSettings::instance()->adjustBoxesToFotos(int(model->articleClass().mask())), 0);
    QStringList all;
    for (const QStringList& page : photosPerPage(model, KXIntRange(1, 3))) {
        EXPECT_EQ(page.size(), 4);
        all << page;
    }
    EXPECT_EQ(sorted(all), sorted(pathsOf(dropped)));
    EXPECT_EQ(model->undoController()->steps(), 1);
}

TEST_F(ManyFotosDrop, PhotosAlreadyOnTheChosenPagesAreLaidOutWithTheNewOnes)
{
    KXModel* model = book(12);
    const KXFotoList old = fotos(2, QStringLiteral("alt"));
    // One old photo lies on each of the two pages. With the six dropped ones that makes eight,
    // hence four a page.
    addDropArea(pageNumbered(model, 1), old.at(0).path());
    addDropArea(pageNumbered(model, 2), old.at(1).path());
    open(model);
    const KXFotoList dropped = fotos(6);
    answerManyFotos(innerPages(1, 2));
    // The setting is shared by the process, so its value is kept here and put back after the drop.
    const bool optimiseNewPhotos = KXModelSettings::instance()->defaultABKSetting();
    // Switched on so that new and old photos can be told apart: the areas of dropped photos must
    // have it enabled, those of the pages' own photos must not.
    KXModelSettings::instance()->setDefaultABKSetting(true);

    drop(dropped, pageNumbered(model, 1));

    KXModelSettings::instance()->setDefaultABKSetting(optimiseNewPhotos);
    const QList<QStringList> placed = photosPerPage(model, KXIntRange(1, 2));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed.at(0).size(), 4);
    EXPECT_EQ(placed.at(1).size(), 4);
    EXPECT_EQ(sorted(placed.at(0) + placed.at(1)), sorted(pathsOf(dropped + old)));
    // The dropped photos come in like added ones; the pages' own keep theirs.
    for (const KXAreaAbstract* area : model->pages().filterPageNumbers(KXIntRange(1, 2)).areas(KXAreaTypePhoto))
        EXPECT_EQ(area->abkEnabled(), dropped.contains(area->foto())) << shownContent(area).toStdString();
}

TEST_F(ManyFotosDrop, TenPhotosOverThreePagesAreSplitFourThreeThreeEachOnce)
{
    KXModel* model = book(12);
    const KXFotoList old = fotos(3, QStringLiteral("alt"));
    // The old photos lie unevenly, one on page 1, none on page 2 and two on page 3. The result
    // must not depend on that, as old and new photos are distributed together.
    addDropArea(pageNumbered(model, 1), old.at(0).path());
    addDropArea(pageNumbered(model, 3), old.at(1).path());
    addDropArea(pageNumbered(model, 3), old.at(2).path());
    open(model);
    const KXFotoList dropped = fotos(7);
    answerManyFotos(innerPages(1, 3));

    drop(dropped, pageNumbered(model, 1));

    const QList<QStringList> placed = photosPerPage(model, KXIntRange(1, 3));
    ASSERT_EQ(placed.size(), 3);
    // Three old and seven new photos are ten, and 10 = 3 * 3 + 1: the one left over goes to the
    // first page.
    EXPECT_EQ(placed.at(0).size(), 4);
    EXPECT_EQ(placed.at(1).size(), 3);
    EXPECT_EQ(placed.at(2).size(), 3);
    EXPECT_EQ(sorted(placed.at(0) + placed.at(1) + placed.at(2)), sorted(pathsOf(dropped + old)));
}

TEST_F(ManyFotosDrop, PhotosGoOnThePagesInTheOrderTheyWereTaken)
{
    KXModel* model = open(book(12));
    // Named in the reverse of the order they were taken.
    const KXFotoList dropped = fotos(6, QStringLiteral("zeit"));
    const QDateTime taken = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < dropped.size(); ++i) {
        QFile file(dropped.at(i).path());
        // Opened for reading and writing, as opening for writing only would empty the photo file.
        // The file has to be open for its time to be set.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Each photo is a minute older than the one before it in the list, so the last of the six
        // counts as taken first.
        file.setFileTime(taken.addSecs(-60 * i), QFileDevice::FileModificationTime);
    }
    answerManyFotos(innerPages(1, 3));

    drop(dropped, pageNumbered(model, 1));

    const QList<QStringList> placed = photosPerPage(model, KXIntRange(1, 3));
    ASSERT_EQ(placed.size(), 3);
    // Page 1 gets the photos 5 and 4, page 2 the photos 3 and 2, page 3 the photos 1 and 0. The
    // order within a page is left open, hence the sorting.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(sorted(placed.at(page)), sorted(pathsOf({dropped.at(5 - 2 * page), dropped.at(4 - 2 * page)})))
            << "page " << page + 1;
}

TEST_F(ManyFotosDrop, ACoverWithPhotoAreasGetsRepresentativePhotosInTheSameUndoStep)
{
    KXModel* model = book(12);
    KXPage* cover = model->firstScene()->leftPage();
    // Three empty areas on the cover are the places to be filled. They must be there before the
    // drop, as a cover without any is treated differently.
    for (int i = 0; i < 3; ++i)
        addDropArea(cover);
    open(model);
    const KXFotoList dropped = fotos(6);
    answerManyFotos(innerPages(1, 2, true));
    const bool optimiseNewPhotos = KXModelSettings::instance()->defaultABKSetting();
    KXModelSettings::instance()->setDefaultABKSetting(true);

    drop(dropped, pageNumbered(model, 1));

    // Six photos for three areas: every second one is taken, at the positions 1, 3 and 5, so that
    // the cover shows photos from the whole list.
    EXPECT_EQ(shownPhotos(cover->areas()),
              (QStringList{dropped.at(1).path(), dropped.at(3).path(), dropped.at(5).path()}));
    // They come in like added photos: optimised while new photos are.
    for (KXAreaAbstract* area : cover->areas())
        EXPECT_TRUE(area->abkEnabled());
    KXModelSettings::instance()->setDefaultABKSetting(optimiseNewPhotos);
    // The photos on the cover are not missing inside: the two inner pages still share all six,
    // three a page.
    EXPECT_EQ(photosPerPage(model, KXIntRange(1, 2)).at(0).size(), 3);
    EXPECT_EQ(model->undoController()->steps(), 1);

    model->undoController()->undo();
    // The three areas belong to the book and stay after the undo, only their photos go.
    EXPECT_EQ(shownPhotos(cover->areas()), (QStringList{QString(), QString(), QString()}));
    EXPECT_TRUE(model->pages().filterPageNumbers(KXIntRange(1, 24)).areas(KXAreaTypePhoto).isEmpty());
}

TEST_F(ManyFotosDrop, ACoverWithoutPhotoAreasGetsACollageOfTheDroppedAndTheCoversPhotos)
{
    KXModel* model = book(12, {WRAPPING_COVER, FRONT_COVER});
    const KXFotoList onCover = fotos(1, QStringLiteral("umschlag"));
    // The cover's photo lies on the left page, while the front on the right has no photo area of
    // its own.
    addDropArea(model->firstScene()->leftPage(), onCover.first().path());
    open(model);
    const KXFotoList dropped = fotos(5);
    answerManyFotos([](KXPageTargetChoiceBook& choice) {
        choice.setUseCover(true);
        choice.setUseInnerPages(false);
    });

    drop(dropped, pageNumbered(model, 1));

    KXPage* front = model->firstScene()->rightPage();
    // The front has to show six photos, the five dropped ones and the one from the other cover
    // page.
    EXPECT_EQ(sorted(shownPhotos(front->areas())), sorted(pathsOf(dropped + onCover)));
    EXPECT_TRUE(model->pages().filterPageNumbers(KXIntRange(1, 24)).areas(KXAreaTypePhoto).isEmpty());
    EXPECT_EQ(model->undoController()->steps(), 1);
}

TEST_F(ManyFotosDrop, ARejectedDialogLeavesTheBookAsItWas)
{
    KXModel* model = open(book(12));
    // Queued for a single prompt: the dialog of the drop is the one that gets cancelled.
    KXRequest::queueAnswer(KXPromptAnswer::cancelled());

    drop(fotos(8), pageNumbered(model, 1));

    EXPECT_TRUE(model->pages().areas(KXAreaTypePhoto).isEmpty());
    EXPECT_EQ(model->undoController()->steps(), 0);
    EXPECT_EQ(model->rangeOfAllNormalPages(), KXIntRange(1, 24));
}

TEST_F(ManyFotosDrop, PhotosDraggedFromThePhotoTabOntoTheCanvasArriveOnTheProposedPages)
{
    KXModel* model = open(book(12));
    KXGraphicsPagesView canvas;
    canvas.setPageBundle(model->allScenes().at(1));
    KXDragAndDropController dragAndDrop(&canvas);
    const KXFotoList dropped = fotos(6);
    QMimeData mime;
    // The dragged photos travel as their paths, one to a line in UTF-8, under the type of the
    // photo list.
    mime.setData(KXFotoList::mimeType(), pathsOf(dropped).join(QLatin1Char('\n')).toUtf8());
    // Changes nothing in the dialog, so the drop uses the pages it proposes. The dialog is
    // accepted only if that proposal already selects something.
    answerManyFotos([](KXPageTargetChoiceBook&) {});

    ASSERT_TRUE(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(pageNumbered(model, 1), {50, 50}), true));

    // Six photos are three a page on the drop's double page, the optimum.
    const QList<QStringList> placed = photosPerPage(model, KXIntRange(1, 2));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(sorted(placed.at(0) + placed.at(1)), sorted(pathsOf(dropped)));
    EXPECT_EQ(model->undoController()->steps(), 1);
}

namespace {
struct DropStyleCase
{
    // Becomes part of the test's name, so it may contain only letters and digits, and it must
    // differ from case to case.
    const char* name;
    // Styles in the registry: id and whether it is a book template.
    QList<QPair<QString, bool>> registered;
    // Empty for a page that is given no style.
    QString pageStyle;
    QString expected;
};
}

class ManyFotosStyle : public ManyFotosDrop, public ::testing::WithParamInterface<DropStyleCase>
{
};

TEST_P(ManyFotosStyle, IsThatOfTheFirstTargetPageElseTheFallbackElseTheFirstOne)
{
    const DropStyleCase& c = GetParam();
    // The case is captured by reference, which is enough here because the function is called
    // before useStyles() returns.
    useStyles([&c](const QString& folder) {
        for (const auto& style : c.registered)
            writeStyle(folder, style.first, 0, style.second);
    });
    KXModel* model = open(book(2));
    KXPage* first = pageNumbered(model, 1);
    if (!c.pageStyle.isEmpty())
        first->setDesignStyleID(KXDesignElementID(c.pageStyle));
    // The controller is never run, so no dialog appears and the book stays unchanged: the style is
    // only asked for.
    const KXFotoListDropControllerOffArea controller(fotos(5), KXPhotoFunPosition(first, {}));

    EXPECT_EQ(controller.detectTargetStyle(KXPageList{first}).designElementID().toString(), c.expected);
}

// The cases go down the order of choice. The page's style 4711 wins over the fallback, while 815
// is passed over as a book template. With 999 unknown and no fallback registered the first style
// is taken, which is 300 although 4711 is written before it. An empty registry gives an empty id.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManyFotosStyle,
    ::testing::Values(
        DropStyleCase{"OfThePage", {{"4711", false}, {FALLBACK_STYLE, false}}, "4711", "4711"},
        DropStyleCase{"PageWithoutStyle", {{"4711", false}, {FALLBACK_STYLE, false}}, "", FALLBACK_STYLE},
        DropStyleCase{"PageWithABookTemplate", {{"815", true}, {FALLBACK_STYLE, false}}, "815", FALLBACK_STYLE},
        DropStyleCase{"UnknownStyleWithoutFallback", {{"4711", false}, {"300", false}}, "999", "300"},
        DropStyleCase{"NoStylesAtAll", {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// A range of target pages, both ends included, and whether its first page has an even number.
struct PackCase
{
    KXIntRange range;
    bool startsOnEvenPage;
};
}

class ManyFotosPack : public ManyFotosDrop, public ::testing::WithParamInterface<PackCase>
{
};

TEST_P(ManyFotosPack, HasOneGroupPerPageAndKnowsWhetherItStartsOnAnEvenPage)
{
    KXModel* model = open(book(12));
    const KXFotoList dropped = fotos(8);
    // Used only to build the pack. Nothing is placed in the book.
    const KXFotoListDropControllerOffArea controller(dropped, KXPhotoFunPosition(pageNumbered(model, 1), {}));

    const KXFotosForScenePack pack = controller.createFotosForScenePack(
        dropped, KXDesignStyleRegistry::instance()->firstStyle(), GetParam().range);

    EXPECT_EQ(pack.startsOnEvenPage(), GetParam().startsOnEvenPage);
    // The range decides the number of groups: pages 2 to 5 are four elements, so four groups have
    // to share the eight photos.
    EXPECT_TRUE(pack.checkCountPages(GetParam().range.countElements()));
    EXPECT_TRUE(pack.checkCountFotos(dropped.size()));
}

// Only the first page of the range matters for the flag: 2 is even, 3 and 1 are odd. The range of
// the single page 1 puts all eight photos into one group.
INSTANTIATE_TEST_SUITE_P(Cases, ManyFotosPack,
                         ::testing::Values(PackCase{{2, 5}, true}, PackCase{{3, 6}, false}, PackCase{{1, 1}, false}));
