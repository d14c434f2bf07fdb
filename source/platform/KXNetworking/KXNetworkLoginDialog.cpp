/*
 * Builds a modal form of two input lines and two buttons and hands out what was typed. Each change
 * to either line runs the check that enables the login button, so it can be pressed only once
 * something is entered. The texts are read straight from the input lines, so they are available
 * only while the dialog exists.
 */
#include "KXNetworkLoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KXNetworkLoginDialog::KXNetworkLoginDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), myUser(new QLineEdit(this)), myPassword(new QLineEdit(this))
{
    setObjectName(QStringLiteral("DlgAuthentication"));
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(text, this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* fields = new QFormLayout();
    myUser->setObjectName(QStringLiteral("loginUser"));
    myPassword->setObjectName(QStringLiteral("loginPassword"));
    myPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(tr("Benutzername:"), myUser);
    fields->addRow(tr("Passwort:"), myPassword);
    layout->addLayout(fields);
    auto* buttons = new QDialogButtonBox(this);
    // Needed before the first updateButton(), which uses this pointer without a check.
    myLogin = buttons->addButton(tr("Anmelden"), QDialogButtonBox::AcceptRole);
    myLogin->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(myUser, &QLineEdit::textChanged, this, &KXNetworkLoginDialog::updateButton);
    connect(myPassword, &QLineEdit::textChanged, this, &KXNetworkLoginDialog::updateButton);
    layout->addWidget(buttons);
    // No textChanged has come yet for the empty lines, so the button would otherwise start
    // enabled.
    updateButton();
    setMinimumWidth(420);
}

QString KXNetworkLoginDialog::user() const
{
    return myUser->text();
}

QString KXNetworkLoginDialog::password() const
{
    return myPassword->text();
}

// Either line is enough: the user "guest" with an empty password enables the button.
void KXNetworkLoginDialog::updateButton()
{
    // An empty login would be no answer at all.
    myLogin->setEnabled(!myUser->text().isEmpty() || !myPassword->text().isEmpty());
}
