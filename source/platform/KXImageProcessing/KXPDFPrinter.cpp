/*
 * Holds one software ID for the whole process, empty until initSoftwareID() sets it.
 */
#include "KXPDFPrinter.h"

namespace {
QString& theSoftwareID()
{
    static QString id;
    return id;
}
}

void KXPDFPrinter::initSoftwareID(const QString& creatorVersion)
{
    theSoftwareID() = creatorVersion;
}

QString KXPDFPrinter::softwareID()
{
    return theSoftwareID();
}
