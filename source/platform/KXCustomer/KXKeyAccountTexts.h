#pragma once

#include <QString>

// File names and texts that depend on the key account.
class KXKeyAccountTexts
{
public:
    static QString defaultFilenameLoad();
    static QString defaultFilenameISO();
    // Texts by role; role 0 names the store where orders are picked up.
    static QString text(int role);
};
