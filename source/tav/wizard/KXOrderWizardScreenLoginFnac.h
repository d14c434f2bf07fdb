#pragma once

#include "KXOrderWizardScreenLoginWebAbstract.h"

// Fnac's web login: the login address carries a nonce made once per
// screen; the redirect's query items and that nonce go to the order server
// as one JSON text.
class KXOrderWizardScreenLoginFnac : public KXOrderWizardScreenLoginWebAbstract
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoginFnac(KXOrderWizard* wizard);

    bool appropriate() override;
    QUrl loginUrl() const override;
    void handleUrlChanged(const QUrl& url) const override;

private:
    QString myNonce;
};
