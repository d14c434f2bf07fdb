#pragma once

#include "KXSingleton.h"

#include <QObject>

// Client of the order server.
class KXNetworkingXTCI : public QObject, public KXSingleton<KXNetworkingXTCI>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkingXTCI>;

public:
    // Sends the usage log of this run when usage data may be sent; without
    // a server address it stays in the log file.
    bool sendUsageData(bool withOrder);

private:
    KXNetworkingXTCI() = default;
};
