#pragma once

#include <QString>

// German texts of the server's error codes and of the transport faults
// 20 to 30 (KXNetworkingError::TransportCode; %1 of 22 is the HTTP status,
// of 24 the seconds, of 30 the seconds and %2 the bytes).
class KXNetworkingErrorMessageMap
{
public:
    static QString message(int code);
    // A redirect, code 21 in its own words (%1 the HTTP status).
    static QString redirectMessage();
};
