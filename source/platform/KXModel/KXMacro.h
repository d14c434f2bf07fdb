#pragma once

#include <QPointer>

#include "KXModel.h"
class KXUndoController;

// Base of the undoable changes of a product. beginMacro() and endMacro()
// bracket what happens in between (the model's own setters, further
// macros) into one undo step; brackets may nest.
class KXMacro
{
public:
    explicit KXMacro(KXModel* model);
    virtual ~KXMacro();

    KXModel* model() const { return myModel; }
    void beginMacro();
    void endMacro();

private:
    QPointer<KXModel> myModel;
    int myOpen = 0;
};
