#pragma once

// A set of rendering flags that tells a renderer what to draw for which
// purpose (page texts, spot colour, a border for production). The model
// passes the values on unchanged; drawing here does not depend on them.
class KXRenderingRule
{
public:
    // The rules of the production's PDF files: the vector parts (borders,
    // cliparts, designs) and the texts.
    static constexpr int PRODUCTION_VECTOR = 549663104;
    static constexpr int PRODUCTION_TEXT = 31601024;

    explicit KXRenderingRule(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool isProduction() const { return myValue == PRODUCTION_VECTOR || myValue == PRODUCTION_TEXT; }
    bool operator==(const KXRenderingRule& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
