#pragma once

#include "KXPreferencesBox.h"

class QCheckBox;

// Whether disk space is freed while a product is loaded.
class KXPreferencesCleanVBK : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesCleanVBK(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QCheckBox* myCleanUp;
};
