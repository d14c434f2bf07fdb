#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the e-mail address to which a new password is sent.
class KXSendNewPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    KXSendNewPasswordDialog(const QString& eMail, QWidget* parent = nullptr);
    QString eMail() const;
    int execDialog();

private:
    QLineEdit* myEMail;
};
