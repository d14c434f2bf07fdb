#include "KXDlpProcessor.h"

#include "KXServerAddress.h"

bool KXDlpProcessor::downloadMissingBoxStyles(const KXArticle&, KXProgressDialogController*)
{
    return !KXServerAddress::baseUrl().isEmpty();
}

bool KXDlpProcessor::downloadAndInstallMulti(const QSet<KXDesignElementID>& ids, KXProgressDialogController*)
{
    return !ids.isEmpty() && !KXServerAddress::baseUrl().isEmpty();
}
