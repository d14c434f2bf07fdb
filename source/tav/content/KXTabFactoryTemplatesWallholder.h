#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the wallholders tab (10).
class KXTabFactoryTemplatesWallholder : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesWallholder();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
