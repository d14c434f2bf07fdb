/*
 * Draws the editor's current scene as a finished product, centred on two shadows, and takes design
 * styles dropped on it. No picture is kept: a paint asks the photo fun controller for the scene,
 * renders it slightly smaller than the widget, trims its margins and draws the shadows first, the
 * image over them. The slots therefore only choose the shown cover side and call update(). A click
 * renders the scene once more to learn where the product lies. A dropped style is passed on by a
 * signal and not applied here.
 */
#include "KXProductPreviewWidget.h"

#include "KXActionRegistry.h"

#include "KXDesignStyleList.h"
#include "KXImageAnalyzerUtil.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {
// The rendering rule of every render of the preview.
const int PREVIEW_RENDERING_RULE = 0x13841580;
// The alpha part of a pixel, for the margin analysis.
const int ALPHA_PART = 3;
}

KXProductPreviewWidget::KXProductPreviewWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Qt sends drag and drop events only to widgets that accept drops, so both handlers at the end
    // depend on this.
    setAcceptDrops(true);
}

KXScene* KXProductPreviewWidget::currentScene() const
{
    return KXPhotoFunController::instance()->currentScene();
}

bool KXProductPreviewWidget::isCover(const KXScene* scene) const
{
    return scene && scene->isCover();
}

int KXProductPreviewWidget::renderingRule()
{
    return PREVIEW_RENDERING_RULE;
}

void KXProductPreviewWidget::onModelChanged(KXModel* model)
{
    // The widget is the context object, so the connection ends with it and the lambda cannot run
    // after its destruction.
    if (model)
        connect(model, &KXModel::updateStoryBoard, this, [this] { update(); });
}

void KXProductPreviewWidget::onCoverFrontBackToggleRequested()
{
    myShowFront = !myShowFront;
    update();
}

void KXProductPreviewWidget::onSceneChanged(KXScene* scene)
{
    // Queued: the scene may have gone with its product since; only the
    // editor's current one is looked into.
    if (scene == currentScene() && isCover(scene))
        myShowFront = true;
    // Repaints for a stale scene too, since painting fetches the current one itself.
    update();
}

QSize KXProductPreviewWidget::renderSize(const QSize& widgetSize, bool isCover)
{
    // Adding 0.5 before the floor rounds to the nearest pixel: a widget 1000 wide gives 980 for
    // pages and 975 for a cover.
    const double factor = isCover ? 0.975 : 0.98;
    return QSize(int(std::floor(widgetSize.width() * factor + 0.5)), int(std::floor(widgetSize.height() * factor + 0.5)));
}

// The free width counts both sides of the product together. Fractions are cut off: a product 505
// wide gets 530 and 550 with less than 200 free, otherwise 555 and 631.
QPair<int, int> KXProductPreviewWidget::shadowWidths(int rectWidth, int freeWidth)
{
    if (freeWidth < 200)
        return {int(rectWidth * 1.05), int(rectWidth * 1.09)};
    return {int(rectWidth * 1.1), int(rectWidth * 1.25)};
}

QImage KXProductPreviewWidget::trimmed(const QImage& image, bool cover) const
{
    QImage result;
    if (cover) {
        // The shown side moves by half of its own empty margin towards it:
        // the front to the right, the back to the left.
        const int offset = KXImageAnalyzerUtil::horizontalOffset(image, myShowFront, ALPHA_PART, 0, 0.5);
        // A cover keeps its full canvas, so only the picture moves and the size stays. The halving
        // is in whole pixels: an offset of 41 moves it by 20.
        result = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawImage(myShowFront ? offset / 2 : -(offset / 2), 0, image);
    } else {
        const int left = KXImageAnalyzerUtil::horizontalOffset(image, false, ALPHA_PART, 0, 0.5);
        const int right = KXImageAnalyzerUtil::horizontalOffset(image, true, ALPHA_PART, 0, 0.5);
        const int top = KXImageAnalyzerUtil::verticalOffset(image, false, ALPHA_PART, 0, 0.4);
        const int bottom = KXImageAnalyzerUtil::verticalOffset(image, true, ALPHA_PART, 0, 0.4);
        // With margins of 30 on the left and right, an image 1000 wide becomes 940 and is drawn
        // from -30, which cuts both off. The lower limit of 1 keeps the canvas from becoming a
        // null image that cannot be painted on.
        result = QImage(qMax(1, image.width() - 2 * right), qMax(1, image.height() - 2 * bottom),
                        QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawImage(-left, -top, image);
    }
    // A new image starts with a ratio of 1, so the ratio of the source has to be carried over.
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage KXProductPreviewWidget::currentSceneImage() const
{
    KXScene* scene = currentScene();
    if (!scene)
        return QImage();
    const bool cover = isCover(scene);
    const QSize size = renderSize(this->size(), cover);
    QImage image;
    if (cover) {
        // A cover of one page shows it on either side.
        const KXPage* side = myShowFront && scene->rightPage() ? scene->rightPage() : scene->leftPage();
        image = scene->renderPageIntoImage(size, side, PREVIEW_RENDERING_RULE);
    } else
        image = scene->renderIntoImage(size, PREVIEW_RENDERING_RULE);
    // A null image goes out untouched because paintEvent takes it as nothing to draw, while
    // trimming pages would make a canvas of at least 1 x 1.
    return image.isNull() ? image : trimmed(image, cover);
}

void KXProductPreviewWidget::drawShadow(QPainter& painter, const QRect& rect, bool cover) const
{
    const int freeWidth = width() - rect.width();
    const QPair<int, int> widths = shadowWidths(rect.width(), freeWidth);
    const int centre = (rect.left() + rect.right()) / 2;
    struct Shadow
    {
        QPointF focal;
        QList<QPair<qreal, int>> stops;
        int width;
        int height;
        qreal top;
    };
    // For a product 455 high the shadows are 65 and 35 high. On pages the first starts about 46
    // above the bottom edge and reaches below it; the second starts about 47 above and ends about
    // 12 above, so it shows at the sides, where it is wider than the product.
    const int h1 = int(rect.height() / 7.0);
    const int h2 = int(rect.height() / 13.0);
    const Shadow shadows[] = {
        {{0.5, 0.1}, {{0, 200}, {0.4, 180}, {0.6, 110}, {1, 0}}, widths.first, h1,
         rect.bottom() - h1 / (cover ? 1.15 : 1.4)},
        {{0.5, 1.0}, {{0, 125}, {1, 0}}, widths.second, h2, rect.bottom() - (cover ? 1.5 : 1.35) * h2},
    };
    for (const Shadow& shadow : shadows) {
        // The gradient is defined in a unit square and stretched by the painter's scale below,
        // which turns the circle into a flat ellipse. Save and restore keep one shadow's
        // transformation from reaching the next.
        QRadialGradient gradient(QPointF(0.5, 0.5), 0.5, shadow.focal);
        for (const auto& stop : shadow.stops)
            gradient.setColorAt(stop.first, stop.second > 0 ? QColor(0, 0, 0, stop.second) : QColor(Qt::transparent));
        painter.save();
        painter.translate(centre - 0.5 * shadow.width, shadow.top);
        painter.scale(shadow.width, shadow.height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(QRectF(0, 0, 1, 1));
        painter.restore();
    }
}

void KXProductPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    // Rounded like the toPoint() of the release, so a click without movement compares equal; a
    // move of one pixel already cancels the warning.
    myPressX = qRound(event->localPos().x());
    myPressY = qRound(event->localPos().y());
}

void KXProductPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    playNonEditableWarning(event->localPos().toPoint());
}

void KXProductPreviewWidget::playNonEditableWarning(const QPoint& point)
{
    if (!currentScene() || point != QPoint(myPressX, myPressY))
        return;
    const QImage image = currentSceneImage();
    // Has to be the same centred rectangle as in paintEvent, or clicks would not match what is
    // seen. A null image gives an empty rectangle, which contains no point.
    const QRect product((width() - image.width()) / 2, (height() - image.height()) / 2, image.width(), image.height());
    // Proactive help topic 70: the preview cannot be edited.
    if (product.contains(point))
        KXActionRegistry::instance()->callAssistantProactiveHelp(QVariant(70));
}

void KXProductPreviewWidget::paintEvent(QPaintEvent*)
{
    const QImage image = currentSceneImage();
    if (image.isNull())
        return;
    const QRect product((width() - image.width()) / 2, (height() - image.height()) / 2, image.width(), image.height());
    // Sent at every paint that has an image, even if the size is the same as before.
    emit productRectSizeChanged(image.size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter, product, isCover(currentScene()));
    painter.drawImage(product, image);
}

void KXProductPreviewWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Only design styles: the preview cannot be edited.
    if (KXDesignStyleList::containsStyle(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KXProductPreviewWidget::dropEvent(QDropEvent* event)
{
    // The style is read and checked again here, as entering only asked whether the data contains
    // one. An invalid style leaves the drop ignored and sends no signal.
    const KXDesignStyle style = KXDesignStyleList::firstStyleIn(event->mimeData());
    if (!style.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit styleActivated(style, KXSpotColor::readFrom(event->mimeData()));
}
