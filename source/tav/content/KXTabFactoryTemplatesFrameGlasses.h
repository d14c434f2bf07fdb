#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the frame-glasses tab (8).
class KXTabFactoryTemplatesFrameGlasses : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesFrameGlasses();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
