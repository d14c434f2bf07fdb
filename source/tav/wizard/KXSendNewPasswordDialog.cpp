#include "KXSendNewPasswordDialog.h"

#include "KXRequest.h"

#include "KXOkCancelButtonBox.h"
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

KXSendNewPasswordDialog::KXSendNewPasswordDialog(const QString& eMail, QWidget* parent)
    : QDialog(parent), myEMail(new QLineEdit(eMail, this))
{
    setObjectName(QStringLiteral("KXSendNewPasswordDialog"));
    setWindowTitle(tr("Passwort vergessen"));
    setModal(true);
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Wir senden Ihnen ein neues Passwort zu."), this));
    layout->addRow(tr("E-Mail-Adresse:"), myEMail);
    auto* buttons = new KXOkCancelButtonBox(this);
    layout->addRow(buttons);
}

QString KXSendNewPasswordDialog::eMail() const
{
    return myEMail->text();
}

int KXSendNewPasswordDialog::execDialog()
{
    KXPrompt prompt;
    prompt.text = eMail();
    return KXRequest::execDialog(this, prompt) ? QDialog::Accepted : QDialog::Rejected;
}
