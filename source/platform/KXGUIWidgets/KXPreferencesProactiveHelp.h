#pragma once

#include "KXPreferencesBox.h"

class QCheckBox;

// The guided help: context hints, news of the photo book editor, and the
// tours already completed.
class KXPreferencesProactiveHelp : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesProactiveHelp(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QCheckBox* myContextHelp;
    QCheckBox* myNews;
    QCheckBox* myHideCompletedTours;
    QCheckBox* myResetTours;
};
