#include "KXPreferencesBox.h"

KXPreferencesBox::KXPreferencesBox(QWidget* parent, const QString& title, KXPreferencesType type)
    : QGroupBox(title, parent), KXPreferencesItem(type)
{
}

// Entry 0 asks every time, 1 is yes, 2 is no: the decision values themselves.
KXDecision KXPreferencesBox::comboBoxIndex2Decision(int index)
{
    return KXDecision(index == 1 || index == 2 ? index : 0);
}

int KXPreferencesBox::decision2ComboBoxIndex(const KXDecision& decision)
{
    const int value = decision.value();
    return value == 1 || value == 2 ? value : 0;
}
