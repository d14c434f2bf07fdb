#pragma once

#include "KXOptimizeJob.h"

#include <QList>

// Production jobs in the order they were added.
class KXOptimizeJobList : public QList<KXOptimizeJobPtr>
{
public:
    using QList<KXOptimizeJobPtr>::QList;

    // The entries of class T or derived from it, in list order.
    template <typename T>
    QList<T*> filter() const
    {
        QList<T*> result;
        for (const KXOptimizeJobPtr& job : *this) {
            if (T* match = qobject_cast<T*>(job.data()))
                result << match;
        }
        return result;
    }
};
