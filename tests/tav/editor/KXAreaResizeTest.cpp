#include "KXEditorAreaFixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
// A mouse event as the window system gives it while the left button is held.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}
} // namespace

struct ResizeCase {
    const char* name;
    int areaType;
    QPointF handle; // on the left page, where the drag starts
    QPointF drag;
    bool shift;
    QRectF expected;
};

class ResizeDrag : public KXEditorAreaFixture, public ::testing::WithParamInterface<ResizeCase>
{
protected:
    // The canvas on screen with the area selected, ready for the mouse.
    KXGraphicsPagesView* showCanvasWithSelected(KXAreaAbstract* selected)
    {
        KXGraphicsPagesView* canvas = editor->graphicsPagesView();
        canvas->resize(900, 700);
        canvas->show();
        // The canvas shows areas added outside a macro once it is built again.
        canvas->rebuild();
        select({selected});
        return canvas;
    }
};

TEST_P(ResizeDrag, HandleDragGivesTheFrameInOneUndoStep)
{
    const ResizeCase& c = GetParam();
    const QRectF start(200, 200, 400, 200);
    KXAreaAbstract* a = area(left, start, c.areaType);
    KXGraphicsPagesView* canvas = showCanvasWithSelected(a);
    QWidget* viewport = canvas->viewport();
    const Qt::KeyboardModifiers modifiers = c.shift ? Qt::ShiftModifier : Qt::NoModifier;
    // The page lies at the canvas's origin; half the way first, as a hand moves.
    sendMouse(viewport, QEvent::MouseButtonPress, canvas->mapFromScene(c.handle), modifiers);
    sendMouse(viewport, QEvent::MouseMove, canvas->mapFromScene(c.handle + c.drag / 2), modifiers);
    sendMouse(viewport, QEvent::MouseMove, canvas->mapFromScene(c.handle + c.drag), modifiers);
    sendMouse(viewport, QEvent::MouseButtonRelease, canvas->mapFromScene(c.handle + c.drag), modifiers);
    // The mouse lands on whole pixels: press and release may each be off by
    // one, which a kept ratio doubles.
    const qreal near = 2.5 / canvas->transform().m11();
    const QRectF got = a->rect();
    EXPECT_NEAR(got.left(), c.expected.left(), near);
    EXPECT_NEAR(got.top(), c.expected.top(), near);
    EXPECT_NEAR(got.width(), c.expected.width(), near);
    EXPECT_NEAR(got.height(), c.expected.height(), near);
    canvas->hide();
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(a->rect(), start);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizeDrag,
    ::testing::Values(
        ResizeCase{"BottomRight", KXAreaTypePhoto, {600, 400}, {100, 100}, false, {200, 200, 500, 300}},
        ResizeCase{"BottomRightShiftKeepsRatio", KXAreaTypePhoto, {600, 400}, {100, 100}, true, {200, 200, 600, 300}},
        ResizeCase{"TopLeftPastThePageEdge", KXAreaTypePhoto, {200, 200}, {-300, -300}, false, {0, 0, 600, 400}},
        ResizeCase{"TopRight", KXAreaTypePhoto, {600, 200}, {50, -100}, false, {200, 100, 450, 300}},
        ResizeCase{"BottomLeft", KXAreaTypePhoto, {200, 400}, {100, 50}, false, {300, 200, 300, 250}},
        ResizeCase{"RightBelowTheMinimum", KXAreaTypePhoto, {600, 300}, {-500, 0}, false, {200, 200, 50, 200}},
        ResizeCase{"BottomBelowTheMinimum", KXAreaTypePhoto, {400, 400}, {0, -400}, false, {200, 200, 400, 50}},
        ResizeCase{"TopShiftScalesAboutTheMiddle", KXAreaTypePhoto, {400, 200}, {0, 50}, true, {250, 250, 300, 150}},
        ResizeCase{"LeftShiftOnATextKeepsNoRatio", KXAreaTypeText, {200, 300}, {-100, 0}, true, {100, 200, 500, 200}},
        ResizeCase{"BottomRightShiftPastThePageEdge", KXAreaTypePhoto, {600, 400}, {600, 600}, true,
                   {200, 200, 800, 400}},
        ResizeCase{"TopLeftShiftBelowTheMinimum", KXAreaTypePhoto, {200, 200}, {500, 500}, true,
                   {500, 350, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizeDrag, PressBesideTheHandlesMovesInsteadOfResizing)
{
    KXAreaAbstract* a = area(left, {200, 200, 400, 200});
    KXGraphicsPagesView* canvas = showCanvasWithSelected(a);
    QWidget* viewport = canvas->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, canvas->mapFromScene(QPointF(400, 300)), Qt::NoModifier);
    sendMouse(viewport, QEvent::MouseMove, canvas->mapFromScene(QPointF(450, 300)), Qt::NoModifier);
    sendMouse(viewport, QEvent::MouseButtonRelease, canvas->mapFromScene(QPointF(450, 300)), Qt::NoModifier);
    const qreal near = 2.5 / canvas->transform().m11();
    canvas->hide();
    EXPECT_EQ(a->rect().size(), QSizeF(400, 200));
    EXPECT_NEAR(a->rect().left(), 250, near);
}

TEST_F(ResizeDrag, AClickOnAHandleOfAnAreaReachingOverThePageEdgeChangesNothing)
{
    // A frame reaching over the page, as a turned text along the cover's edge does.
    const QRectF start(-100, 460, 940, 80);
    KXAreaAbstract* a = area(left, start, KXAreaTypeText);
    KXGraphicsPagesView* canvas = showCanvasWithSelected(a);
    QWidget* viewport = canvas->viewport();
    const QPoint handle = canvas->mapFromScene(QPointF(-100, 500));
    sendMouse(viewport, QEvent::MouseButtonPress, handle, Qt::NoModifier);
    sendMouse(viewport, QEvent::MouseButtonRelease, handle, Qt::NoModifier);
    canvas->hide();
    EXPECT_EQ(a->rect(), start);
    EXPECT_EQ(undoSteps(), 0);
}
