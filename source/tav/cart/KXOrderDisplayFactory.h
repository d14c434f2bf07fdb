#pragma once

#include "KXModeFactory.h"

// Creates the shopping cart mode (4) and builds its central widget.
class KXOrderDisplayFactory : public KXModeFactory
{
public:
    explicit KXOrderDisplayFactory(KXController* mainController) : KXModeFactory(mainController) {}
    void createMode() override;
    QWidget* buildCentralWidget() override;
};
