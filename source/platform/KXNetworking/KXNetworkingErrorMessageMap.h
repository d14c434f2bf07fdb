#pragma once

#include <QString>

// German texts of the server's error codes and of the transport faults
// 20 to 24 (KXNetworkingError::TransportCode; %1 of 22 is the HTTP status,
// of 24 the seconds).
class KXNetworkingErrorMessageMap
{
public:
    static QString message(int code);
};
