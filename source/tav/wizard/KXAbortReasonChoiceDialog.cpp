/*
 * Asks why an upload or order was given up and whether to send a report. A click on a radio button
 * passes through the button group, choiceChanged and enableOkButton to the OK button. Once the
 * dialog has closed, abortReason combines its result, the checked id and the text.
 */
#include "KXAbortReasonChoiceDialog.h"

#include "ui_KXAbortReasonChoiceDialog.h"

#include <QButtonGroup>
#include <QPushButton>

KXAbortReasonChoiceDialog::KXAbortReasonChoiceDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , myButtonGroup(new QButtonGroup(this))
    , myUi(new Ui_KXAbortReasonChoiceDialog)
{
    myUi->setupUi(this);
    QPushButton* ok = myUi->myButtonBox->button(QDialogButtonBox::Ok);
    ok->setText(tr("Fehlerbericht senden", "PUSHBUTTON"));
    // Stays disabled until a reason is clicked, as checkedId gives -1 without a choice.
    ok->setEnabled(false);
    connect(this, &KXAbortReasonChoiceDialog::enableOkButton, ok, &QPushButton::setEnabled);
    myUi->myButtonBox->button(QDialogButtonBox::Cancel)->setText(tr("Nicht senden", "PUSHBUTTON"));
    // These ids become the reason type unchanged; 1 is not used here because abortReason reports
    // it for a dialog that was not accepted.
    myButtonGroup->addButton(myUi->radioButtonPayment, 32);
    myButtonGroup->addButton(myUi->radioButtonFrozenUpload, 4);
    myButtonGroup->addButton(myUi->radioButtonLongUploadTime, 2);
    myButtonGroup->addButton(myUi->radioButtonOtherTechnicalProblems, 8);
    myButtonGroup->addButton(myUi->radioButtonPersonally, 16);
    connect(myButtonGroup, &QButtonGroup::idClicked, this, &KXAbortReasonChoiceDialog::choiceChanged);
    connect(myUi->myButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(myUi->myButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(600, 480);
}

KXAbortReasonChoiceDialog::~KXAbortReasonChoiceDialog()
{
    delete myUi;
}

KXXTCIAbortReason KXAbortReasonChoiceDialog::abortReason() const
{
    KXXTCIAbortReason reason(0, QString());
    if (result() == QDialog::Accepted) {
        reason.setType(myButtonGroup->checkedId());
        reason.setUserText(userText());
    } else {
        reason.setType(1);
        reason.setUserText(QStringLiteral("Dialog closed / don't send"));
    }
    return reason;
}

int KXAbortReasonChoiceDialog::abortReasonType() const
{
    return myButtonGroup->checkedId();
}

QString KXAbortReasonChoiceDialog::userText() const
{
    // Text typed before the field was disabled does not count.
    return myUi->myUserTextEdit->isEnabled() ? myUi->myUserTextEdit->toPlainText() : QString();
}

void KXAbortReasonChoiceDialog::choiceChanged(int id)
{
    emit enableOkButton(id != 0);
}
