#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the double page of a product.
class KXDetailsWidgetScene : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetScene(QWidget* parent);
};
