#include "KXSendNewPasswordDialog.h"

#include "KXRequest.h"

#include <QDialogButtonBox>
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

QString KXSendNewPasswordDialog::eMail() const
{
    return myEMail->text();
}

int KXSendNewPasswordDialog::execDialog()
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = windowTitle();
    prompt.objectName = objectName();
    prompt.text = eMail();
    prompt.dialog = this;
    const KXPromptAnswer answer = KXRequest::ask(prompt, [this] {
        return exec() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    return answer.accepted ? QDialog::Accepted : QDialog::Rejected;
}
