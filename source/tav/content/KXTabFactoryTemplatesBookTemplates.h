#pragma once

#include "KXContentTabFactory.h"
#include "KXTabFactoryTemplatesBookTemplatePages.h"

class KXDesignStyleListView;

// The page of the book-templates tab (18): the book-template browser,
// which asks this factory for its parts.
class KXTabFactoryTemplatesBookTemplates : public KXContentTabFactory
{
public:
    // The factory of the double pages' list that the browser builds.
    using PagesFactory = KXTabFactoryTemplatesBookTemplatePages;

    KXTabFactoryTemplatesBookTemplates();
    virtual ~KXTabFactoryTemplatesBookTemplates() = default;
    KXDesignStyleListView* createListView(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
