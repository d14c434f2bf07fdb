#pragma once

#include "KXDialog.h"

class QLineEdit;

// Asks for the login e-mail address to which the account server mails a
// new password. OK ("Neues Passwort") is enabled only for an address the
// e-mail field accepts; a failed request keeps the dialog open.
class KXSendNewPasswordDialog : public KXDialog
{
    Q_OBJECT

public:
    KXSendNewPasswordDialog(const QString& email, QWidget* parent = nullptr);
    QString email() const;

signals:
    void setOkEnabled(bool enabled);

public slots:
    void enableOkButton();
    void accept() override;

private:
    void initOkButton();
    void fillMainArea(const QString& email);

    QLineEdit* myEmailEdit = nullptr;
};
