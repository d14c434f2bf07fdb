/*
 * Declares a tab factory whose list view can also be built without the page around it, through the
 * public createListView.
 */
#pragma once

#include "KXContentTabFactory.h"

class KXDesignStyleListView;

// The page of the design-styles tab (11).
class KXTabFactoryTemplatesDesignStyles : public KXContentTabFactory
{
public:
    KXTabFactoryTemplatesDesignStyles();
    virtual ~KXTabFactoryTemplatesDesignStyles() = default;
    KXDesignStyleListView* createListView(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
