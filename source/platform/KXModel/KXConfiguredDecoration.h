#pragma once

#include "KXClipartConfiguration.h"
#include "KXDesignElementID.h"

// A clipart (or mask) of the decoration registry as an area shows it: its
// design element id, its configuration, and whether it is one of the
// user's own elements.
class KXConfiguredDecoration
{
public:
    KXConfiguredDecoration() = default;
    explicit KXConfiguredDecoration(const KXDesignElementID& clipart,
                                    const KXClipartConfiguration& configuration = KXClipartConfiguration(),
                                    bool userElement = false)
        : myClipart(clipart), myConfiguration(configuration), myUserElement(userElement) {}

    bool isValid() const { return myClipart.isValid(); }
    KXDesignElementID designElementID() const { return myClipart; }
    KXClipartConfiguration configuration() const { return myConfiguration; }
    void setConfiguration(const KXClipartConfiguration& configuration) { myConfiguration = configuration; }
    bool isUserElement() const { return myUserElement; }

    bool operator==(const KXConfiguredDecoration& other) const
    {
        return myClipart == other.myClipart && myConfiguration == other.myConfiguration &&
               myUserElement == other.myUserElement;
    }
    bool operator!=(const KXConfiguredDecoration& other) const { return !(*this == other); }

private:
    KXDesignElementID myClipart;
    KXClipartConfiguration myConfiguration;
    bool myUserElement = false;
};
