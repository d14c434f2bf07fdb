#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The pictures home folder.
class KXPreferencesFotoHome : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesFotoHome(QWidget* parent);
};
