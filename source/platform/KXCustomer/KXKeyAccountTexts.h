#pragma once

#include <QString>

// File names and texts that depend on the key account.
class KXKeyAccountTexts
{
public:
    static QString defaultFilenameLoad();
    static QString defaultFilenameISO();
};
