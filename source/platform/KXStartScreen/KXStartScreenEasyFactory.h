#pragma once

#include "KXStartScreenFactory.h"

// The easy start page: plain buttons, no web view. One button per product
// of the catalogue, then opening a project, photo prints, price list, help
// and preferences.
class KXStartScreenEasyFactory : public KXStartScreenFactory
{
public:
    QWidget* createStartScreenWidget(QWidget* parent) override;
    KXStartScreenControllerAbstract* startScreenController() override;
};
