#pragma once

#include "KXPreferencesPlaceholderBox.h"

// Where temporary files go.
class KXPreferencesTempDir : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesTempDir(QWidget* parent);
};
