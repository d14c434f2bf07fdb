#pragma once

#include "KXStartScreenFactory.h"

// The HTML start page: the page of KXStartScreenHtmlController in a text
// browser whose links are the page's actions.
class KXStartScreenHtmlFactory : public KXStartScreenFactory
{
public:
    QWidget* createStartScreenWidget(QWidget* parent) override;
    KXStartScreenControllerAbstract* startScreenController() override;
};
