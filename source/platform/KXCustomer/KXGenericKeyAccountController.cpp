#include "KXGenericKeyAccountController.h"

#include "KXDirectoryConfig.h"
#include "KXKeyAccount.h"
#include "KXRequest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonObject partnerEntry(const QString& id)
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("keyaccounts.json")));
    if (id.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(id).toObject();
}
}

bool KXGenericKeyAccountController::selectKeyAccount()
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = QObject::tr("Partner auswählen");
    prompt.objectName = QStringLiteral("selectKeyAccount");
    const KXPromptAnswer answer = KXRequest::ask(prompt, nullptr);
    const QString id = answer.text.trimmed();
    if (!answer.accepted || id.isEmpty())
        return false;
    KXKeyAccount* account = KXKeyAccount::instance();
    if (!doesEntryExist(QStringLiteral("masterKeyAccount")))
        writeEntry(QStringLiteral("masterKeyAccount"), account->keyAccountId());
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

QString KXGenericKeyAccountController::keyAccountHint() const
{
    if (!isConfiguredGeneric())
        return QString();
    return partnerEntry(configuredKeyAccountId()).value(QStringLiteral("hint")).toString();
}

QPixmap KXGenericKeyAccountController::keyAccountLogo() const
{
    if (!isConfiguredGeneric())
        return QPixmap();
    const QString logo = partnerEntry(configuredKeyAccountId()).value(QStringLiteral("logo")).toString();
    return logo.isEmpty() ? QPixmap() : QPixmap(KXDirectoryConfig::resource(logo));
}
