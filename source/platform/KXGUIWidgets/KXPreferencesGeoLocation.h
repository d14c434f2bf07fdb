#pragma once

#include "KXPreferencesBox.h"

class QCheckBox;

// Maps and tracks: whether a place found in the map search goes onto the
// map at once. The map library keeps it under "GeoLocation".
class KXPreferencesGeoLocation : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesGeoLocation(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QCheckBox* myInstantly;
};
