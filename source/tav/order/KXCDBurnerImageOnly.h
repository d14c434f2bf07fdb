#pragma once

#include "KXCDBurner.h"

// A burner that writes no disc, only an image (or what stands for one):
// it has no drive whose speed, buffer or tray could be asked for.
class KXCDBurnerImageOnly : public KXCDBurner
{
public:
    using KXCDBurner::KXCDBurner;

    int maxWriteSpeed() override { return 0; }
    int currentWriteSpeed() override { return 0; }
    bool setWriteSpeed(int) override { return true; }
    bool BUPsupported() override { return false; }
    bool BUPenabled() override { return false; }
    bool enableBUP(bool) override { return false; }
    qint64 bufferSizeInKB() override { return 0; }
    bool testWriteSupported() override { return false; }
    bool burnISOOnly() override { return true; }
    bool burnCD(const QString&, bool) override { return true; }
    bool eject() override { return true; }
    bool unitReady() override { return true; }
    unsigned int actions() override { return 2; }
};
