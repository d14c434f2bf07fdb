/*
 * Checks the full-screen preview that shows the editor's current double page read-only. The
 * fixture gives the shared editor controller a book and opens scene 1; a test then opens the
 * preview through its action, through the editor or through the preview controller itself. From
 * there the preview follows the editor's page navigation until its dialog is closed. Spies on the
 * preview controller's signals count the updates, and the dialog's canvas, zoom bar and labels
 * show the outcome. The dialog deletes itself after closing, so that pending deletion has to be
 * carried out before a test looks again.
 */
#include "KXActionCatalogue.h"
#include "KXAreaAbstract.h"
#include "KXActionRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXNavBar.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPreviewController.h"
#include "KXScene.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// A missing label gives a marker text instead of a null access, so the comparison fails with a
// readable message and the rest of the test still runs.
QString labelText(QDialog* dialog, const char* name)
{
    QLabel* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label>");
}
}

// The editor holds a book of a cover and four double pages.
class Preview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can record an argument only if its type is registered, and the spied signals
        // may carry a KXScene pointer.
        qRegisterMetaType<KXScene*>();
        book = createPhotoBook(1, 4);
        // This is the only area the fixture adds. Its centre is at 100 + 800 / 2 = 500 and 100 +
        // 600 / 2 = 400, the point that the click test presses.
        pageNumbered(book, 1)->addArea(KXAreaTypePhoto)->setRect(QRectF(100, 100, 800, 600));
        editor->setModel(book);
        // Index 0 is the cover, so index 1 is the first double page, with pages 1 and 2.
        editor->pageNavigationController()->gotoSceneAtIndex(1);
    }
    void TearDown() override
    {
        // The preview goes first, while the book's scenes are still set in the editor, because
        // closing writes a scale back to the scene it showed.
        close();
        editor->setModel(nullptr);
    }
    // Closes the dialog if there is one and finishes its deletion, so it may be called again when
    // nothing is open.
    void close()
    {
        if (QDialog* dialog = preview->dialog())
            dialog->close();
        // A dialog with WA_DeleteOnClose is deleted through a posted event. No event loop runs
        // here, so the event is delivered by hand; otherwise the old dialog would linger into the
        // next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXPhotoFunPreviewController* preview = KXPhotoFunPreviewController::instance();
    KXModel* book = nullptr;
};

// One double page to append and the labels it must give. The page types are added in list order,
// and an empty string means that the side shows no number.
struct PageNumberCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    QList<int> pageTypes;
    bool horizontal;
    QString left;
    QString right;
};

// GoogleTest finds this overload by the argument's type and prints the name in messages instead of
// the raw bytes of the struct.
void PrintTo(const PageNumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class PreviewPageNumbers : public Preview, public ::testing::WithParamInterface<PageNumberCase> {};

TEST_P(PreviewPageNumbers, OnlyHorizontalDoublePagesOfTwoOrMorePagesShowThem)
{
    // Behind the book's eight numbered pages: its pages count on from 9.
    KXScene* scene = book->addScene();
    for (int type : GetParam().pageTypes)
        scene->addPage(type);
    scene->setHorizontal(GetParam().horizontal);
    // The spies start only after the double page is complete, so they count nothing but the call
    // below.
    QSignalSpy left(preview, &KXPhotoFunPreviewController::leftPageNumberChanged);
    QSignalSpy right(preview, &KXPhotoFunPreviewController::rightPageNumberChanged);
    // Called directly, with no dialog open. Both signals must come exactly once even when the text
    // is empty, so that labels from the page shown before are cleared.
    preview->bundleHasChanged(scene);
    ASSERT_EQ(left.count(), 1);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(left.at(0).at(0).toString(), GetParam().left);
    EXPECT_EQ(right.at(0).at(0).toString(), GetParam().right);
}

// In the last row the cover page takes no number. The left side stays empty and the page beside it
// is still 9, the same number the first row gives its left page.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewPageNumbers,
    ::testing::Values(PageNumberCase{"DoublePage", {2, 4}, true, QStringLiteral("Seite 9"), QStringLiteral("Seite 10")},
                      PageNumberCase{"OnePage", {8}, true, QString(), QString()},
                      PageNumberCase{"Vertical", {2, 4}, false, QString(), QString()},
                      PageNumberCase{"CoverPageHasNumberZero", {0x20, 2}, true, QString(), QStringLiteral("Seite 9")}),
    [](const ::testing::TestParamInfo<PageNumberCase>& info) { return std::string(info.param.name); });

TEST_F(Preview, OpensFromItsActionFullScreenReadOnlyWithZoomBarAndPageLabels)
{
    // Opened through the registered action, so the link from the action to the preview is tested
    // as well.
    KXActionRegistry::instance()->action(277)->trigger();
    QDialog* dialog = preview->dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isFullScreen());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(dialog->property("cssstyle").toString(), QStringLiteral("previewDialogBackground"));
    EXPECT_EQ(labelText(dialog, "PreviewCurrentLeftPageLabel"), QStringLiteral("Seite 1"));
    EXPECT_EQ(labelText(dialog, "PreviewCurrentRightPageLabel"), QStringLiteral("Seite 2"));

    KXGraphicsPagesView* canvas = dialog->findChild<KXGraphicsPagesView*>();
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->isInteractive());
    EXPECT_TRUE(canvas->isPreviewMode());
    EXPECT_EQ(canvas->currentScene(), book->sceneAt(1));
    KXNavBar* bar = dialog->findChild<KXNavBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->zoomSlider()->minimum(), 50);
    EXPECT_EQ(bar->zoomSlider()->maximum(), 500);
    // The bar starts at 95, the shown double page at its own size.
    EXPECT_EQ(bar->zoom(), 95);
    EXPECT_EQ(canvas->zoomFactor(), 100);
    EXPECT_EQ(canvas->renderRules(), 1132474754);
    // Only moving the slider passes the bar's value on to the canvas, which until now kept 100
    // against the bar's 95.
    bar->zoomSlider()->setValue(200);
    EXPECT_EQ(canvas->zoomFactor(), 200);
    // Every button of the bar stands for an action the program declares.
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        // Buttons without a default action are passed over; for the others the action's data holds
        // the type number to look up.
        if (QAction* action = button->defaultAction()) {
            EXPECT_TRUE(KXActionCatalogue::instance()->contains(action->data().toInt())) << action->text().toStdString();
        }
    }

    // A click on an area selects nothing.
    const QPoint onArea = canvas->mapFromScene(QPointF(500, 400));
    // A graphics view receives its mouse events through the viewport, so the press is sent there
    // and in viewport coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, onArea, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &press);
    EXPECT_TRUE(canvas->selectedAreas().isEmpty());
}

// Blue of the editing outline along the top edge of the area's frame.
static bool outlineShows(KXGraphicsPagesView* canvas, KXAreaAbstract* area)
{
    QGraphicsItem* item = canvas->graphicsItem(area);
    // An area that the canvas does not draw counts as one without an outline.
    if (!item)
        return false;
    // The item's rectangle goes from item to scene to viewport coordinates, because the pixels are
    // read from a picture of the viewport.
    const QRect frame = canvas->mapFromScene(item->mapToScene(item->boundingRect())).boundingRect();
    const QImage shot = canvas->viewport()->grab().toImage();
    // Looks at three rows, one above and one below the computed edge, since rounding can move the
    // line by a pixel. Two pixels at each end are left out to keep clear of the corners.
    for (int y = frame.top() - 1; y <= frame.top() + 1; ++y) {
        for (int x = frame.left() + 2; x < frame.right() - 2; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Grey has equal red and blue and never passes. A pixel with red 100 passes from blue
            // 141 on.
            if (pixel.blue() > pixel.red() + 40)
                return true;
        }
    }
    return false;
}

TEST_F(Preview, ShowsTheAreasWithoutTheOutlinesThatHelpEditing)
{
    KXAreaAbstract* area = pageNumbered(book, 1)->areas().first();
    // An ordinary canvas with the same double page serves as the counter-check: it proves that
    // outlineShows does find the outline where there is one.
    KXGraphicsPagesView editing;
    editing.resize(1000, 700);
    editing.setPageBundle(book->sceneAt(1));
    EXPECT_TRUE(outlineShows(&editing, area));

    editor->showPreview();
    ASSERT_TRUE(preview->dialog());
    KXGraphicsPagesView* canvas = preview->dialog()->findChild<KXGraphicsPagesView*>();
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(outlineShows(canvas, area));
}

TEST_F(Preview, AskedAgainItSwitchesTheDoublePageWithoutANewDialog)
{
    editor->showPreview();
    QPointer<QDialog> first = preview->dialog();
    // Attached after the first opening, so only the repeated requests count.
    QSignalSpy changed(preview, &KXPhotoFunPreviewController::bundleChanged);
    editor->showPreview();
    EXPECT_EQ(changed.count(), 0) << "the same double page changes nothing";
    preview->show(editor, book->sceneAt(3));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(preview->dialog(), first.data());
    EXPECT_EQ(preview->scene(), book->sceneAt(3));
}

TEST_F(Preview, FollowsTheEditorOnceAfterBeingClosedAndOpenedAgain)
{
    editor->showPreview();
    // Opening, closing and opening again would reveal a connection left over from the first
    // dialog: each page change would then update the preview twice.
    close();
    EXPECT_EQ(preview->dialog(), nullptr);
    editor->showPreview();
    QSignalSpy changed(preview, &KXPhotoFunPreviewController::bundleChanged);
    QSignalSpy announced(editor->pageNavigationController(), &KXPageNavigationController::currentSceneChanged);
    editor->pageNavigationController()->gotoSceneAtIndex(2);
    ASSERT_GE(announced.count(), 1);
    // Measured against the navigation's own signal, because one jump may announce its page more
    // than once.
    EXPECT_EQ(changed.count(), announced.count()) << "one update for each announced change";
    // Double page 1 holds pages 1 and 2, so double page 2 starts with 3.
    EXPECT_EQ(labelText(preview->dialog(), "PreviewCurrentLeftPageLabel"), QStringLiteral("Seite 3"));
    close();
    const int updates = changed.count();
    editor->pageNavigationController()->gotoSceneAtIndex(3);
    EXPECT_EQ(changed.count(), updates) << "closed, it follows no more";
}

TEST_F(Preview, ClosingGivesTheDoublePageItsScaleBack)
{
    KXScene* scene = editor->currentScene();
    scene->setScale(0.8);
    editor->showPreview();
    EXPECT_NE(scene->scale(), 0.8) << "the preview draws it at its own zoom";
    close();
    EXPECT_DOUBLE_EQ(scene->scale(), 0.8);

    // Without a double page the scale saved before stays.
    editor->showPreview();
    close();
    // The last closing kept 0.8 as the saved scale. Showing no double page must not replace it, so
    // the final close puts 0.8 back over the 0.5 set here.
    scene->setScale(0.5);
    preview->show(editor, nullptr);
    preview->bundleHasChanged(scene);
    close();
    EXPECT_DOUBLE_EQ(scene->scale(), 0.8);
}

TEST_F(Preview, TheCloseActionClosesTheDialog)
{
    editor->showPreview();
    QPointer<QDialog> dialog = preview->dialog();
    KXActionRegistry::instance()->action(372)->trigger();
    // Once the posted deletion has run, the QPointer turns null by itself, which proves that the
    // dialog is deleted and not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(preview->dialog(), nullptr);
}

// One button, named by the type number in its action's data, and the double page it must lead to
// from index 2.
struct PageButtonCase
{
    int actionType;
    int expectedIndex;
};

void PrintTo(const PageButtonCase& c, std::ostream* os)
{
    *os << "action " << c.actionType << " -> double page " << c.expectedIndex;
}

class PreviewPageButtons : public Preview, public ::testing::WithParamInterface<PageButtonCase> {};

// The preview's buttons move the editor's double page, and the preview follows it.
TEST_P(PreviewPageButtons, MoveTheEditorAndThePreviewFollows)
{
    // Index 2 is the middle of the five, so first, previous, next and last lead to four different
    // pages: 0, 1, 3 and 4.
    editor->pageNavigationController()->gotoSceneAtIndex(2);
    editor->showPreview();
    KXNavBar* bar = preview->dialog()->findChild<KXNavBar*>();
    ASSERT_TRUE(bar);
    QToolButton* pressed = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->data().toInt() == GetParam().actionType)
            pressed = button;
    ASSERT_TRUE(pressed) << "the bar has no button for it";
    EXPECT_FALSE(pressed->icon().isNull());
    pressed->click();
    // The editor must have moved too; a preview that only turned its own page would fail here.
    EXPECT_EQ(editor->currentScene(), book->sceneAt(GetParam().expectedIndex));
    EXPECT_EQ(preview->scene(), book->sceneAt(GetParam().expectedIndex));
}

INSTANTIATE_TEST_SUITE_P(FirstPreviousNextLast, PreviewPageButtons,
                         ::testing::Values(PageButtonCase{123, 0}, PageButtonCase{34, 1}, PageButtonCase{33, 3},
                                           PageButtonCase{124, 4}));
