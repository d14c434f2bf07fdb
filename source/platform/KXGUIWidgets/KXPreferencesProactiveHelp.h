#pragma once

#include "KXPreferencesPlaceholderBox.h"

// Proactive hints of the program.
class KXPreferencesProactiveHelp : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesProactiveHelp(QWidget* parent);
};
