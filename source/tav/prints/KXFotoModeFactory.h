#pragma once

#include "KXModeFactory.h"

// Creates the photo prints mode (8) and builds its central widget.
class KXFotoModeFactory : public KXModeFactory
{
public:
    explicit KXFotoModeFactory(KXController* mainController) : KXModeFactory(mainController) {}
    void createMode() override;
    QWidget* buildCentralWidget() override;
};
