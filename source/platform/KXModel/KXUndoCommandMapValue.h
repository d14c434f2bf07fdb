#pragma once

#include "KXUndoCommandFunModel.h"

#include <QPointer>
#include <functional>

// One value of a map area set; undoing sets the old one back. The value
// is read when the command is made.
template <class Area, class T>
class KXUndoCommandMapValue : public KXUndoCommandFunModel
{
public:
    using Getter = std::function<T(const Area*)>;
    // Sets the value without recording it: the command keeps the old one.
    using Applier = std::function<void(Area*, const T&)>;

    KXUndoCommandMapValue(Area* map, const T& value, Getter get, Applier apply, QUndoCommand* parent)
        : KXUndoCommandFunModel(map ? map->model() : nullptr, parent), myMap(map), myNew(value),
          myOld(map ? get(map) : T()), myApply(std::move(apply))
    {
    }
    // Whether running the command changes anything.
    bool changes() const { return myMap && !(myOld == myNew); }
    void redo() override
    {
        if (myMap)
            myApply(myMap, myNew);
        QUndoCommand::redo();
    }
    void undo() override
    {
        QUndoCommand::undo();
        if (myMap)
            myApply(myMap, myOld);
    }

protected:
    T newValue() const { return myNew; }

private:
    QPointer<Area> myMap;
    T myNew;
    T myOld;
    Applier myApply;
};
