#pragma once

#include "KXPreferencesBox.h"

class QComboBox;

// How the editor decorates a new photo area: like the photo areas already
// on the page, with the default decoration, or not at all. The model base
// keeps the choice under "ModelBase" (4, 2, anything else).
class KXPreferencesImageProcessing : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesImageProcessing(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QComboBox* myDecoration;
};
