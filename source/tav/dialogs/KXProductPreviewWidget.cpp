#include "KXProductPreviewWidget.h"

#include "KXActionRegistry.h"

#include "KXDesignStyleList.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {
// Columns (or rows) at the image's edge that are transparent, from one side.
int transparentEdge(const QImage& image, bool horizontal, bool fromEnd)
{
    const int lines = horizontal ? image.width() : image.height();
    const int length = horizontal ? image.height() : image.width();
    for (int i = 0; i < lines; ++i) {
        const int line = fromEnd ? lines - 1 - i : i;
        for (int k = 0; k < length; ++k) {
            const QRgb pixel = horizontal ? image.pixel(line, k) : image.pixel(k, line);
            if (qAlpha(pixel) > 0)
                return i;
        }
    }
    return lines;
}
}

KXProductPreviewWidget::KXProductPreviewWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setAcceptDrops(true);
}

KXScene* KXProductPreviewWidget::currentScene() const
{
    return KXPhotoFunController::instance()->currentScene();
}

bool KXProductPreviewWidget::isCover(const KXScene* scene) const
{
    return scene && scene->model() && scene->model()->hasCover() && scene->index() == 0;
}

void KXProductPreviewWidget::onModelChanged(KXModel* model)
{
    if (model)
        connect(model, &KXModel::modelChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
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
    update();
}

QSize KXProductPreviewWidget::renderSize(const QSize& widgetSize, bool isCover)
{
    const double factor = isCover ? 0.975 : 0.98;
    return QSize(int(std::floor(widgetSize.width() * factor + 0.5)), int(std::floor(widgetSize.height() * factor + 0.5)));
}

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
        // One side of the cover, centred by half of its empty edges: a side
        // drawn against one edge moves by half of the other edge's margin.
        const int left = transparentEdge(image, true, false);
        const int right = transparentEdge(image, true, true);
        result = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawImage((right - left) / 2, 0, image);
    } else {
        const int left = transparentEdge(image, true, false);
        const int right = transparentEdge(image, true, true);
        const int top = transparentEdge(image, false, false);
        const int bottom = transparentEdge(image, false, true);
        result = QImage(qMax(1, image.width() - 2 * right), qMax(1, image.height() - 2 * bottom),
                        QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawImage(-left, -top, image);
    }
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
        image = KXSceneRenderer::renderPageIntoImage(side, size);
    } else
        image = KXSceneRenderer::renderIntoImage(scene, size);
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
    const int h1 = int(rect.height() / 7.0);
    const int h2 = int(rect.height() / 13.0);
    const Shadow shadows[] = {
        {{0.5, 0.1}, {{0, 200}, {0.4, 180}, {0.6, 110}, {1, 0}}, widths.first, h1,
         rect.bottom() - h1 / (cover ? 1.15 : 1.4)},
        {{0.5, 1.0}, {{0, 125}, {1, 0}}, widths.second, h2, rect.bottom() - (cover ? 1.5 : 1.35) * h2},
    };
    for (const Shadow& shadow : shadows) {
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
    const KXDesignStyle style = KXDesignStyleList::firstStyleIn(event->mimeData());
    if (!style.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit styleActivated(style, KXSpotColor::readFrom(event->mimeData()));
}
