#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the login e-mail address, typed twice.
// A refused change keeps the old login in the record.
class KXOrderWizardScreenMyAccountChangeEmail : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeEmail(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;
    // Also offered after a bounced mail (0x800000), unlike the other tasks.
    bool appropriateForMyAccountWizard() override;

signals:
    void setLoginHint(const QString& hint) const;

private:
    void updateLoginHint() const;
};
