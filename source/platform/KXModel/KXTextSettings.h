#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <atomic>

// Settings of text areas: whether misspelt words are marked while editing.
class KXTextSettings : public KXSettings, public KXSingleton<KXTextSettings>
{
    friend class KXSingleton<KXTextSettings>;

public:
    // Off while it is suppressed, whatever the user chose.
    bool spellChecking() const
    {
        return !myForceSuppress && value(QStringLiteral("spellChecking"), true).toBool();
    }
    void setSpellChecking(bool on) { writeEntry(QStringLiteral("spellChecking"), on); }
    // The Hunspell word list (".dic") checked against; its ".aff" lies beside it.
    QString spellCheckingDictionary() const { return value(QStringLiteral("spellCheckingDictionary")).toString(); }
    void setSpellCheckingDictionary(const QString& path) { writeEntry(QStringLiteral("spellCheckingDictionary"), path); }
    void saveSettings() override { syncSettings(); }
    // The production of an order draws texts without marking words; the
    // user's choice is kept and back afterwards.
    void setForceSuppressSpellChecking(bool on) { myForceSuppress = on; }
    bool forceSuppressSpellChecking() const { return myForceSuppress; }

private:
    KXTextSettings() : KXSettings(QStringLiteral("Text")) {}
    std::atomic<bool> myForceSuppress{false};
};
