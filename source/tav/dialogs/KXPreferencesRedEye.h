#pragma once

#include "KXPreferencesBox.h"

class QComboBox;

// Red-eye correction when a flash photo is inserted.
class KXPreferencesRedEye : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesRedEye(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QComboBox* myDecision;
};
