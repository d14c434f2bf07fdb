/*
 * Gives the photo browser and editor typed access to their stored settings through one shared
 * object. Each setting is a config item holding its key and default; getters and setters work on
 * the item, while loadSettings and saveSettings carry the whole group. No setter here calls
 * saveSettings, so the caller does that after its changes.
 */
#pragma once

#include "KXConfigItem.h"
#include "KXSingleton.h"

// Settings of the photo handling: the pictures home folder of the browser.
class KXFotoSettings : public KXSettings, public KXSingleton<KXFotoSettings>
{
    // The constructor is private, so the singleton base needs friendship to create the instance.
    friend class KXSingleton<KXFotoSettings>;

public:
    QString picturesHome() const { return myPicturesHome.value(); }
    // Leaves the chosen-by-user flag as it is; a caller that sets a path the user picked must set
    // the flag too.
    void setPicturesHome(const QString& path) { myPicturesHome.setValue(path); }
    bool picturesHomeWasChosenByUser() const { return myChosenByUser.value(); }
    void setPicturesHomeWasChosenByUser(bool chosen) { myChosenByUser.setValue(chosen); }
    // Photo cache bound in kilobytes.
    int maxCacheSize() const { return myMaxCacheSize.value(); }
    void setMaxCacheSize(int kilobytes) { myMaxCacheSize.setValue(kilobytes); }
    QString dedurExportPath() const { return myDedurExportPath.value(); }
    void setDedurExportPath(const QString& path) { myDedurExportPath.setValue(path); }
    QString magixExportRequestedPath() const { return myExportRequestedPath.value(); }
    void setmagixExportRequestedPath(const QString& path) { myExportRequestedPath.setValue(path); }
    // Has no setter here: the value is the default or what loadSettings finds.
    bool startExplorerWithLastUsedDirectory() const { return myStartWithLastUsed.value(); }
    QString lastUsedDirectoryInExplorer() const { return myLastUsedDirectory.value(); }
    void setLastUsedDirectoryInExplorer(const QString& url) { myLastUsedDirectory.setValue(url); }
    QString externalProjectID() const { return myExternalProjectID.value(); }
    void setExternalProjectID(const QString& id) { myExternalProjectID.setValue(id); }

    // A double click on a photo opens the photo editor.
    bool gotoToolBoxOnDoubleClick() const { return myGotoToolBox.value(); }
    void setGotoToolBoxOnDoubleClick(bool on) { myGotoToolBox.setValue(on); }
    // Flags of the external photo services the browser shows.
    int visibleExternalServices() const { return myVisibleExternalServices.value(); }
    void setVisibleExternalServices(int services) { myVisibleExternalServices.setValue(services); }

    void loadSettings() override;
    void saveSettings() override;

protected:
    // Loads the stored values as part of setting up the instance, in place of the defaults below.
    void setupInstance() override { loadSettings(); }

private:
    KXFotoSettings() : KXSettings(QStringLiteral("Foto")) {}
    // The key strings name the stored values; renaming one loses what users have saved under it.
    KXConfigItem<QString> myPicturesHome{QStringLiteral("picturesHome"), QString()};
    KXConfigItem<bool> myChosenByUser{QStringLiteral("picturesHomeChosenByUser"), false};
    // 512 * 1024 kilobytes are 524288, that is 512 MB.
    KXConfigItem<int> myMaxCacheSize{QStringLiteral("maxCacheSize"), 512 * 1024};
    KXConfigItem<QString> myDedurExportPath{QStringLiteral("dedurExportPath"), QString()};
    KXConfigItem<QString> myExportRequestedPath{QStringLiteral("exportRequestedPath"), QString()};
    KXConfigItem<QString> myExternalProjectID{QStringLiteral("externalProjectID"), QString()};
    KXConfigItem<bool> myStartWithLastUsed{QStringLiteral("startExplorerWithLastUsedDirectory"), false};
    KXConfigItem<QString> myLastUsedDirectory{QStringLiteral("lastUsedDirectoryInExplorer"), QString()};
    KXConfigItem<bool> myGotoToolBox{QStringLiteral("gotoToolBoxOnDoubleClick"), true};
    // With 0 no service flag is set.
    KXConfigItem<int> myVisibleExternalServices{QStringLiteral("visibleExternalServices"), 0};
};
