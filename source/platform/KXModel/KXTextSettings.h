#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// Settings of text areas: whether misspelt words are marked while editing.
class KXTextSettings : public KXSettings, public KXSingleton<KXTextSettings>
{
    friend class KXSingleton<KXTextSettings>;

public:
    bool spellChecking() const { return value(QStringLiteral("spellChecking"), true).toBool(); }
    void setSpellChecking(bool on) { writeEntry(QStringLiteral("spellChecking"), on); }

private:
    KXTextSettings() : KXSettings(QStringLiteral("Text")) {}
};
