#pragma once

#include "KXOrderWizardScreenLoginAbstract.h"

class KXWebView;

// A retail partner's own login page in an embedded web view. The partner
// ends by sending the browser to the agreed redirect address; the screen
// watches every address change, logs in with what the redirect carries and
// moves the wizard on by itself.
class KXOrderWizardScreenLoginWebAbstract : public KXOrderWizardScreenLoginAbstract
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoginWebAbstract(KXOrderWizard* wizard);

    // Null where the web engine is missing.
    KXWebView* webView() const { return myWebView; }
    virtual void loadLoginPage() const;
    virtual QUrl loginUrl() const = 0;
    virtual void handleUrlChanged(const QUrl& url) const = 0;

    bool atNext() override;
    bool atShow() override;
    // Only the redirect moves the wizard on.
    bool checkIntegrity() override;

protected:
    // The address is the partner's redirect: same scheme, host, port and
    // path (in that case) as the configured one; query and fragment aside.
    bool isRedirect(const QUrl& url) const;
    // After a partner login: the account loaded and, when that worked, on.
    bool finishLogin(KXNetworkingError error) const;

private:
    KXWebView* myWebView = nullptr;
};
