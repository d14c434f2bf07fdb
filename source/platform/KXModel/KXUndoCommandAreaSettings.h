#pragma once

#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXUndoCommandFunModel.h"

#include <QList>
#include <QPointer>
#include <functional>

// One typed value of several areas changed together; undoing gives every
// area its old value back. Areas of another class, and those that have
// the value already, are left out.
class KXUndoCommandAreaSettings : public KXUndoCommandFunModel
{
public:
    using KXUndoCommandFunModel::KXUndoCommandFunModel;
    // How many areas change.
    virtual int count() const = 0;
};

template <class Area, class T>
class KXUndoCommandAreaValue : public KXUndoCommandAreaSettings
{
public:
    using Getter = std::function<T(const Area*)>;
    // Sets the value without recording it: the command keeps the old one.
    using Applier = std::function<void(Area*, const T&)>;

    KXUndoCommandAreaValue(const KXAreaAbstractList& areas, const T& value, Getter get, Applier apply)
        : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model()), myApply(std::move(apply))
    {
        for (KXAreaAbstract* candidate : areas) {
            Area* area = qobject_cast<Area*>(candidate);
            if (area && !(get(area) == value))
                myChanges.append({area, get(area), value});
        }
    }
    // Each area gets a value of its own.
    KXUndoCommandAreaValue(const KXAreaAbstractList& areas, Getter valueFor, Getter get, Applier apply)
        : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model()), myApply(std::move(apply))
    {
        for (KXAreaAbstract* candidate : areas) {
            Area* area = qobject_cast<Area*>(candidate);
            if (!area)
                continue;
            const T value = valueFor(area);
            if (!(get(area) == value))
                myChanges.append({area, get(area), value});
        }
    }
    int count() const override { return myChanges.size(); }
    void redo() override
    {
        for (const Change& change : myChanges) {
            if (change.area)
                myApply(change.area, change.newValue);
        }
    }
    void undo() override
    {
        for (int i = myChanges.size() - 1; i >= 0; --i) {
            if (myChanges.at(i).area)
                myApply(myChanges.at(i).area, myChanges.at(i).oldValue);
        }
    }

private:
    struct Change {
        QPointer<Area> area;
        T oldValue;
        T newValue;
    };
    QList<Change> myChanges;
    Applier myApply;
};
