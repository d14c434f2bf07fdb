#include "KXPreferencesProxy.h"

KXPreferencesProxy::KXPreferencesProxy(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Proxy"), tr("Verbindungen gehen über die Proxy-Einstellungen des Systems."))
{
    setObjectName(QStringLiteral("KXPreferencesProxy"));
}
