#pragma once

#include <QDialog>

class KXUploadOrderToPicVaultsRegistrationWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Logs the user in to the cloud photo store, or registers a new account:
// the login page asks for e-mail address and password (the shop's customer
// account is the store's too) and whether to keep the login; "Registrieren"
// turns to the store's registration page. The dialog is accepted once the
// user is logged in; a refused login keeps it open with what was typed
// (the store client tells the reason).
class KXCloudLoginDialog : public QDialog
{
    Q_OBJECT

public:
    // reason: why a login is asked for now (shown above the fields); empty
    // when the user asked to log in.
    explicit KXCloudLoginDialog(QWidget* parent, const QString& reason = QString());

    QString email() const;
    QString password() const;
    bool saveLogin() const;
    bool isRegistrationShown() const;

public slots:
    void showRegistration();
    void showLogin();

private:
    QWidget* createLoginPage(const QString& reason);
    QWidget* createRegistrationPage();
    void logIn();
    void updateLoginButton();

    QStackedWidget* myPages = nullptr;
    QLineEdit* myEmail = nullptr;
    QLineEdit* myPassword = nullptr;
    QCheckBox* mySave = nullptr;
    QPushButton* myLogin = nullptr;
    KXUploadOrderToPicVaultsRegistrationWidget* myRegistration = nullptr;
};
