/*
 * Builds a dialog with three radio buttons and translates between them and a mirror rule. The
 * buttons themselves hold the state: setMirrorRule() checks one, mirrorRule() reads it back, and
 * no copy of the rule is kept. A caller constructs the dialog with the current rule, calls run()
 * and then asks for mirrorRule().
 */
#include "KXMirrorRuleSelectionDialog.h"

#include "KXRequest.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

KXMirrorRuleSelectionDialog::KXMirrorRuleSelectionDialog(QWidget* parent, const KXMirrorRule& currentRule)
    : QDialog(parent),
      myNone(new QRadioButton(tr("Nicht spiegeln"), this)),
      myVertical(new QRadioButton(tr("Oben und unten tauschen"), this)),
      myHorizontal(new QRadioButton(tr("Links und rechts tauschen"), this))
{
    setObjectName(QStringLiteral("KXMirrorRuleSelectionDialog"));
    setWindowTitle(tr("Spiegelung des Layouts"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wie darf das Layout gespiegelt werden?"), this));
    layout->addWidget(myNone);
    layout->addWidget(myVertical);
    layout->addWidget(myHorizontal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMirrorRule(currentRule);
}

// None is the fallback, so the answer is a valid rule even if no button were checked.
KXMirrorRule KXMirrorRuleSelectionDialog::mirrorRule() const
{
    if (myVertical->isChecked())
        return KXMirrorRule(KXMirrorRule::Vertical);
    if (myHorizontal->isChecked())
        return KXMirrorRule(KXMirrorRule::Horizontal);
    return KXMirrorRule(KXMirrorRule::None);
}

// The buttons share a parent and so exclude each other: checking one unchecks the one before,
// whichever line comes first.
void KXMirrorRuleSelectionDialog::setMirrorRule(const KXMirrorRule& rule)
{
    myVertical->setChecked(rule.value() == KXMirrorRule::Vertical);
    myHorizontal->setChecked(rule.value() == KXMirrorRule::Horizontal);
    // A value that is neither vertical nor horizontal selects this button, so one of the three is
    // checked after each call.
    myNone->setChecked(rule.value() != KXMirrorRule::Vertical && rule.value() != KXMirrorRule::Horizontal);
}

// Cancelling does not bring back the earlier rule, so use mirrorRule() only when this returns
// true.
bool KXMirrorRuleSelectionDialog::run()
{
    return KXRequest::execDialog(this);
}
