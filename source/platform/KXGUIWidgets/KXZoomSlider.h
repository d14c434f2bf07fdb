#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

// A zoom control: a slider bar over a range of values between a zoom-out
// and a zoom-in step button. The buttons show when asked for at
// construction or when the bar is hidden, so the control stays usable.
// Zooming in lowers the value with inverted controls (the value counts
// columns, say) and raises it otherwise.
class KXZoomSlider : public QWidget
{
    Q_OBJECT

public:
    KXZoomSlider(QWidget* parent, bool withButtons, bool inverted);
    void configureZoom(int minimum, int maximum, int value, int step);
    int value() const;
    int minimum() const;
    int maximum() const;
    void setValue(int value);
    void setSliderVisible(bool visible);
    void setSliderBarHidden(bool hidden) { setSliderVisible(!hidden); }
    bool isSliderBarHidden() const { return mySliderHidden; }
    void setInvertedControls(bool inverted);
    bool invertedControls() const;
    // Whether a zoom-out step is allowed (the caller knows when more would
    // not fit); the zoom-out button follows it.
    void zoomOutPossible(bool possible);
    bool isZoomOutPossible() const { return myZoomOutPossible; }
    QSlider* slider() const { return mySlider; }
    QToolButton* zoomInButton() const { return myZoomIn; }
    QToolButton* zoomOutButton() const { return myZoomOut; }

public slots:
    void zoomIn();
    void zoomOut();

signals:
    void valueChanged(int value);

private:
    void updateButtons();

    QSlider* mySlider;
    QToolButton* myZoomOut;
    QToolButton* myZoomIn;
    bool myWithButtons;
    bool mySliderHidden = false;
    bool myZoomOutPossible = true;
};
