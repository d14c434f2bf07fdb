#pragma once

#include "KXArticle.h"
#include "KXCropType.h"

#include <QSize>

// What new photo prints get and how large their icons are: the mode's
// controller answers it; the list model asks it whenever it adds prints
// or draws an icon.
class KXNewPrintSettings
{
public:
    virtual ~KXNewPrintSettings() = default;
    virtual KXArticle currentArticle() const = 0;
    virtual KXCropType currentCropping() const = 0;
    virtual bool currentABOState() const = 0;
    virtual QSize iconSize() const = 0;
};
