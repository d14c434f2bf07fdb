#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// Asks for the e-mail address and password of the cloud photo store, and
// whether to keep the login for the next start.
class KXCloudLoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KXCloudLoginDialog(QWidget* parent);

    QString email() const;
    QString password() const;
    bool saveLogin() const;

private:
    QLineEdit* myEmail = nullptr;
    QLineEdit* myPassword = nullptr;
    QCheckBox* mySave = nullptr;
};
