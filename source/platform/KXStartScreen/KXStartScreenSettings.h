/*
 * Holds the start page's jingle switch, on by default: it is loaded when the instance is set up,
 * and setPlayJingle does not itself call saveSettings.
 */
#pragma once

#include "KXConfigItem.h"
#include "KXSingleton.h"

// Settings of the start page.
class KXStartScreenSettings : public KXSettings, public KXSingleton<KXStartScreenSettings>
{
    friend class KXSingleton<KXStartScreenSettings>;

public:
    bool playJingle() const { return myPlayJingle.value(); }
    void setPlayJingle(bool play) { myPlayJingle.setValue(play); }
    void loadSettings() override { myPlayJingle.load(*this); }
    void saveSettings() override
    {
        // The item puts its value into the settings first, so that the sync that follows includes
        // it.
        myPlayJingle.save(*this);
        syncSettings();
    }

protected:
    void setupInstance() override { loadSettings(); }

private:
    KXStartScreenSettings() : KXSettings(QStringLiteral("StartScreen")) {}
    KXConfigItem<bool> myPlayJingle{QStringLiteral("playJingle"), true};
};
