#pragma once

#include "KXPreferencesBox.h"

class QLabel;

// About the program: its version, build date and data folder, the facts a
// person gives the support.
class KXPreferencesAbout : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesAbout(QWidget* parent);

    void writeToConfig() override {}
    void readFromConfig() override;

private:
    QLabel* myVersion;
    QLabel* myBuildDate;
    QLabel* myDataFolder;
};
