#pragma once

#include <QPointer>

class KXModel;
class KXPage;

// Readies a page of a product for a new design. Ours takes every template
// off the page and the areas that hold nothing (empty photo areas, the
// template's month-less calendariums); what the user put there, photos
// first of all, stays for the next layout to take up. Undoable inside a
// macro of the product.
class KXPageFactory
{
public:
    explicit KXPageFactory(KXModel* model) : myModel(model) {}

    // The alignment is the page's KXPageAlignment in the product; our pages
    // need nothing of it.
    void initPage(KXPage* page, int alignment) const;

private:
    QPointer<KXModel> myModel;
};
