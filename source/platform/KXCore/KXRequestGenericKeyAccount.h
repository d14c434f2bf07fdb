#pragma once

#include "KXRequest.h"
#include "KXSingleton.h"

// Prompts of the partner selection of a generic installation.
class KXRequestGenericKeyAccount : public KXRequest, public KXSingleton<KXRequestGenericKeyAccount>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestGenericKeyAccount>;

public:
    void keyAccountDownloadFailed();

private:
    KXRequestGenericKeyAccount() = default;
};
