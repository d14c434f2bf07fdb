#pragma once

#include <QFrame>

// A frame whose margins are shares of its own size (per cent of its width
// left and right, of its height at top and bottom), so what it holds keeps
// its place over a picture that scales with the window.
class KXPercentageMarginFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KXPercentageMarginFrame(QWidget* parent = nullptr);

    void setPercentageMargins(int left, int top, int right, int bottom);
    void setContentWidget(QWidget* widget);

    // The content's wishes; the margins grow and shrink with the frame and
    // so never hold it wider than its content needs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    QWidget* myContent = nullptr;
    int myLeft = 0;
    int myTop = 0;
    int myRight = 0;
    int myBottom = 0;
};
