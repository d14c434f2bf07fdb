#pragma once

#include <QList>
#include <QMetaType>

class KXAreaAbstract;

// A list of areas.
class KXAreaAbstractList : public QList<KXAreaAbstract*>
{
public:
    using QList<KXAreaAbstract*>::QList;
};
Q_DECLARE_METATYPE(KXAreaAbstractList)
