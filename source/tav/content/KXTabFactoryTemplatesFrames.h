#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the frames tab (7).
class KXTabFactoryTemplatesFrames : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesFrames();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
