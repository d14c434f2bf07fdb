#pragma once

#include "KXPreferencesPlaceholderBox.h"

// About the program.
class KXPreferencesAbout : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesAbout(QWidget* parent);
};
