#pragma once

#include "KXOrderWizardScreenCustomer.h"

// Base of every my-account screen: never on the linear path, reached only
// by a jump from the start screen, which offers the screen when
// appropriateForMyAccountWizard() answers true.
class KXOrderWizardScreenTrampolinTarget : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenTrampolinTarget(KXOrderWizard* wizard);

    bool appropriate() override;
    bool atShow() override;
    // 0x800000 hides every target that keeps this rule, 0x1000000 too.
    virtual bool appropriateForMyAccountWizard();

protected:
    // The page that tells the task was done: the done icon beside the text.
    static QWidget* createDonePage(QWidget* parent, const QString& text);
};
