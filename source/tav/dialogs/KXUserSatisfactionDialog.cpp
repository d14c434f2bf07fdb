#include "KXUserSatisfactionDialog.h"

#include "KXRequest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include "KXOkCancelButtonBox.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

KXUserSatisfactionDialog::KXUserSatisfactionDialog(QWidget* parent, int direction)
    : QDialog(parent), myDirection(direction), myHappiness(new QButtonGroup(this)),
      myComment(new QPlainTextEdit(this)), myContact(new QCheckBox(tr("Bitte kontaktieren Sie mich."), this))
{
    setObjectName(QStringLiteral("KXUserSatisfactionDialog"));
    setWindowTitle(tr("Wie zufrieden sind Sie?"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wie zufrieden sind Sie mit unserem Programm?"), this));
    auto* faces = new QHBoxLayout();
    const QStringList labels = {tr("Unzufrieden"), tr("Neutral"), tr("Zufrieden")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new QPushButton(labels.at(i), this);
        button->setCheckable(true);
        myHappiness->addButton(button, i + 1);
        faces->addWidget(button);
    }
    layout->addLayout(faces);
    layout->addWidget(new QLabel(tr("Ihr Kommentar:"), this));
    layout->addWidget(myComment);
    layout->addWidget(myContact);
    auto* buttons = new KXOkCancelButtonBox(this);
    layout->addWidget(buttons);
}

int KXUserSatisfactionDialog::happyNess() const
{
    const int id = myHappiness->checkedId();
    return id < 0 ? 0 : id;
}

void KXUserSatisfactionDialog::setHappyNess(int happiness)
{
    if (QAbstractButton* button = myHappiness->button(happiness))
        button->setChecked(true);
}

QString KXUserSatisfactionDialog::userComment() const
{
    return myComment->toPlainText();
}

void KXUserSatisfactionDialog::setUserComment(const QString& comment)
{
    myComment->setPlainText(comment);
}

bool KXUserSatisfactionDialog::requestAnswerFromSupport() const
{
    return myContact->isChecked();
}

void KXUserSatisfactionDialog::setRequestAnswerFromSupport(bool request)
{
    myContact->setChecked(request);
}

int KXUserSatisfactionDialog::execDialog()
{
    setResult(KXRequest::execDialog(this) ? QDialog::Accepted : QDialog::Rejected);
    return result();
}
