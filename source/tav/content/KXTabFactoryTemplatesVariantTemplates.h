#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the variant-templates tab (19); its list answers to the frames list's name.
class KXTabFactoryTemplatesVariantTemplates : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesVariantTemplates();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
