#pragma once

#include "KXLoyaltyProgram.h"
#include "KXSingleton.h"

#include <QList>

// The loyalty programmes of the current partner, the first one primary.
// Out of the box there are none, and no loyalty screen is shown.
class KXLoyaltyProgramList : public KXSingleton<KXLoyaltyProgramList>
{
    friend class KXSingleton<KXLoyaltyProgramList>;

public:
    // Null when the partner has no programme.
    const KXLoyaltyProgram* primaryProgram() const { return myPrograms.isEmpty() ? nullptr : &myPrograms.first(); }
    bool hasLoyaltyPartner() const { return !myPrograms.isEmpty(); }
    QList<KXLoyaltyProgram> programs() const { return myPrograms; }
    void setPrograms(const QList<KXLoyaltyProgram>& programs) { myPrograms = programs; }

private:
    KXLoyaltyProgramList() = default;
    QList<KXLoyaltyProgram> myPrograms;
};
