#pragma once

#include "KXPreferencesBox.h"

// A box whose settings this build does not offer yet: its title and a note,
// nothing to read or store.
class KXPreferencesPlaceholderBox : public KXPreferencesBox
{
    Q_OBJECT

public:
    KXPreferencesPlaceholderBox(QWidget* parent, const QString& title, const QString& note,
                                KXPreferencesType type = 0);

    void writeToConfig() override {}
    void readFromConfig() override {}
};
