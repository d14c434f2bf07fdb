#pragma once

#include "KXFotoEditorWidget.h"

// Builds the photo editor widget.
class KXFotoEditorFactoryNormal
{
public:
    KXFotoEditorWidget* createEditor(QWidget* parent, const QString& editorName)
    {
        return new KXFotoEditorWidget(editorName, parent);
    }
};
