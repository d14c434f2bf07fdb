#pragma once

#include "KXTabFactoryTemplates.h"

class KXColorSelectionWidget;

// The page of the backgrounds tab (3), with the colour picker of the
// multi-colour backgrounds.
class KXTabFactoryTemplatesBackgrounds : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesBackgrounds();
    KXColorSelectionWidget* createColorSelectionWidget(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
