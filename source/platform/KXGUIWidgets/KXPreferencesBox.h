#pragma once

#include "KXDecision.h"
#include "KXPreferencesItem.h"

#include <QGroupBox>

// A titled group of controls editing some settings. Combo boxes that edit a
// KXDecision list their entries as ask every time, yes, no.
class KXPreferencesBox : public QGroupBox, public KXPreferencesItem
{
    Q_OBJECT

public:
    KXPreferencesBox(QWidget* parent, const QString& title, KXPreferencesType type = 0);

    virtual void writeToConfig() override = 0;
    virtual void readFromConfig() override = 0;
    virtual QWidget* stackItemWidget() override { return this; }
    // The box's controls for a page of the welcome wizard; none by default.
    virtual QWidget* extractWidgetForWelcomeWizard() { return nullptr; }

    static KXDecision comboBoxIndex2Decision(int index);
    static int decision2ComboBoxIndex(const KXDecision& decision);
};
