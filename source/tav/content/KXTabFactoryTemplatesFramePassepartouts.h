#pragma once

#include "KXTabFactoryTemplates.h"

// The page of the frame passe-partouts tab (9).
class KXTabFactoryTemplatesFramePassepartouts : public KXTabFactoryTemplates
{
public:
    KXTabFactoryTemplatesFramePassepartouts();

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
