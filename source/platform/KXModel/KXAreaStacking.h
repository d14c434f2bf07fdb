#pragma once

#include <QList>
#include <QPointer>

class KXAreaAbstract;
class KXModel;
class KXPage;

// The z order of the areas on every page of a product, kept to be put back
// when a restacking turns out not to be wanted after all.
class KXAreaStacking
{
public:
    explicit KXAreaStacking(const KXModel* product);
    // Pages gone since, and pages whose areas came or went, stay as they are.
    void restore() const;

private:
    struct PageOrder
    {
        QPointer<KXPage> page;
        QList<QPointer<KXAreaAbstract>> areas;
    };
    QList<PageOrder> myPages;
};
