#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

class KXNetworkingResult;

// Prompts around the order server's answers.
class KXRequestNetworkXTCI : public KXRequest, public KXSingleton<KXRequestNetworkXTCI>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestNetworkXTCI>;

public:
    // A duplicate order (code 10) is explained to the user; true when the
    // result was one and has been handled.
    bool handleDuplicateOrderError(const KXNetworkingResult& result);
    // Mail to the login e-mail came back. With mayChange the user is asked
    // whether to correct it (true: yes); else only told.
    bool showEmailBouncedMessage(const QString& email, bool mayChange);

private:
    KXRequestNetworkXTCI() = default;
};
