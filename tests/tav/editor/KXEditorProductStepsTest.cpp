/*
 * Runs the controller's steps for a product (taking it over, reacting to a reset, entering the
 * editor, setting the editor up) and checks what they leave behind: files in the product's
 * temporary folder, cached items, the undo history, the text format and the signals sent. A test
 * that hands over another product also moves the fixture's product pointer, because setModel lets
 * go of the previous one. Preferences and caches are shared by the tests and are put back by the
 * test that changes them.
 */
#include "KXEditorWiringFixture.h"

#include "KXAreaFoto.h"
#include "KXArticle.h"
#include "KXContentControllerRegistry.h"
#include "KXCrashDetector.h"
#include "KXDecorationSelectionController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXFontSettings.h"
#include "KXFotoSafeContainer.h"
#include "KXGraphicsItemCache.h"
#include "KXGraphicsPagesView.h"
#include "KXModelSettings.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTextFormatController.h"
#include "KXUndoController.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

namespace {
// A file in the product's safe region; its path.
QString fileInRegion(KXModel* product, const QString& name)
{
    const QDir region(product->safeContainer()->temporaryDir());
    // Creates the folder if it does not exist yet; open would fail without it. One byte of content
    // is enough, because the tests only ask whether the file exists.
    region.mkpath(QStringLiteral("."));
    QFile file(region.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return file.fileName();
}
} // namespace

// ---- setModel

TEST_F(KXEditorWiringFixture, ANewProductFreesTheOldOnesCopiesTheSameOneKeepsThem)
{
    const QString kept = fileInRegion(product, QStringLiteral("still.jpg"));
    // Handing over the held product again must not count as a change of product, which would free
    // its files.
    editor->setModel(product);
    EXPECT_TRUE(QFile::exists(kept)) << "the product held again still shows its copies";

    KXModel* next = createPhotoBook(BOOK, 2);
    editor->setModel(next);
    // The old product has been let go by now, so the fixture must continue with the new one.
    product = next;
    EXPECT_FALSE(QFile::exists(kept));
    // The crash detector has to point to the folder of the product now held, not to the one just
    // freed.
    EXPECT_EQ(KXCrashDetector::instance()->safeContainer(), next->safeContainer()->temporaryDir());
}

// "Festplattenplatz während des Ladens eines Produktes freigeben": a copy
// no area shows goes, a shown photo and the project copy stay.
class CleanupOnLoad : public KXEditorWiringFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void TearDown() override
    {
        // The preference outlives the test and is switched off again for both parameter values.
        KXModelSettings::instance()->setCleanupModelOnLoad(false);
        KXEditorWiringFixture::TearDown();
    }
};

TEST_P(CleanupOnLoad, FreesWhatTheProductNoLongerShowsWhenSwitchedOn)
{
    // Preference and files have to be in place before setModel, because that call does the
    // cleanup.
    KXModelSettings::instance()->setCleanupModelOnLoad(GetParam());
    KXModel* next = createPhotoBook(BOOK, 2);
    const QString stray = fileInRegion(next, QStringLiteral("old-frame.jpg"));
    const QString shown = fileInRegion(next, QStringLiteral("shown.jpg"));
    const QString copy = fileInRegion(next, QStringLiteral("autosave.vbk"));
    // The area makes shown.jpg a file in use. No area refers to autosave.vbk either, so its
    // survival shows that the cleanup does more than drop unreferenced files.
    auto* photo = qobject_cast<KXAreaFoto*>(pageNumbered(next, 1)->addArea(KXAreaTypePhoto));
    photo->setFoto(KXFoto(shown));

    editor->setModel(next);
    product = next;
    // The stray file depends on the preference: gone when on, kept when off. The other two must
    // survive in both cases.
    EXPECT_EQ(QFile::exists(stray), !GetParam());
    EXPECT_TRUE(QFile::exists(shown));
    EXPECT_TRUE(QFile::exists(copy));
}

INSTANTIATE_TEST_SUITE_P(Preference, CleanupOnLoad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// ---- handleModelReset

TEST_F(KXEditorWiringFixture, AResetOfAShownDoublePageDropsTheCachedItemsAndUpdatesTheDocks)
{
    // A widget is visible only if its window is, so the main window is shown for the later check.
    // The dock is hidden first and the cache filled with 1000, so that both effects of the reset
    // can be told from the starting state.
    KXMainWindow::instance()->show();
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    details->createWidget(KXMainWindow::instance());
    details->setVisible(false);
    KXGraphicsItemCache::instance()->insertEntry(QStringLiteral("item"), 1000);
    emit product->modelReset();
    EXPECT_EQ(KXGraphicsItemCache::instance()->currentCacheSize(), 0);
    EXPECT_TRUE(details->isVisible()) << "the left side is updated for the editor";
    KXMainWindow::instance()->hide();
}

TEST_F(KXEditorWiringFixture, AResetWithoutADoublePageToShowKeepsTheCache)
{
    // This product lives on the stack, so it must be taken from the controller before the test
    // ends. It has no double pages, which is the case under test.
    KXModel empty;
    empty.setArticleId(BOOK);
    editor->setModel(&empty);
    KXGraphicsItemCache::instance()->insertEntry(QStringLiteral("item"), 1000);
    editor->handleModelReset();
    EXPECT_EQ(KXGraphicsItemCache::instance()->currentCacheSize(), 1000);
    // The entry was kept on purpose and would otherwise stay in the shared cache for later tests.
    KXGraphicsItemCache::instance()->clearCache();
    editor->setModel(nullptr);
    product = nullptr;
}

// ---- initEditor

TEST_F(KXEditorWiringFixture, EnteringTheEditorStartsAnEmptyHistoryTextsAtTheProductsSizeAndAllMasks)
{
    KXTextFormatController::instance()->setCurrentTextFormat(KXTextFormat());
    KXFontSettings::instance()->resetUserFormatToFactoryDefault();
    product->setArticleId(4201);
    // The macro turns the new area into an undo step. The assertion below makes sure there is a
    // history to clear, as an empty one would prove nothing.
    product->undoController()->beginMacro();
    pageNumbered(product, 1)->addArea(KXAreaTypePhoto);
    product->undoController()->endMacro();
    ASSERT_TRUE(product->undoController()->canUndo());
    KXDecorationSelectionController* masks = KXContentControllerRegistry::instance()->passepartoutSelectionController();
    QSignalSpy primary(masks, &KXContentController::primaryCategoryChanged);

    editor->initEditor(KXProgramModeCart);
    EXPECT_EQ(KXTextFormatController::instance()->currentTextFormat().font().pointSize(), 20)
        << "other modes change nothing";

    editor->initEditor(KXProgramModeEditor);
    EXPECT_FALSE(product->undoController()->canUndo());
    // A wall calendar of A4: 210 mm on its shorter side.
    EXPECT_EQ(KXArticle::createFromArticleId(4201).suitableFontSizeInPoints(), 20);
    EXPECT_EQ(KXTextFormatController::instance()->currentTextFormat().font().pointSize(),
              product->article().suitableFontSizeInPoints());
    // The spy has watched both calls of initEditor, so a count of one also shows that entering the
    // cart sent nothing.
    ASSERT_EQ(primary.count(), 1) << "once, on entering the editor";
    EXPECT_EQ(primary.first().first().value<KXThematicCategory>(), KXThematicCategory::categoryAll());
}

// The point size new texts start with follows the product's print size.
struct SuitableSize
{
    const char* name;
    QSizeF printSize;
    int points;
};

class SuitableFontSize : public ::testing::TestWithParam<SuitableSize>
{
};

TEST_P(SuitableFontSize, IsAboutOnePointPerTenMillimetresOfTheShorterSide)
{
    KXArticle article(99001, QStringLiteral("Probe"), KXArticleClass(2), 1);
    article.setPrintSizeInMM(GetParam().printSize);
    EXPECT_EQ(article.suitableFontSizeInPoints(), GetParam().points);
}

// The result stays at or below a tenth of the shorter side: 210 gives 20, 297 gives 28, 105 gives
// 10. The poster gets 40 although a tenth would be 70, and without a print size the answer is 20.
// The postcard is wider than high, so its height decides.
INSTANTIATE_TEST_SUITE_P(Sizes, SuitableFontSize,
                         ::testing::Values(SuitableSize{"NoPrintSize", QSizeF(), 20},
                                           SuitableSize{"A4", QSizeF(210, 297), 20},
                                           SuitableSize{"A3", QSizeF(297, 420), 28},
                                           SuitableSize{"Postcard", QSizeF(148, 105), 10},
                                           SuitableSize{"Poster", QSizeF(700, 1000), 40}),
                         [](const ::testing::TestParamInfo<SuitableSize>& info) { return std::string(info.param.name); });

// ---- setupEditor

TEST_F(KXEditorWiringFixture, SettingUpTheEditorAnnouncesTheProductAfterTheActionStatesKnowIt)
{
    int announced = 0;
    // The checks run inside the slot because the order is the point: the action states must hold
    // the product at the moment of the signal, which could not be told after setupEditor has
    // returned.
    const QMetaObject::Connection watch =
        QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, editor, [&](KXModel* announcedProduct) {
            ++announced;
            EXPECT_EQ(announcedProduct, product);
            EXPECT_EQ(editor->actionStateController()->model(), product);
        });
    product->setChanged();
    editor->setupEditor();
    // The lambda refers to local variables while the editor lives on, so a later signal would
    // reach variables that no longer exist.
    QObject::disconnect(watch);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(editor->isDirty());
    EXPECT_EQ(editor->graphicsPagesView()->zoomFactor(), 98);
}
