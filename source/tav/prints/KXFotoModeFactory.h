#pragma once

#include "KXModeFactory.h"

class KXFotoModeController;
class QWidget;

// Creates the photo prints mode (8) and builds its page once it is first
// shown.
class KXFotoModeFactory : public KXModeFactory
{
public:
    explicit KXFotoModeFactory(KXFotoModeController* modeController);
    void createMode() override;
    QWidget* buildCentralWidget() override;
    virtual QWidget* createCentralWidget(QWidget* parent);
    KXFotoModeController* controller() const;
};
