#pragma once

#include "KXPreferencesBox.h"

class QComboBox;

// What happens when an element with a differing finishing is added.
class KXPreferencesSpotColor : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesSpotColor(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QComboBox* myDecision;
};
