#include "KXPreferencesNetworkingTest.h"

KXPreferencesNetworkingTest::KXPreferencesNetworkingTest(QWidget* parent, KXPreferencesProxy* proxy)
    : KXPreferencesPlaceholderBox(parent, tr("Verbindungstest"),
                                  tr("Die Verbindung wird mit den Proxy-Einstellungen geprüft.")),
      myProxy(proxy)
{
    setObjectName(QStringLiteral("KXPreferencesNetworkingTest"));
}
