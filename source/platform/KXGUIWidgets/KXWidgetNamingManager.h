#pragma once

#include <QObject>
#include <QVariant>

// Marks widgets with their kind, for automated GUI tests (property
// "widgetKind"): 1 left dock container, 4 tool-box dock, 8 editor, 9 photo editor.
class KXWidgetNamingManager
{
public:
    static void markWithATypeName(QObject* object, int kind)
    {
        if (object)
            object->setProperty("widgetKind", kind);
    }
};
