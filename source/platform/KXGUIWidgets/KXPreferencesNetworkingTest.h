#pragma once

#include "KXPreferencesPlaceholderBox.h"

class KXPreferencesProxy;

// Tests connections with the settings of the proxy box beside it.
class KXPreferencesNetworkingTest : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    KXPreferencesNetworkingTest(QWidget* parent, KXPreferencesProxy* proxy);
    KXPreferencesProxy* proxy() const { return myProxy; }

private:
    KXPreferencesProxy* myProxy;
};
