#pragma once

#include "KXPreferencesBox.h"

class QCheckBox;

// What a double click on a photo does.
class KXPreferencesDoubleClick : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesDoubleClick(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QCheckBox* myPhotoEditor;
};
