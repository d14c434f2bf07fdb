#pragma once

#include "KXDecorationClipart.h"

#include <QWidget>

class QComboBox;
class QToolButton;

// A choice of pin cliparts and a link that puts the chosen one at a fixed
// relative position of a track (0.0 start, 0.5 middle, 1.0 end).
class KXGPXTrackPinCreatorControl : public QWidget
{
    Q_OBJECT

public:
    KXGPXTrackPinCreatorControl(QWidget* parent, double relativePosition);

    // Fills the pin list anew with the cliparts of the pins' categories.
    void initPinCliparts();
    // Visible when the argument differs from isMiddle(): a line-only track
    // offers the start and end pins, any other track the middle one.
    void checkVisibility(bool lineOnly);
    bool isMiddle() const { return myRelativePosition == 0.5; }
    KXDecorationClipart* selectedPinClipart() const;
    QString buttonText() const;
    double relativePosition() const { return myRelativePosition; }
    QComboBox* pinList() const { return myPinList; }
    QToolButton* callToAction() const { return myCallToAction; }

signals:
    void setPinAt(KXDecorationClipart* theClipart, double theRelativePosition);

protected slots:
    void callToActionClicked();

private:
    QComboBox* myPinList;
    QToolButton* myCallToAction;
    double myRelativePosition;
};
