#pragma once

#include "KXPreferencesBox.h"

#include <functional>

class QSpinBox;

// How much memory the photos and their previews may hold, in megabytes.
// The bound is kept by the photo library (in kilobytes), so the program
// hands this box how to read and store it.
class KXPreferencesThumbnail : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesThumbnail(QWidget* parent);

    void setStore(const std::function<int()>& readKilobytes, const std::function<void(int)>& writeKilobytes);
    void writeToConfig() override;
    void readFromConfig() override;

private:
    QSpinBox* myMegabytes;
    std::function<int()> myRead;
    std::function<void(int)> myWrite;
};
