#pragma once

#include "KXUndoCommandFunModel.h"

#include <QList>
#include <QPointer>
#include <QVariant>

class KXAreaAbstract;

// Named settings of several areas (KXAreaAbstract::setting) changed
// together; undoing gives every area its old value back.
class KXUndoCommandAreaSettings : public KXUndoCommandFunModel
{
public:
    explicit KXUndoCommandAreaSettings(KXModel* model, const QString& text = QString())
        : KXUndoCommandFunModel(model, text) {}
    // Areas whose setting already has the value are left out.
    void add(KXAreaAbstract* area, const QString& name, const QVariant& value);
    int count() const { return myChanges.size(); }
    void redo() override;
    void undo() override;

private:
    struct Change {
        QPointer<KXAreaAbstract> area;
        QString name;
        QVariant oldValue;
        QVariant newValue;
    };
    QList<Change> myChanges;
};
