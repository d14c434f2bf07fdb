#pragma once

#include <QObject>
#include <QPointer>
#include <QUndoStack>

#include "KXModel.h"
class QUndoCommand;

// The undo history of one product. Changes made while a macro is open are
// recorded as undo commands (nested macros join the outermost one, which
// is one undo step); changes outside any macro are applied at once and are
// not undoable (loading, for example).
class KXUndoController : public QObject
{
    Q_OBJECT

public:
    explicit KXUndoController(KXModel* model);

    KXModel* model() const { return myModel; }
    QUndoStack* stack() { return &myStack; }
    bool canUndo() const { return myStack.canUndo(); }
    bool canRedo() const { return myStack.canRedo(); }
    int steps() const { return myStack.count(); }
    bool isRecording() const { return myDepth > 0; }

    void beginMacro(const QString& text = QString());
    void endMacro();
    // Applies the change; inside a macro it also becomes part of the step.
    void record(QUndoCommand* command);
    // An undo step of its own that may merge with the step before it
    // (typing); inside a macro it joins the macro.
    void pushMergeable(QUndoCommand* command);

    // The controller of the product shown in the editor.
    void setInstanceForTav();
    static KXUndoController* instanceForTav();
    // Every undo controller that exists, oldest first.
    static QList<KXUndoController*> allControllers();

public slots:
    void undo();
    void redo();
    void clearUndoStack();
    void checkState();

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);

private:
    QPointer<KXModel> myModel;
    QUndoStack myStack;
    int myDepth = 0;
};
