#pragma once

#include <QString>

// German texts of the server's error codes.
class KXNetworkingErrorMessageMap
{
public:
    static QString message(int code);
};
