#pragma once

#include "KXPreferencesPlaceholderBox.h"

// One legal text (type 256 privacy statement, 512 terms and conditions,
// 1024 imprint). The flag says whether the log may be sent on shutdown,
// which the privacy statement mentions.
class KXPreferencesTerms : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    KXPreferencesTerms(QWidget* parent, KXPreferencesType type, bool flag);
    bool flag() const { return myFlag; }

private:
    bool myFlag;
};
