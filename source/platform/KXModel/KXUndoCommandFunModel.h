#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <functional>

#include "KXModel.h"

// Base of the undo commands of a product.
class KXUndoCommandFunModel : public QUndoCommand
{
public:
    explicit KXUndoCommandFunModel(KXModel* model, const QString& text = QString());
    // A part of the parent command, which runs it.
    KXUndoCommandFunModel(KXModel* model, QUndoCommand* parent) : QUndoCommand(parent), myModel(model) {}
    KXModel* model() const { return myModel; }

private:
    QPointer<KXModel> myModel;
};

// Sets a value and sets the old one back on undo.
template <class T>
class KXPropertyCommand : public KXUndoCommandFunModel
{
public:
    KXPropertyCommand(KXModel* model, const T& oldValue, const T& newValue, std::function<void(const T&)> apply)
        : KXUndoCommandFunModel(model), myOld(oldValue), myNew(newValue), myApply(std::move(apply)) {}
    void redo() override { myApply(myNew); }
    void undo() override { myApply(myOld); }

private:
    T myOld;
    T myNew;
    std::function<void(const T&)> myApply;
};

// A change given as two actions (do and undo), for structural changes. An
// object the change adds or removes is held: when the command goes while
// the object belongs to nothing (removed, or its addition undone), the
// command deletes it.
class KXActionCommand : public KXUndoCommandFunModel
{
public:
    KXActionCommand(KXModel* model, std::function<void()> doIt, std::function<void()> undoIt, QObject* held = nullptr)
        : KXUndoCommandFunModel(model), myDo(std::move(doIt)), myUndo(std::move(undoIt)), myHeld(held) {}
    ~KXActionCommand() override
    {
        if (myHeld && !myHeld->parent())
            delete myHeld.data();
    }
    void redo() override { myDo(); }
    void undo() override { myUndo(); }

private:
    std::function<void()> myDo;
    std::function<void()> myUndo;
    QPointer<QObject> myHeld;
};
