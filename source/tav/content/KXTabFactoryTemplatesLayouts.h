#pragma once

#include "KXTabFactoryTemplates.h"

class KXNumberOfFotoAreasComboBox;

// The page of the layouts tab (1), with the chooser of photos per page.
class KXTabFactoryTemplatesLayouts : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesLayouts();
    KXNumberOfFotoAreasComboBox* createNumberOfImageAreasComboBox(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
