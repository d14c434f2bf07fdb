#pragma once

#include "KXPreferencesPlaceholderBox.h"

// How photos are processed.
class KXPreferencesImageProcessing : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesImageProcessing(QWidget* parent);
};
