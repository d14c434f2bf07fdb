#include "KXCloudLoginDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KXCloudLoginDialog::KXCloudLoginDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cloudLoginDialog"));
    setWindowTitle(tr("Bei BRIX picVaults anmelden"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Melden Sie sich mit Ihrem BRIX picVaults-Konto an, um Projekte online zu speichern "
                                "und zu öffnen."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    myEmail = new QLineEdit(this);
    myEmail->setObjectName(QStringLiteral("cloudLoginEmail"));
    form->addRow(tr("E-Mail-Adresse:"), myEmail);
    myPassword = new QLineEdit(this);
    myPassword->setObjectName(QStringLiteral("cloudLoginPassword"));
    myPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Passwort:"), myPassword);
    layout->addLayout(form);
    mySave = new QCheckBox(tr("Anmeldung speichern"), this);
    mySave->setObjectName(QStringLiteral("cloudLoginSave"));
    mySave->setChecked(true);
    layout->addWidget(mySave);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* login = buttons->button(QDialogButtonBox::Ok);
    login->setText(tr("Anmelden", "BUTTON"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen", "BUTTON"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto check = [this, login]() {
        login->setEnabled(!myEmail->text().trimmed().isEmpty() && !myPassword->text().isEmpty());
    };
    connect(myEmail, &QLineEdit::textChanged, this, check);
    connect(myPassword, &QLineEdit::textChanged, this, check);
    check();
}

QString KXCloudLoginDialog::email() const
{
    return myEmail->text().trimmed();
}

QString KXCloudLoginDialog::password() const
{
    return myPassword->text();
}

bool KXCloudLoginDialog::saveLogin() const
{
    return mySave->isChecked();
}
