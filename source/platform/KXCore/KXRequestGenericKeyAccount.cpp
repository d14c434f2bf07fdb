/*
 * Tells the user, through the inherited warning(), that the chosen partner's data could not be
 * loaded; it retries nothing itself.
 */
#include "KXRequestGenericKeyAccount.h"

void KXRequestGenericKeyAccount::keyAccountDownloadFailed()
{
    warning(attentionString(),
            tr("Die Daten des gewählten Partners konnten nicht geladen werden. Bitte prüfen Sie Ihre "
               "Internetverbindung und versuchen Sie es beim nächsten Start erneut."),
            QString(), nullptr, QStringLiteral("keyAccountDownloadFailed"));
}
