/*
 * A placeholder box with fixed texts, so callers supply only the parent.
 */
#pragma once

#include "KXPreferencesPlaceholderBox.h"

// Cloud photo sources.
class KXPreferencesCloud : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesCloud(QWidget* parent);
};
