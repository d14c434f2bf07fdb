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
    // The server found the order a duplicate of one it received before
    // (code 10): the user decides whether it goes out once more all the
    // same; true for "Ja". Any other result asks nothing and gives false.
    bool handleDuplicateOrderError(const KXNetworkingResult& result);
    // Mail to the login e-mail came back. With mayChange the user is asked
    // whether to correct it (true: yes); else only told.
    bool showEmailBouncedMessage(const QString& email, bool mayChange);

private:
    KXRequestNetworkXTCI() = default;
};
