#pragma once

#include "KXModeFactory.h"

// Creates the editor mode (2) and builds its central widget.
class KXPhotoFunFactory : public KXModeFactory
{
public:
    explicit KXPhotoFunFactory(KXController* mainController) : KXModeFactory(mainController) {}
    void createMode() override;
    QWidget* buildCentralWidget() override;

    // Loads the editor's decoration data (borders, corners, shadows) once.
    static void loadDecoStuff();
    static bool decoStuffLoaded();
};
