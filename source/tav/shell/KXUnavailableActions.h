#pragma once

#include <QString>

// Menu entries whose service this installation lacks, or that are unsafe
// here, are disabled and say why in their tool tip; no entry silently does
// nothing. Applied once the main window is built, and again when the
// server address changes.
class KXUnavailableActions
{
public:
    static void apply();
    // The reason why the action cannot be used here; empty when it can.
    static QString reasonFor(int actionType);
    static void applyTo(int actionType);
};
