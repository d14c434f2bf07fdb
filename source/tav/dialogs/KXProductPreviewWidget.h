#pragma once

#include "KXDesignStyle.h"
#include "KXSpotColor.h"

#include <QImage>
#include <QWidget>

class KXModel;
class KXScene;

// The product as the customer will hold it: the editor's current double
// page drawn centred, standing on two soft shadows. A cover shows one side
// at a time.
class KXProductPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXProductPreviewWidget(QWidget* parent = nullptr);
    bool showsFront() const { return myShowFront; }
    // The drawn double page, trimmed to the product.
    QImage currentSceneImage() const;
    // The size the double page is drawn in before it is trimmed.
    static QSize renderSize(const QSize& widgetSize, bool isCover);
    // The two shadows' widths: narrow when little room is left beside the product.
    static QPair<int, int> shadowWidths(int rectWidth, int freeWidth);
    // A plain click on the product (released where it was pressed) reminds
    // the user that the preview cannot be edited.
    void playNonEditableWarning(const QPoint& point);
    // The rendering rule every render of the preview uses.
    static int renderingRule();

public slots:
    void onModelChanged(KXModel* model);
    void onCoverFrontBackToggleRequested();
    void onSceneChanged(KXScene* scene);

signals:
    void styleActivated(const KXDesignStyle& style, const KXSpotColor& spotColor) const;
    void productRectSizeChanged(const QSize& size) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    KXScene* currentScene() const;
    bool isCover(const KXScene* scene) const;
    QImage trimmed(const QImage& image, bool isCover) const;
    void drawShadow(QPainter& painter, const QRect& rect, bool isCover) const;

    bool myShowFront = true;
    int myPressX = 0;
    int myPressY = 0;
};
