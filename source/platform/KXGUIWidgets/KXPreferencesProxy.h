#pragma once

#include "KXPreferencesPlaceholderBox.h"

// The proxy used for connections.
class KXPreferencesProxy : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesProxy(QWidget* parent);
};
