#pragma once

#include "KXGPXTrack.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// Draws a beeline: a straight track between two places, each typed as
// "latitude, longitude" in decimal degrees.
class KXOsmBeeliningWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXOsmBeeliningWidget(QWidget* parent);

    QLineEdit* fromField() const { return myFrom; }
    QLineEdit* toField() const { return myTo; }
    // The beeline between the two fields' places; an empty track when one
    // of them is no place on earth.
    KXGPXTrack beeline() const;

public slots:
    // Emits the beeline when both places are valid; returns whether it did.
    bool generateBeeline();

signals:
    void beelineGenerated(const KXGPXTrack& track);

private:
    void updateButton();

    QLineEdit* myFrom = nullptr;
    QLineEdit* myTo = nullptr;
    QPushButton* myButton = nullptr;
};
