#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the double page of a photo book.
class KXDetailsWidgetSceneBook : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetSceneBook(QWidget* parent);
};
