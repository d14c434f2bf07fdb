/*
 * Turns a bit mask of actions into a column of check boxes, keyed by their bit. configure has to
 * come before beginAction and endAction, which silently ignore an action without a box.
 */
#include "KXInfoCheckBoxStack.h"

#include <QCheckBox>
#include <QVBoxLayout>

KXInfoCheckBoxStack::KXInfoCheckBoxStack(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(this);
}

QString KXInfoCheckBoxStack::actionText(uint action)
{
    switch (action) {
    case 2:
        return tr("CD-Abbild erstellen");
    case 16:
        return tr("CD brennen");
    case 32:
        return tr("Session schließen");
    case 64:
        return tr("CD überprüfen");
    case 128:
        return tr("Finalisieren");
    default:
        return tr("Schritt %1").arg(action);
    }
}

void KXInfoCheckBoxStack::configure(uint actions)
{
    // Deleting a box also takes it out of the layout; the map must be cleared because its pointers
    // now dangle.
    qDeleteAll(myBoxes);
    myBoxes.clear();
    // Ends when the shift pushes the bit out and leaves 0. A mask of 50 gives boxes for 2, 16 and
    // 32.
    for (uint bit = 1; bit != 0; bit <<= 1) {
        if (!(actions & bit))
            continue;
        auto* box = new QCheckBox(actionText(bit), this);
        box->setTristate(true);
        // Shows progress only: clicks must not change it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(box);
        myBoxes.insert(bit, box);
    }
}

void KXInfoCheckBoxStack::beginAction(uint action)
{
    if (QCheckBox* box = myBoxes.value(action))
        box->setCheckState(Qt::PartiallyChecked);
}

void KXInfoCheckBoxStack::endAction(uint action)
{
    if (QCheckBox* box = myBoxes.value(action))
        box->setCheckState(Qt::Checked);
}
