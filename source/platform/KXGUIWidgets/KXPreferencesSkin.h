#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The skin (size class) of the style sheets.
class KXPreferencesSkin : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesSkin(QWidget* parent);
};
