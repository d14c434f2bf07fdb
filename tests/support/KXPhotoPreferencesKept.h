#pragma once

#include "KXEditorSettings.h"
#include "KXModelSettings.h"

// Puts the photo preferences for new photos back as they were: the lab's
// optimisation, the rule for edited photos, the red-eye decision and the
// fitting of photo books' photos.
class KXPhotoPreferencesKept
{
public:
    static const int PHOTO_BOOKS = 1;

    KXPhotoPreferencesKept()
        : myOptimise(KXModelSettings::instance()->defaultABKSetting()),
          myEditedRule(KXEditorSettings::instance()->switchOffABKForPhotoShop()),
          myRedEye(KXEditorSettings::instance()->removeRedEyeDecision()),
          myFitting(KXEditorSettings::instance()->adjustBoxesToFotos(PHOTO_BOOKS))
    {
    }
    ~KXPhotoPreferencesKept()
    {
        KXModelSettings::instance()->setDefaultABKSetting(myOptimise);
        KXEditorSettings::instance()->setSwitchOffABKForPhotoShop(myEditedRule);
        KXEditorSettings::instance()->setRemoveRedEyeDecision(myRedEye);
        KXEditorSettings::instance()->setAdjustBoxesToFotos(myFitting, PHOTO_BOOKS);
    }
    KXPhotoPreferencesKept(const KXPhotoPreferencesKept&) = delete;
    KXPhotoPreferencesKept& operator=(const KXPhotoPreferencesKept&) = delete;

private:
    bool myOptimise;
    KXDecision myEditedRule;
    KXDecision myRedEye;
    int myFitting;
};
