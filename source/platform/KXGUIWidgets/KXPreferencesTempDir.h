#pragma once

#include "KXPreferencesBox.h"

class QLineEdit;

// Where temporary files go: below the program's data folder, which
// TAV_DATA_HOME moves. Shown so that a person can find or clean it; the
// folder itself is not chosen here.
class KXPreferencesTempDir : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesTempDir(QWidget* parent);

    void writeToConfig() override {}
    void readFromConfig() override;

private:
    QLineEdit* myFolder;
};
