#pragma once

#include "KXOrderWizardScreenLoginAbstract.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;

// The order wizard's own login page: an existing customer logs in with
// e-mail and password, a new one asks to register (or is sent where the
// shop says), a forgotten password is requested. Used by the online order
// wizard, the express wizard (no registration, the order configured after
// the login) and the my-account wizard.
class KXOrderWizardScreenLogin : public KXOrderWizardScreenLoginAbstract
{
    Q_OBJECT

public:
    KXOrderWizardScreenLogin(KXOrderWizard* wizard, bool myAccountWizard, bool turboWizard);

    bool isMyAccountWizard() const { return myMyAccountWizard; }
    bool isTurboWizard() const { return myTurboWizard; }
    bool wantToRegister() const;
    bool wantToSaveLoginData() const;

    bool atNext() override;
    bool atShow() override;
    bool appropriate() override;
    bool checkIntegrity() override;

signals:
    void loginDataAcceptable(bool acceptable);

public slots:
    void loginClicked();
    void registerClicked();
    void clearLoginData();
    void handleNewPasswordRequest() const;

protected:
    // Return in the password field logs in and goes no further: the login
    // moves the wizard on, and a Return reaching the dialog then would
    // press whichever button of the next page has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createMainArea(QWidget* parent, KXOrderWizard* wizard);
    QWidget* createNewCustomerWidget(QWidget* parent);
    // Whether a shop's target is an address the browser can open.
    static bool hasAddress(const QString& target);
    QWidget* createForgottenPasswordWidget(QWidget* parent);
    void openBrowserForNewUser() const;
    void openBrowserForNewPassword() const;
    void sendNewPasswordRequest() const;
    void loadLoginData();
    void saveLoginData();
    bool performLogin();
    bool performRegistration();
    void autoConfigureOrder();

    QLineEdit* myEmailEdit = nullptr;
    QLineEdit* myPasswordEdit = nullptr;
    bool myRegisterClicked = false;
    QAbstractButton* mySaveCheckBox = nullptr;
    bool myMyAccountWizard;
    bool myTurboWizard;
    // Told when the desktop keychain could not take the password.
    QLabel* myKeychainHint = nullptr;
};
