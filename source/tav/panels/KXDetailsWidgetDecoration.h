#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: borders, corners, shadow and transparency of the selection.
class KXDetailsWidgetDecoration : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetDecoration(QWidget* parent);
};
