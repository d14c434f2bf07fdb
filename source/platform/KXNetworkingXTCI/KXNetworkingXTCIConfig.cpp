/*
 * Holds the one fixed string handed out as the program's name.
 */
#include "KXNetworkingXTCIConfig.h"

QString KXNetworkingXTCIConfig::programName()
{
    return QStringLiteral("TAV Fotoprodukte");
}
