#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

#include <QMutex>
#include <QSet>

// Marks on photos that outlive the views showing them: photos the user
// put aside ("pre-booked") in the photo editor for a later order.
class KXFotoListRegistry : public KXSingleton<KXFotoListRegistry>
{
    friend class KXSingleton<KXFotoListRegistry>;

public:
    void markPreBooked(const KXFotoList& fotos, bool preBooked);
    bool isPreBooked(const KXFoto& foto) const;
    KXFotoList preBookedFotos() const;

private:
    KXFotoListRegistry() = default;
    mutable QMutex myMutex;
    QSet<QString> myPreBooked;
};
