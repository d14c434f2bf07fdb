#pragma once

#include "KXConfigItem.h"
#include "KXSingleton.h"

// Settings of the photo handling: the pictures home folder of the browser.
class KXFotoSettings : public KXSettings, public KXSingleton<KXFotoSettings>
{
    friend class KXSingleton<KXFotoSettings>;

public:
    QString picturesHome() const { return myPicturesHome.value(); }
    void setPicturesHome(const QString& path) { myPicturesHome.setValue(path); }
    bool picturesHomeWasChosenByUser() const { return myChosenByUser.value(); }
    void setPicturesHomeWasChosenByUser(bool chosen) { myChosenByUser.setValue(chosen); }

    void loadSettings() override;
    void saveSettings() override;

protected:
    void setupInstance() override { loadSettings(); }

private:
    KXFotoSettings() : KXSettings(QStringLiteral("Foto")) {}
    KXConfigItem<QString> myPicturesHome{QStringLiteral("picturesHome"), QString()};
    KXConfigItem<bool> myChosenByUser{QStringLiteral("picturesHomeChosenByUser"), false};
};
