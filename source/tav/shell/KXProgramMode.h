#pragma once

#include <QList>

// A program mode (start page, editor, cart, photo prints).
class KXProgramMode
{
public:
    static void setMenuActionsWhichAreEnabledOnlyInEditor(const QList<int>& actionTypes);
    static QList<int> editorOnlyActions();

private:
    static QList<int> myMenuActionsWhichAreEnabledOnlyInEditor;
};
