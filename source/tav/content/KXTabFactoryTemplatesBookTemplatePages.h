#pragma once

#include "KXContentTabFactory.h"

class KXContentListView;

// The list of one book template's double pages, shown by the book-template browser.
class KXTabFactoryTemplatesBookTemplatePages : public KXContentTabFactory
{
public:
    KXTabFactoryTemplatesBookTemplatePages();
    virtual ~KXTabFactoryTemplatesBookTemplatePages() = default;
    KXContentListView* createListView(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
