#pragma once

#include "KXNetworkingError.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderWizardScreenTrampolin.h"

class KXReloadableResource;
class QFrame;
class QPushButton;
class QUrl;

// Base of the login screens (the program's own form and the partners' web
// logins): what they share after a login, loading the account and the
// check for a bounced e-mail address, and opening a link in a browser
// dialog.
class KXOrderWizardScreenLoginAbstract : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoginAbstract(KXOrderWizard* wizard);

    // Loads the logged-in account into the customer record.
    KXNetworkingError fetchCustomerData() const;
    // After a login: offers to correct a bounced login e-mail, inside the
    // my-account wizard by its e-mail screen, else in a new one.
    void checkForBouncedEMails(bool inMyAccountWizard) const;
    // Opens a logo's page, with the common help parameters, in a browser
    // dialog; an invalid address opens nothing.
    void handleURLRequest(const QUrl& url) const;
    // The row of partner logos below a login; none without logo resources.
    QFrame* createLogoParade(QWidget* parent) const;
    QPushButton* createLogo(QWidget* parent, const KXReloadableResource& resource) const;
    // The configured partner's hint and logo, above the my-account login.
    QWidget* createKeyAccountLogo(QWidget* parent) const;

protected:
    // Each showing of a login starts afresh: an empty customer record, no
    // registration under way, the server's session ended, no way back.
    void startFreshLogin();
    // Its two halves, for a login that loads the stored login between them.
    void startFreshCustomer();
    void endPreviousSession();

signals:
    void showScreen(KXOrderWizardScreenTrampolin::TrampolinTarget target) const;
};
