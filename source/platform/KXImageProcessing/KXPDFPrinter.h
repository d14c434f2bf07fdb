#pragma once

#include <QString>

// Writes production PDF parts; every PDF names the creating software.
class KXPDFPrinter
{
public:
    static void initSoftwareID(const QString& creatorVersion);
    static QString softwareID();
};
