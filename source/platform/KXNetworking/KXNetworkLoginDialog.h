#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the user name and password a server or a proxy wants: one
// dialog, the password hidden as it is typed. Nothing of it is kept here.
class KXNetworkLoginDialog : public QDialog
{
    Q_OBJECT

public:
    // text says who asks and for what (the server or the proxy, its realm).
    KXNetworkLoginDialog(const QString& title, const QString& text, QWidget* parent = nullptr);
    QString user() const;
    QString password() const;

private:
    void updateButton();

    QLineEdit* myUser;
    QLineEdit* myPassword;
    QPushButton* myLogin;
};
