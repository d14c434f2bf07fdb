#pragma once

#include "KXSingleton.h"
#include "KXWizardAbstract.h"

#include <QObject>

// Entry to "Mein Konto": by the shop's strategy the program's own looped
// account wizard or the shop's single-sign-on page in a browser dialog.
// The menu action is usable only for accounts whose data may be changed.
class KXMyAccountDialogController : public QObject, public KXSingleton<KXMyAccountDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXMyAccountDialogController>;

public:
    bool canModifyAccountData() const;
    bool isMyAccountEnabled() const;
    bool canModifyEmailAddress() const;
    // Options 0x40a901 start on the login, 0x80a901 on the e-mail screen.
    void showMyAccountDialog(KXWizardAbstract::KXWizardAbstractOptions options) const;

public slots:
    void updateMyAccountAction();

private:
    KXMyAccountDialogController();
    void showBRIXMyAccountDialog(KXWizardAbstract::KXWizardAbstractOptions options) const;
    void showSSOMyAccountDialog() const;
};
