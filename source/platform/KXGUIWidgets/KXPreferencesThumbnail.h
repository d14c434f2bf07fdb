#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The thumbnail cache.
class KXPreferencesThumbnail : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesThumbnail(QWidget* parent);
};
