#pragma once

#include "KXOrderWizardScreenCustomer.h"

class QAbstractButton;

// The double opt-in: a newly registered customer enters the code the
// server mailed, or asks for it to be mailed again.
class KXOrderWizardScreenDOI : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenDOI(KXOrderWizard* wizard);

    bool appropriate() override;
    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;

private:
    QAbstractButton* myResendCheckBox;
};
