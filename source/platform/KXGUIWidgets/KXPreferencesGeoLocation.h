#pragma once

#include "KXPreferencesPlaceholderBox.h"

// Geo data of photos (master mode).
class KXPreferencesGeoLocation : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesGeoLocation(QWidget* parent);
};
