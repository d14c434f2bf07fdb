/*
 * Builds a dialog from its configuration, top to bottom: an optional headline, the main area that
 * takes the spare height, and a row with an optional hint beside the buttons. A click is turned
 * into its standard button and passed to the virtual buttonClicked(), which ends the dialog for Ok
 * and Cancel.
 */
#include "KXDialog.h"

#include "KXDialogHeadline.h"
#include "KXRequest.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

KXDialog::KXDialog(const KXDialogConfig& config, QWidget* parent, const QString& name)
    : QDialog(parent), myConfig(config)
{
    setObjectName(name.isEmpty() ? QStringLiteral("KXDialog") : name);
    setWindowTitle(config.headline());
    auto* column = new QVBoxLayout(this);
    // A headline text wins over headline items, and the Plain kind shows neither; the text still
    // becomes the window title.
    if (!config.headline().isEmpty() && config.kind() != KXDialogConfig::Plain) {
        myHeadline = new QLabel(config.headline(), this);
        myHeadline->setProperty("cssstyle", QStringLiteral("DialogHeadline"));
        column->addWidget(myHeadline);
    } else if (!config.headlineConfig().items.isEmpty() && config.kind() != KXDialogConfig::Plain) {
        // The window title is still empty in this branch; the bar takes over a title that is set
        // later.
        myHeadlineBar = new KXDialogHeadline(config.headlineConfig(), this);
        column->addWidget(myHeadlineBar);
    }
    myMainArea = new QWidget(this);
    myMainArea->setObjectName(QStringLiteral("mainArea"));
    column->addWidget(myMainArea, 1);
    myButtons = new QDialogButtonBox(config.buttons(), this);
    // button() gives null when the configured default is not among the buttons shown.
    if (QPushButton* preferred = myButtons->button(config.defaultButton()))
        preferred->setDefault(true);
    // The virtual method is called at click time, so a subclass's override applies although the
    // connection is made in the base constructor.
    connect(myButtons, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button) { buttonClicked(myButtons->standardButton(button)); });
    auto* buttonRow = new QHBoxLayout();
    myButtonRowText = new QLabel(this);
    myButtonRowText->setObjectName(QStringLiteral("buttonRowText"));
    myButtonRowText->setTextFormat(Qt::RichText);
    myButtonRowText->setWordWrap(true);
    myButtonRowText->hide();
    connect(myButtonRowText, &QLabel::linkActivated, this, &KXDialog::linkActivated);
    buttonRow->addWidget(myButtonRowText, 1);
    buttonRow->addWidget(myButtons);
    column->addLayout(buttonRow);
}

void KXDialog::setButtonRowText(const QString& text)
{
    myButtonRowText->setText(text);
    myButtonRowText->setVisible(!text.isEmpty());
}

void KXDialog::renameButton(QDialogButtonBox::StandardButton button, const QString& text)
{
    if (QPushButton* found = myButtons->button(button))
        found->setText(text);
}

void KXDialog::buttonClicked(int theButton)
{
    // Other buttons, such as Close or Apply, do nothing here and leave the dialog open.
    if (theButton == QDialogButtonBox::Ok)
        accept();
    else if (theButton == QDialogButtonBox::Cancel)
        reject();
}

bool KXDialog::execDialog()
{
    return KXRequest::execDialog(this);
}
