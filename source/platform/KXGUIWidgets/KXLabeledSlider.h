#pragma once

#include <QWidget>

// The scale under a slider: the numbers from `minimum` to `maximum` in
// steps of `step`, spread over the widget's width.
class KXLabeledSlider : public QWidget
{
    Q_OBJECT

public:
    KXLabeledSlider(QWidget* parent, int minimum, int maximum, int step);
    QStringList labels() const;
    QSize sizeHint() const override;
    // The numbers are never squeezed away.
    QSize minimumSizeHint() const override { return QSize(80, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int myMinimum;
    int myMaximum;
    int myStep;
};
