#pragma once

// Bits handed to the initializers' set-up: 31 all, 23 without bit 3, 3 the
// bare minimum of a headless run.
class KXInitializerOption
{
public:
    KXInitializerOption(int bits = 0) : myBits(bits) {}
    int bits() const { return myBits; }
    bool testBit(int bit) const { return (myBits >> bit) & 1; }

private:
    int myBits;
};
