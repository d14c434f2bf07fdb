#pragma once

#include <QString>

// The my-account screen listing the user's photo packs.
class KXOrderWizardScreenMyAccountShowFotoPacks
{
public:
    // Spacing inside the rows of the photo-pack table.
    static const QString SPACING;
};
