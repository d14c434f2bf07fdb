#pragma once

#include <QString>

// Identity of the program towards the order server.
class KXNetworkingXTCIConfig
{
public:
    static QString programName();
};
