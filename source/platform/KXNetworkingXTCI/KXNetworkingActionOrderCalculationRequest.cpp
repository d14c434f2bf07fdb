/*
 * Sends the prepared request text with the limit that silenceSeconds() reports.
 */
#include "KXNetworkingActionOrderCalculationRequest.h"

#include "KXNetworkingXTCI.h"

KXNetworkingResult KXNetworkingActionOrderCalculationRequest::perform()
{
    return KXNetworkingXTCI::instance()->sendXTCIRequestAsAction(myText, QString(), silenceSeconds());
}
