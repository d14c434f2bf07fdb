#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The photo browser's folders.
class KXPreferencesExplorer : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesExplorer(QWidget* parent);
};
