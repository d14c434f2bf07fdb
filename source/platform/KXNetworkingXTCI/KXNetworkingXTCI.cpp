#include "KXNetworkingXTCI.h"

#include "KXLogger.h"
#include "KXServerAddress.h"

bool KXNetworkingXTCI::sendUsageData(bool withOrder)
{
    if (KXServerAddress::baseUrl().isEmpty())
        return false;
    KXLogger::instance()->log(QStringLiteral("USAGEDATA ORDER:%1").arg(withOrder ? 1 : 0));
    return true;
}
