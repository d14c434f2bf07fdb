#include "KXGenericKeyAccountController.h"

#include "KXKeyAccount.h"
#include "KXRequest.h"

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
