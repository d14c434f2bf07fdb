#pragma once

#include "KXOrderWizardScreenLoginWebAbstract.h"

// CDiscount's web login: its redirect carries a one-time code in "code".
// One login per show; later redirects are only logged.
class KXOrderWizardScreenLoginCDiscount : public KXOrderWizardScreenLoginWebAbstract
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoginCDiscount(KXOrderWizard* wizard);

    bool appropriate() override;
    bool atShow() override;
    QUrl loginUrl() const override;
    void handleUrlChanged(const QUrl& url) const override;

private:
    mutable bool myLoggedIn = false;
};
