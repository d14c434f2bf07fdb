#include "KXFotoSettings.h"

void KXFotoSettings::loadSettings()
{
    myPicturesHome.load(*this);
    myChosenByUser.load(*this);
}

void KXFotoSettings::saveSettings()
{
    myPicturesHome.save(*this);
    myChosenByUser.save(*this);
    syncSettings();
}
