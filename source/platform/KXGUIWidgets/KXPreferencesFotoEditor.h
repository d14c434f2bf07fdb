/*
 * A placeholder box with fixed texts, so callers supply only the parent.
 */
#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The photo editor's behaviour.
class KXPreferencesFotoEditor : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesFotoEditor(QWidget* parent);
};
