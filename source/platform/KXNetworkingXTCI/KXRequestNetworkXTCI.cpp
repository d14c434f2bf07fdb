/*
 * Turns two findings of the order server, a duplicate order and bounced mail, into dialogs and
 * returns the user's decision as a bool.
 */
#include "KXRequestNetworkXTCI.h"

#include "KXNetworkingResult.h"

namespace {
const int DUPLICATE_ORDER = 10;
}

bool KXRequestNetworkXTCI::handleDuplicateOrderError(const KXNetworkingResult& result)
{
    // Other codes leave before the dialog, so a caller may pass in whatever result it got.
    if (result.errorCode() != DUPLICATE_ORDER)
        return false;
    return yesNoQuestion(
        attentionString(),
        tr("Diese Bestellung ist bereits beim Server eingegangen. Wollen Sie sie trotzdem noch einmal senden?"),
        QString(), false, QStringLiteral("DlgDuplicateOrder"));
}

bool KXRequestNetworkXTCI::showEmailBouncedMessage(const QString& email, bool mayChange)
{
    const QString text = tr("E-Mails an Ihre Adresse „%1“ konnten nicht zugestellt werden.").arg(email);
    // False here means only told; the question below also gives false for a no, so callers cannot
    // tell the two apart.
    if (!mayChange) {
        warning(attentionString(), text, QString(), nullptr, QStringLiteral("DlgEmailBounced"));
        return false;
    }
    return yesNoQuestion(attentionString(), text + QLatin1Char('\n') + tr("Möchten Sie Ihre E-Mail-Adresse jetzt ändern?"),
                         QString(), true, QStringLiteral("DlgEmailBounced"));
}
