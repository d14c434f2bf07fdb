#pragma once

#include <QChar>

// How a background image lies on its page: 1 left, 2 centre, 3 right.
// The production reads it as one character: "L", "C" or "R"; an unknown
// value counts as centred.
class KXAreaBackgroundAlignment
{
public:
    explicit KXAreaBackgroundAlignment(int value = 2) : myValue(value) {}
    int value() const { return myValue; }
    QChar toOrderTxtChar() const
    {
        switch (myValue) {
        case 1:
            return QLatin1Char('L');
        case 3:
            return QLatin1Char('R');
        default:
            return QLatin1Char('C');
        }
    }

private:
    int myValue;
};
