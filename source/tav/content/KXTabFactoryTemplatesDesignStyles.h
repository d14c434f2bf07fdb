#pragma once

#include "KXContentTabFactory.h"

class KXDesignStyleSelectionWidget;

// The page of the design-styles tab (11).
class KXTabFactoryTemplatesDesignStyles : public KXContentTabFactory
{
public:
    KXTabFactoryTemplatesDesignStyles();
    virtual ~KXTabFactoryTemplatesDesignStyles() = default;
    KXDesignStyleSelectionWidget* createListView(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;
};
