#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the themes tab (4), with the style-sheet box of the theme contents.
class KXTabFactoryTemplatesThemes : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesThemes();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
