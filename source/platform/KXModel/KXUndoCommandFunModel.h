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

// A change given as two actions (do and undo), for structural changes.
class KXActionCommand : public KXUndoCommandFunModel
{
public:
    KXActionCommand(KXModel* model, std::function<void()> doIt, std::function<void()> undoIt)
        : KXUndoCommandFunModel(model), myDo(std::move(doIt)), myUndo(std::move(undoIt)) {}
    void redo() override { myDo(); }
    void undo() override { myUndo(); }

private:
    std::function<void()> myDo;
    std::function<void()> myUndo;
};
