#pragma once

// How production renders an area, chosen per area by the product job; the
// area jobs keep it and hand it on.
class KXProductionRenderingRule
{
public:
    explicit KXProductionRenderingRule(int value = 0) : myValue(value) {}
    int value() const { return myValue; }

private:
    int myValue;
};
