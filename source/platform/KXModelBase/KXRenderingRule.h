#pragma once

// A set of rendering flags that tells a renderer what to draw for which
// purpose (page texts, spot colour, a border for production). The model
// passes the values on unchanged; drawing here does not depend on them.
class KXRenderingRule
{
public:
    explicit KXRenderingRule(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXRenderingRule& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
