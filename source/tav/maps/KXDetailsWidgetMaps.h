#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected legacy map.
class KXDetailsWidgetMaps : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetMaps(QWidget* parent);
};
