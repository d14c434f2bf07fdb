#pragma once

#include <QString>

// What the left dock shows about a content tab: its tool tip and the text
// its search field starts with.
class KXContentTabInfo
{
public:
    KXContentTabInfo() = default;
    KXContentTabInfo(const QString& theToolTip, const QString& theInitialSearchText)
        : myToolTip(theToolTip), myInitialSearchText(theInitialSearchText)
    {
    }
    QString toolTip() const { return myToolTip; }
    QString initialSearchText() const { return myInitialSearchText; }
    bool operator==(const KXContentTabInfo& other) const
    {
        return myToolTip == other.myToolTip && myInitialSearchText == other.myInitialSearchText;
    }

private:
    QString myToolTip;
    QString myInitialSearchText;
};
