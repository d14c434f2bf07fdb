#pragma once

#include <QString>

// Writes the list of template files that this installation may show
// ("template-whitelist.txt" in the data folder, one file name per line).
class KXTemplateWhiteListGenerator
{
public:
    bool generateWhiteListFile();
    static QString whiteListFile();
};
