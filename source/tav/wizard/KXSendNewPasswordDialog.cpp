/*
 * Asks for an e-mail address and sends the request for a new password from accept. The field's
 * text drives the OK button through enableOkButton and the setOkEnabled signal, while accept
 * closes the dialog only after the network controller has run successfully.
 */
#include "KXSendNewPasswordDialog.h"

#include "KXCustomerFieldType.h"
#include "KXLineEdit.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXRequestCommon.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

KXSendNewPasswordDialog::KXSendNewPasswordDialog(const QString& email, QWidget* parent)
    : KXDialog(KXDialogConfig::createDefaultConfig(true), parent, QStringLiteral("DiaBrand"))
{
    setObjectName(QStringLiteral("KXSendNewPasswordDialog"));
    setWindowTitle(tr("Passwort vergessen?"));
    initOkButton();
    fillMainArea(email);
    // Comes last: the button must already be connected and the field must exist. The prefilled
    // text was set before textChanged was connected, so without this call the button would not
    // match it.
    enableOkButton();
}

void KXSendNewPasswordDialog::initOkButton()
{
    renameOkButton(tr("Neues Passwort", "BUTTON"));
    // Without a button box or an OK button the connection is left out, and setOkEnabled then has
    // no effect here.
    if (QPushButton* ok = buttonBox() ? buttonBox()->button(QDialogButtonBox::Ok) : nullptr)
        connect(this, &KXSendNewPasswordDialog::setOkEnabled, ok, &QPushButton::setEnabled);
}

void KXSendNewPasswordDialog::fillMainArea(const QString& email)
{
    const KXCustomerFieldType emailKind(1);
    auto* grid = new QGridLayout(mainArea());
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(new QLabel(tr("Geben Sie bitte hier Ihre E-Mail-Adresse an und klicken Sie auf \"Neues "
                                  "Passwort\".\nSie erhalten schon nach kurzer Zeit eine E-Mail.\n"),
                               mainArea()),
                    0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("%1:", "LABEL").arg(emailKind.description()), mainArea()), 1, 0);
    auto* edit = new KXLineEdit(mainArea());
    edit->setObjectName(QStringLiteral("emailLineEdit"));
    edit->setText(email);
    edit->setEchoMode(emailKind.echoMode());
    // A length of 0 or less leaves QLineEdit's own limit in place, since a maximum of 0 would
    // block typing. A prefilled address longer than the limit is cut to it here.
    if (emailKind.inputLength() > 0)
        edit->setMaxLength(emailKind.inputLength());
    edit->setValidator(emailKind.validator(edit));
    edit->setMaximumWidth(16777215);
    connect(edit, &QLineEdit::textChanged, this, &KXSendNewPasswordDialog::enableOkButton);
    myEmailEdit = edit;
    grid->addWidget(edit, 1, 1);
}

QString KXSendNewPasswordDialog::email() const
{
    return myEmailEdit ? myEmailEdit->text() : QString();
}

void KXSendNewPasswordDialog::enableOkButton()
{
    emit setOkEnabled(myEmailEdit && myEmailEdit->hasAcceptableInput());
}

void KXSendNewPasswordDialog::accept()
{
    const QString address = email();
    if (address.isEmpty()) {
        // Returning without QDialog::accept keeps the dialog open, so the user can enter an
        // address after the message.
        KXRequestCommon::instance()->passwordRequestEmailMissing();
        return;
    }
    KXNetworkingController controller(KXNetworkingFactory::createRequestNewPasswordActionList(address));
    if (!controller.run())
        return;
    KXRequestCommon::instance()->passwordRequestSuccessful(address);
    QDialog::accept();
}
