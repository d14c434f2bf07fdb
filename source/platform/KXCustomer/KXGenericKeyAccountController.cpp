/*
 * Ties a generic installation to the partner the user picks and serves that partner's hint and
 * logo. selectKeyAccount stores the picked id in the settings and puts it into the shared
 * KXKeyAccount; the state queries read it back from the settings. Hint and logo come from one
 * cached entry, reloaded when the partner id or the resource path differs.
 */
#include "KXGenericKeyAccountController.h"

#include "KXDirectoryConfig.h"
#include "KXKeyAccount.h"
#include "KXPartnerSelectionDialog.h"
#include "KXRequest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>


bool KXGenericKeyAccountController::selectKeyAccount()
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = QObject::tr("Partner auswählen");
    prompt.objectName = QStringLiteral("selectKeyAccount");
    const KXPromptAnswer answer = KXRequest::ask(prompt, [this] {
        KXPartnerSelectionDialog dialog(KXPartnerSelectionDialog::bundledPartners(), configuredKeyAccountId());
        return dialog.exec() == QDialog::Accepted && !dialog.chosenId().isEmpty()
                   ? KXPromptAnswer::entered(dialog.chosenId())
                   : KXPromptAnswer::cancelled();
    });
    const QString id = answer.text.trimmed();
    if (!answer.accepted || id.isEmpty())
        return false;
    KXKeyAccount* account = KXKeyAccount::instance();
    // Written only once, before the partner's id goes into the account: a second pick would
    // otherwise store the first partner's id as the installation's own.
    if (!doesEntryExist(QStringLiteral("masterKeyAccount")))
        writeEntry(QStringLiteral("masterKeyAccount"), account->keyAccountId());
    // Only the id changes; set overwrites all three values, so the current store id and review
    // address are passed back in.
    account->set(id, account->storeId(), account->storeReviewUrl());
    writeEntry(QStringLiteral("configuredKeyAccount"), id, true);
    return true;
}

QString KXGenericKeyAccountController::genericMasterKeyAccountId() const
{
    return value(QStringLiteral("masterKeyAccount"), KXKeyAccount::instance()->keyAccountId()).toString();
}

bool KXGenericKeyAccountController::isConfiguredGeneric() const
{
    return KXKeyAccount::instance()->isGeneric() && hasBeenConfiguredToKeyAccount();
}

bool KXGenericKeyAccountController::isUnconfiguredGeneric() const
{
    return KXKeyAccount::instance()->isGeneric() && !hasBeenConfiguredToKeyAccount();
}

const KXGenericKeyAccountController::PartnerEntry& KXGenericKeyAccountController::partnerEntry() const
{
    const QString path = KXDirectoryConfig::resource(QStringLiteral("keyaccounts.json"));
    const QString id = configuredKeyAccountId();
    // Joins path and id so that a change in either one misses the cache. The line break also keeps
    // the key from being empty, so a fresh myPartner never matches.
    const QString source = path + QLatin1Char('\n') + id;
    if (myPartner.source == source)
        return myPartner;
    // The key is stored before the file is read, so a file that cannot be opened or an id without
    // an entry is remembered as empty and not tried again on the next content update.
    myPartner = PartnerEntry{source, QString(), QPixmap()};
    QFile file(path);
    if (id.isEmpty() || !file.open(QIODevice::ReadOnly))
        return myPartner;
    const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object().value(id).toObject();
    myPartner.hint = entry.value(QStringLiteral("hint")).toString();
    const QString logo = entry.value(QStringLiteral("logo")).toString();
    if (!logo.isEmpty())
        myPartner.logo = QPixmap(KXDirectoryConfig::resource(logo));
    return myPartner;
}

QString KXGenericKeyAccountController::keyAccountHint() const
{
    return isConfiguredGeneric() ? partnerEntry().hint : QString();
}

QPixmap KXGenericKeyAccountController::keyAccountLogo() const
{
    return isConfiguredGeneric() ? partnerEntry().logo : QPixmap();
}
