/*
 * Checks how a cell of the prints grid is measured, painted, edited and dropped on by calling the
 * delegate, its row editor and the grid directly. The cell figures are compared as plain numbers,
 * and painting goes into an image whose pixels are then probed. Most of the other tests put the
 * fixture's list model into a grid, so a print must be in the cart before anything asks for row 0.
 * The editor writes its changes into that same cart position. Fades are stepped by hand and
 * signals recorded by spies, so no test waits for time to pass.
 */
#include "KXFotoAccess.h"
#include "KXOrderItem.h"
#include "KXOrderItemDelegate.h"
#include "KXOrderItemDelegateEditor.h"
#include "KXOrderListView.h"
#include "KXPlaceHolderWidget.h"
#include "KXPrintsFixture.h"
#include "KXSpinBox.h"
#include "KXToolButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The figures of a cell: text line height, space below the photo without
// and with the file-name line, side margin and the photo's size limit.
struct CellCase
{
    const char* name;
    QSize cell;
    int lineHeight;
    int bottom;
    int bottomWithNames;
    int margin;
    QSize imageLimit;
    QSize imageLimitWithNames;
};

class CellGeometry : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellGeometry, FollowsTheCellSize)
{
    const CellCase& c = GetParam();
    const QRect cell(QPoint(10, 20), c.cell);
    // A new delegate has the file-name line switched off, so the first two instance figures are
    // those without it. The line height and the margin are static: they depend on the cell alone,
    // not on this setting.
    KXOrderItemDelegate delegate(nullptr);
    EXPECT_EQ(KXOrderItemDelegate::textLineHight(cell), c.lineHeight);
    EXPECT_EQ(KXOrderItemDelegate::margin(cell), c.margin);
    EXPECT_EQ(delegate.bottomSpace(cell), c.bottom);
    EXPECT_EQ(delegate.maxImageSize(cell), c.imageLimit);
    // The second text line doubles the space at the bottom, and the photo loses exactly that
    // height. In the 165 pixel cell the space grows from 22 to 44 and the limit falls from 135 to
    // 113.
    delegate.setShowFilenames(true);
    EXPECT_EQ(delegate.bottomSpace(cell), c.bottomWithNames);
    EXPECT_EQ(delegate.maxImageSize(cell), c.imageLimitWithNames);
}

// The photo's limit is the cell less 8 pixels in width, and less 8 and the bottom space in height:
// 200 - 8 = 192 and 165 - 22 - 8 = 135. The margin does not enter it, as the narrow cell with
// margin 2 still gives 20 - 8 = 12.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellGeometry,
    ::testing::Values(CellCase{"Cell200x165", {200, 165}, 22, 22, 44, 11, {192, 135}, {192, 113}},
                      CellCase{"LowCellClampsTheLine", {200, 100}, 18, 18, 36, 11, {192, 74}, {192, 56}},
                      CellCase{"HighCellClampsTheLine", {200, 300}, 26, 26, 52, 11, {192, 266}, {192, 240}},
                      CellCase{"NarrowCellClampsTheMargin", {20, 165}, 22, 22, 44, 2, {12, 135}, {12, 113}},
                      CellCase{"WideCellClampsTheMargin", {300, 165}, 22, 22, 44, 14, {292, 135}, {292, 113}}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

class PrintRows : public PrintsTest
{
protected:
    PrintRows() { myView.setModel(&myModel); }

    // The cell of row 0 painted at 200 x 165 pixels.
    QImage paintCell(bool showFilenames, bool selected = false)
    {
        QImage image(200, 165, QImage::Format_ARGB32);
        // Black differs from the red photo and shows wherever the delegate paints nothing.
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        KXOrderItemDelegate* delegate = myView.orderItemDelegate();
        // The setting stays with the view's delegate after the call, so each painting sets it anew
        // and does not depend on the one before.
        delegate->setShowFilenames(showFilenames);
        delegate->paint(&painter, option, myModel.index(0));
        return image;
    }

    // Thresholds instead of pure red, since JPEG compression and scaling may shift the colour a
    // little.
    static bool isRed(const QColor& color) { return color.red() > 200 && color.green() < 60 && color.blue() < 60; }

    KXOrderListView myView;
};

TEST_F(PrintRows, TheFileNameLineShrinksThePhotoAndShowsTheFileName)
{
    addPrint(myJpegs.at(0));
    // The photo of 3:2 fills 192 x 128 from x = 4; with file names 169 x 113 from x = 15.
    const QImage plain = paintCell(false);
    const QImage named = paintCell(true);
    // Column 8 lies between the two left edges, 4 and 15: inside the wide photo, but beside the
    // narrow one, where the background must show.
    EXPECT_TRUE(isRed(plain.pixelColor(8, 70)));
    EXPECT_FALSE(isRed(named.pixelColor(8, 70)));
    EXPECT_TRUE(isRed(named.pixelColor(30, 30)));
    EXPECT_EQ(named.pixelColor(8, 70), KXOrderItemDelegate::backgroundColor());
    // The file-name line lies between the two lines above the bottom.
    EXPECT_NE(plain.copy(4, 165 - 40, 192, 16), named.copy(4, 165 - 40, 192, 16));
}

TEST_F(PrintRows, ACellWithoutAPositionIsNotPainted)
{
    // No print was added, so the model has no row 0 and the delegate gets an invalid index. The
    // image must keep its black fill, without even a background.
    const QImage image = paintCell(false);
    EXPECT_EQ(image.pixelColor(100, 80), QColor(Qt::black));
}

TEST_F(PrintRows, TheOptimisationOffSymbolSitsTopRightOnlyWhenOptimisationIsOff)
{
    KXOrderItem* position = addPrint(myJpegs.at(0));
    const QPixmap symbol = myView.orderItemDelegate()->optimizationOffSymbol();
    ASSERT_FALSE(symbol.isNull());
    // The symbol ends 9 pixels before column 199, the last of the cell, and starts 9 pixels below
    // the top. A symbol 20 pixels wide would start at column 170.
    const QRect place(199 - symbol.width() - 9, 9, symbol.width(), symbol.height());
    position->setEnableOptimization(true);
    const QImage on = paintCell(false);
    position->setEnableOptimization(false);
    const QImage off = paintCell(false);
    EXPECT_NE(on.copy(place), off.copy(place));
    // Everything left of the symbol must be the same over the full height, so the switch may
    // change nothing else there.
    EXPECT_EQ(on.copy(0, 0, place.left(), 165), off.copy(0, 0, place.left(), 165));
}

TEST_F(PrintRows, SixHundredPixelsInFiveColumnsGiveIconsOf113)
{
    myView.show();
    // The grid is wider than its viewport by whatever stands beside it, such as a frame. Adding
    // that difference makes the viewport itself 600 wide, which the assertion below confirms
    // before any icon size is judged.
    myView.resize(600 + myView.width() - myView.viewport()->width(), 400);
    QApplication::processEvents();
    ASSERT_EQ(myView.viewport()->width(), 600);
    myView.setColumnCount(5);
    EXPECT_EQ(myView.iconSize(), QSize(113, 113));
    myView.setColumnCount(4);
    // This gives 572 / 4 = 143. Taking off the same 28 pixels for five columns would give 572 / 5
    // = 114 instead of 113, so the deduction has to grow with the number of columns.
    EXPECT_EQ(myView.iconSize(), QSize((600 - 25 - 3) / 4, (600 - 25 - 3) / 4));
}

TEST_F(PrintRows, TheDropHintShowsOnlyWhileTheGridIsEmpty)
{
    // A child widget counts as visible only while its parents are shown, so the grid must be on
    // screen before the hint's visibility means anything.
    myView.show();
    myView.viewport()->repaint();
    EXPECT_TRUE(myView.placeHolder()->isVisible());
    EXPECT_TRUE(myView.placeHolder()->mainLabelText().contains(QStringLiteral("Fotos oder ganze Ordner<br>hierher ziehen")));
    addPrint(myJpegs.at(0));
    myModel.setArticleClass(KXArticleClass(0x8000));
    QApplication::processEvents();
    myView.viewport()->repaint();
    EXPECT_FALSE(myView.placeHolder()->isVisible());
}

// An editor already bound to row 0, a standard print with the amount 4. The position is declared
// before the editor, so the row exists when the constructor asks for its index. The editor is a
// child of the grid's viewport but also a member here: as a member of the derived class it is
// destroyed before the grid, which therefore never deletes it itself.
class RowEditor : public PrintRows
{
protected:
    RowEditor() : myPosition(addPrint(myJpegs.at(0), 5001, 4)), myEditor(myView.viewport())
    {
        myEditor.setModelIndex(myModel.index(0));
        myEditor.setOrderItem(myPosition);
    }

    KXOrderItem* myPosition;
    KXOrderItemDelegateEditor myEditor;
};

// The box reaches the 1000 prints a relative change may give, so that a
// change of the format in the row keeps such an amount.
TEST_F(RowEditor, TheAmountBoxStopsAtOneAndAThousandInPieces)
{
    KXSpinBox* box = myEditor.amountBox();
    EXPECT_EQ(box->value(), 4);
    EXPECT_EQ(box->minimum(), 1);
    EXPECT_EQ(box->maximum(), 1000);
    EXPECT_EQ(box->suffix(), QStringLiteral(" Stück"));
    // The box pulls a value outside its range to the nearer end, and the position must receive
    // that result: 1001 arrives as 1000 and 0 as 1.
    box->setValue(1001);
    EXPECT_EQ(myPosition->amount(), 1000u);
    box->setValue(0);
    EXPECT_EQ(myPosition->amount(), 1u);
}

// The row offers the optimisation switch for the classes whose automatic
// optimisation may be changed, as the page's master switch does: not for posters.
struct RowOptimizationCase
{
    const char* name;
    int article;
    bool offered;
};

// PrintRows is already a test class, so only the parameter interface is added. TestWithParam would
// bring in a second test base.
class RowOptimization : public PrintRows, public ::testing::WithParamInterface<RowOptimizationCase>
{
};

TEST_P(RowOptimization, IsOfferedWhereTheClassMayChangeIt)
{
    KXOrderItem* position = addPrint(myJpegs.at(1), GetParam().article, 1);
    KXOrderItemDelegateEditor editor(myView.viewport());
    editor.setOrderItem(position);
    // The editor is never shown here, so isVisible() would be false in every case. isHidden()
    // tells whether the button itself was hidden.
    EXPECT_EQ(!editor.optimizationButton()->isHidden(), GetParam().offered);
    EXPECT_EQ(position->articleClass().canModifyABK(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Classes, RowOptimization,
                         ::testing::Values(RowOptimizationCase{"StandardPrints", 5001, true},
                                           RowOptimizationCase{"PremiumPrints", 5002, true},
                                           RowOptimizationCase{"Posters", 5003, false}),
                         [](const ::testing::TestParamInfo<RowOptimizationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RowEditor, TheWheelChangesNeitherBox)
{
    myEditor.formatBox()->setCurrentIndex(0);
    const int format = myEditor.formatBox()->currentIndex();
    for (QWidget* box : {static_cast<QWidget*>(myEditor.amountBox()), static_cast<QWidget*>(myEditor.formatBox())}) {
        // 120 is one notch of a usual wheel, tried upwards and downwards on each box.
        for (const int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // Sent straight to the box and handled before the call returns, so no focus or mouse
            // position is needed and the values can be compared at once.
            QApplication::sendEvent(box, &wheel);
        }
    }
    EXPECT_EQ(myEditor.amountBox()->value(), 4);
    EXPECT_EQ(myEditor.formatBox()->currentIndex(), format);
    EXPECT_EQ(myPosition->amount(), 4u);
}

TEST_F(RowEditor, EachSingleChangeWritesAllValuesAndReportsThem)
{
    // The spy listens before the position is set again, so the single report expected below also
    // means that loading a position into the editor reports nothing.
    QSignalSpy reported(&myEditor, &KXOrderItemDelegateEditor::valuesChanged);
    myPosition->setEnableOptimization(false);
    // The constructor filled the editor before the optimisation was switched off. It is loaded
    // again so that its switch matches the position: a change of the amount writes the switch too,
    // and a stale one would turn the optimisation back on.
    myEditor.setOrderItem(myPosition);
    myEditor.amountBox()->setValue(6);
    EXPECT_EQ(myPosition->amount(), 6u);
    EXPECT_FALSE(myPosition->optimizationEnabled());
    EXPECT_EQ(myPosition->article().articleId(), 5001);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).value<QPersistentModelIndex>(), QPersistentModelIndex(myModel.index(0)));
}

TEST_F(RowEditor, FadesIn350MillisecondsFromAThirdToFull)
{
    QPropertyAnimation* fade = myEditor.fadeAnimation();
    EXPECT_EQ(fade->duration(), 350);
    EXPECT_DOUBLE_EQ(fade->startValue().toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(fade->endValue().toDouble(), 1.0);
    EXPECT_EQ(fade->propertyName(), QByteArray("opacity"));
    // The animation acts on the effect, not on the editor, so its property name and its target
    // must both fit the graphics effect.
    EXPECT_EQ(fade->targetObject(), myEditor.graphicsEffect());
    // Linear means that half the time, 175 ms, gives half the way: 0.3 + 0.35 = 0.65.
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::Linear);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(myEditor.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    // Until the first fade starts, the effect stands at 0 and not at the animation's 0.3, so a new
    // editor is not seen.
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.0);
}

TEST_F(RowEditor, OnlyAFinishedFadeOutAsksTheViewToCloseTheEditor)
{
    QSignalSpy finished(&myEditor, &KXOrderItemDelegateEditor::animationFinished);
    QPropertyAnimation* fade = myEditor.fadeAnimation();
    myEditor.animateIn();
    // Setting the time to the end finishes the animation at once. The forward fade finishes too,
    // yet it must not send the signal that closes the editor.
    fade->setCurrentTime(fade->duration());
    EXPECT_EQ(finished.count(), 0);
    myEditor.animateOut();
    EXPECT_EQ(fade->direction(), QAbstractAnimation::Backward);
    // A backward animation finishes at time 0, and this one sends the signal with the index of its
    // row.
    fade->setCurrentTime(0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<QPersistentModelIndex>(), QPersistentModelIndex(myModel.index(0)));
}

TEST_F(PrintRows, AFadingEditorDoesNotComeBackWhenTheMouseReturns)
{
    addPrint(myJpegs.at(0));
    myModel.setArticleClass(KXArticleClass(0x8000));
    const QModelIndex cell = myModel.index(0);
    KXOrderItemDelegate* delegate = myView.orderItemDelegate();
    myView.openPersistentEditor(cell);
    auto* editor = qobject_cast<KXOrderItemDelegateEditor*>(delegate->editorFor(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->orderItem(), myModel.orderItem(cell));

    delegate->closeEditorAnimated(cell);
    // This asks for the editor again while it is still fading out, as when the mouse leaves the
    // cell and comes back.
    delegate->openEditorAnimated(cell);

    // A closing editor no longer counts as the cell's editor for the delegate, although the view
    // keeps its widget until the fade has ended.
    EXPECT_EQ(delegate->editorFor(cell), nullptr);
    EXPECT_EQ(editor->fadeAnimation()->direction(), QAbstractAnimation::Backward);
    EXPECT_EQ(myView.indexWidget(cell), editor);
    // Ending the fade makes the view drop the widget within this call, so the next line can check
    // it without running the event loop.
    editor->fadeAnimation()->setCurrentTime(0);
    EXPECT_EQ(myView.indexWidget(cell), nullptr);
}

// What a drop on the grid brings: local photo files are handed on as
// photos, the preview pictures of legacy maps are left out; data without
// photos, or with map previews only, is refused. Entering clears the
// selection either way.
struct DropCase
{
    const char* name;
    std::vector<int> dropped;     // of the red, green, blue photos; none: text only
    std::vector<int> mapPreviews; // which of them are map previews
    // In the order of the drop; empty when the data is to be refused.
    std::vector<int> handedOn;
};

// The grid with its drop handlers in reach, as a drag delivers to them.
class DropGrid : public KXOrderListView
{
public:
    using KXOrderListView::dragEnterEvent;
    using KXOrderListView::dropEvent;
};

// Built on the plain fixture, because each case needs a DropGrid of its own instead of the grid in
// PrintRows.
class GridDrop : public PrintsTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(GridDrop, HandsOnOnlyPhotos)
{
    addPrints(2);
    DropGrid grid;
    grid.setModel(&myModel);
    // Something must be selected beforehand, or the check for an empty selection would prove
    // nothing.
    grid.selectionModel()->select(myModel.index(0), QItemSelectionModel::Select);
    QMimeData data;
    QList<QUrl> urls;
    for (int photo : GetParam().dropped)
        urls << QUrl::fromLocalFile(myJpegs.at(photo).path());
    for (int photo : GetParam().mapPreviews) {
        // Creating this file is what makes the photo a map preview; it stays empty, so its
        // contents do not matter.
        QFile section(KXFotoAccess::locrMapConfigFile(myJpegs.at(photo)));
        ASSERT_TRUE(section.open(QIODevice::WriteOnly));
    }
    if (urls.isEmpty())
        data.setText(QStringLiteral("kein Foto"));
    else
        data.setUrls(urls);
    KXFotoList expected;
    for (int photo : GetParam().handedOn)
        expected << myJpegs.at(photo);
    // One photo to hand on is enough to accept the whole drop, even with map previews among the
    // files.
    const bool accepted = !expected.isEmpty();
    QSignalSpy dropped(&grid, &KXOrderListView::fotosDropped);

    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Both events start out ignored, so an accepted one can only come from the handler.
    enter.ignore();
    grid.dragEnterEvent(&enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    grid.dropEvent(&drop);
    EXPECT_EQ(dropped.count(), 0) << "handed on once the drop event returned, not inside it";
    // Runs the event loop once, which delivers the photos that the drop handler put off.
    QCoreApplication::processEvents();

    EXPECT_TRUE(grid.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(enter.isAccepted(), accepted);
    EXPECT_EQ(drop.isAccepted(), accepted);
    if (accepted) {
        ASSERT_EQ(dropped.count(), 1);
        EXPECT_EQ(dropped.at(0).at(0).value<KXFotoList>(), expected);
    } else {
        EXPECT_EQ(dropped.count(), 0);
    }
}

// In the mixed case photos 0, 1 and 2 are dropped and 1 is a map preview, so the drop is accepted
// and hands on 0 and 2 in that order.
INSTANTIATE_TEST_SUITE_P(Data, GridDrop,
                         ::testing::Values(DropCase{"Photos", {1, 2}, {}, {1, 2}}, DropCase{"TextOnly", {}, {}, {}},
                                           DropCase{"PhotosAndAMapPreview", {0, 1, 2}, {1}, {0, 2}},
                                           DropCase{"MapPreviewsOnly", {1, 2}, {1, 2}, {}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });
}
