#pragma once

#include "KXFotiliModel.h"

#include <QPointer>
#include <QUndoCommand>

#include <functional>

// Sets one value of the book model; undo puts back the value it had when
// the command was made. A model gone meanwhile is left alone.
template <class T>
class KXUndoCommandAutoBookValue : public QUndoCommand
{
public:
    using Getter = std::function<T(const KXFotiliModel*)>;
    using Setter = std::function<void(KXFotiliModel*, const T&)>;

    KXUndoCommandAutoBookValue(KXFotiliModel* model, const T& value, Getter getter, Setter setter, const QString& text)
        : QUndoCommand(text), myModel(model), myValue(value), myOldValue(model ? getter(model) : T()), mySetter(setter)
    {
    }
    void redo() override
    {
        if (myModel)
            mySetter(myModel, myValue);
    }
    void undo() override
    {
        if (myModel)
            mySetter(myModel, myOldValue);
    }
    T value() const { return myValue; }
    T oldValue() const { return myOldValue; }

protected:
    KXFotiliModel* model() const { return myModel; }

private:
    QPointer<KXFotiliModel> myModel;
    T myValue;
    T myOldValue;
    Setter mySetter;
};
