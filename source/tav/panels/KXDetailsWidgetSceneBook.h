#pragma once

#include "KXDetailsWidgetAbstract.h"

class KXPageNumberingWidget;

// Details page: properties of the double page of a photo book, its page
// numbers first.
class KXDetailsWidgetSceneBook : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetSceneBook(QWidget* parent);
    KXPageNumberingWidget* pageNumberingWidget() const { return myPageNumbering; }

private:
    void addPageNumbering();

    KXPageNumberingWidget* myPageNumbering = nullptr;
};
