#include "KXOnlineHelpConfigRetrieverTAV.h"

#include "KXServerAddress.h"

KXOnlineHelpConfigRetrieverTAV::KXOnlineHelpConfigRetrieverTAV(QObject* parent) : KXOnlineHelpConfigRetriever(parent)
{
}

QUrl KXOnlineHelpConfigRetrieverTAV::helpUrl(const QString& id) const
{
    return KXServerAddress::url(QStringLiteral("help/") + id);
}
