#pragma once

#include "KXPreferencesPlaceholderBox.h"

// What the start page shows.
class KXPreferencesStartScreen : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesStartScreen(QWidget* parent);
};
