/*
 * Moves the ten settings between the members and the settings store. Both methods must list the
 * same items: one missing from either would not survive a restart.
 */
#include "KXFotoSettings.h"

void KXFotoSettings::loadSettings()
{
    myPicturesHome.load(*this);
    myChosenByUser.load(*this);
    myMaxCacheSize.load(*this);
    myDedurExportPath.load(*this);
    myExportRequestedPath.load(*this);
    myExternalProjectID.load(*this);
    myStartWithLastUsed.load(*this);
    myGotoToolBox.load(*this);
    myVisibleExternalServices.load(*this);
    myLastUsedDirectory.load(*this);
}

void KXFotoSettings::saveSettings()
{
    myPicturesHome.save(*this);
    myChosenByUser.save(*this);
    myMaxCacheSize.save(*this);
    myDedurExportPath.save(*this);
    myExportRequestedPath.save(*this);
    myExternalProjectID.save(*this);
    myStartWithLastUsed.save(*this);
    myGotoToolBox.save(*this);
    myVisibleExternalServices.save(*this);
    myLastUsedDirectory.save(*this);
    // Synced once, after the last item has been handed over.
    syncSettings();
}
