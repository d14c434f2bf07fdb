/*
 * Shows a question with one button per choice and returns the chosen value. The constructor and
 * addChoice() fill a KXPrompt alongside the widgets, so that KXRequest::ask() in execChoice() gets
 * a description of the question together with a way to run the real dialog. Choices must therefore
 * be added before execChoice().
 */
#include "KXExclusiveChoiceDialog.h"

#include "KXRequest.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KXExclusiveChoiceDialog::KXExclusiveChoiceDialog(const QString& title, const QString& text, const QString& extraText,
                                                 int options, const QString& rememberText, const QPixmap& image,
                                                 QWidget* parent)
    : QDialog(parent)
{
    myPrompt.kind = KXPrompt::ExclusiveChoice;
    myPrompt.title = title;
    myPrompt.text = text;
    myPrompt.extraText = extraText;
    myPrompt.rememberText = rememberText;
    myPrompt.options = options;

    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    if (!image.isNull()) {
        auto* imageLabel = new QLabel(this);
        imageLabel->setPixmap(image);
        layout->addWidget(imageLabel);
    }
    auto* textLabel = new QLabel(text, this);
    textLabel->setWordWrap(true);
    layout->addWidget(textLabel);
    if (!extraText.isEmpty()) {
        auto* extraLabel = new QLabel(extraText, this);
        extraLabel->setWordWrap(true);
        layout->addWidget(extraLabel);
    }
    // Placed empty now, so that choices added later still land between the text and the check box.
    myChoicesLayout = new QVBoxLayout();
    layout->addLayout(myChoicesLayout);
    // The options are bits: 5, that is 1 + 4, gives both the check box and the cancel button,
    // while 2 adds nothing here.
    if (options & 1) {
        myRemember = new QCheckBox(rememberText, this);
        layout->addWidget(myRemember);
    }
    if (options & 4) {
        // A question the user may put off: besides the window's close
        // button, a button says so.
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* cancel = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("AbortButton"));
        // Keeps Enter from cancelling by way of the dialog's automatic default button.
        cancel->setAutoDefault(false);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
}

void KXExclusiveChoiceDialog::addChoice(const QString& label, const QString& description, int value,
                                        const QString& objectName)
{
    myPrompt.choices.append({label, description, value, objectName});
    auto* button = new QCommandLinkButton(label, description, this);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    connect(button, &QCommandLinkButton::clicked, this, [this, value] {
        // Values must be positive: 0 would read as cancelled in the result, even though the dialog
        // was accepted.
        myChosenValue = value;
        accept();
    });
    myChoicesLayout->addWidget(button);
}

KXExclusiveChoiceDialogResult KXExclusiveChoiceDialog::execChoice()
{
    KXPrompt prompt = myPrompt;
    // Read now because the name can be set after construction.
    prompt.objectName = objectName();
    prompt.dialog = this;
    const KXPromptAnswer answer = KXRequest::ask(prompt, [this] {
        // Clears the choice of an earlier run. The remember box counts only together with a
        // choice, and is null without option bit 1.
        myChosenValue = 0;
        const int code = exec();
        return code == QDialog::Accepted ? KXPromptAnswer::chose(myChosenValue, myRemember && myRemember->isChecked())
                                         : KXPromptAnswer::cancelled();
    });
    return KXExclusiveChoiceDialogResult(answer.value, answer.remember);
}
