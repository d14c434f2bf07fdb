#pragma once

#include "KXBackgroundJob.h"
#include "KXOrderSaver.h"

#include <QMutex>

// Background job that writes the cart file. The cart is read when the job
// is made (GUI thread); the worker only writes what was read, and nothing
// when a newer state of the cart was written meanwhile.
class KXBackgroundJobSaveShoppingCart : public KXBackgroundJob
{
public:
    KXBackgroundJobSaveShoppingCart();
    KXBackgroundJob* clone() const override { return new KXBackgroundJobSaveShoppingCart(*this); }
    // false when the cart file could not be written.
    bool doStuff() const override;
    bool operator==(const KXBackgroundJob& other) const override
    {
        return dynamic_cast<const KXBackgroundJobSaveShoppingCart*>(&other) != nullptr;
    }
    int hash() const override { return 3; }

    // Serialises the runs of all jobs of this class.
    static QRecursiveMutex myMutex;

private:
    KXOrderSaver::Content myContent;
};
