#pragma once

#include "KXFotoEditorWidget.h"

// Builds the photo editor's large adventure view.
class KXFotoEditorFactoryAdventure
{
public:
    KXFotoEditorWidget* createAdventureWidget(QWidget* parent)
    {
        return new KXFotoEditorWidget(QStringLiteral("Adventure"), parent, true);
    }
};
