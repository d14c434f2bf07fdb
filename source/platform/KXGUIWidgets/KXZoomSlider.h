#pragma once

#include <QWidget>

class QSlider;

// A zoom control: a slider over a range of percentages.
class KXZoomSlider : public QWidget
{
    Q_OBJECT

public:
    KXZoomSlider(QWidget* parent, bool withButtons, bool inverted);
    void configureZoom(int minimum, int maximum, int value, int step);
    int value() const;
    int minimum() const;
    int maximum() const;
    void setSliderVisible(bool visible);
    bool zoomOutPossible() const { return value() > minimum(); }
    QSlider* slider() const { return mySlider; }

signals:
    void valueChanged(int value);

private:
    QSlider* mySlider;
};
