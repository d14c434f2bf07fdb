#pragma once

#include "KXAPMStatus.h"
#include "KXMainWindowHandle.h"
#include "KXOrderProcessor.h"
#include "KXWizard.h"
#include "KXXTCIAbortReason.h"

class QCloseEvent;
class QResizeEvent;
class QShowEvent;

// The dialog in which every order is placed, and the base of the
// my-account wizard. It keeps the order's price-model status, the branch
// the order takes and the flags its screens share, and decides what
// closing means: before an order it may close; once an order went out it
// ends the server session as ordered and shows the confirmation instead.
class KXOrderWizard : public KXWizard
{
    Q_OBJECT

public:
    // An order dialog stands over the main window: closing it there ends the
    // shop's session of the order (checkOrder). The my-account dialog, which
    // stands over every window, has no parent.
    KXOrderWizard(const KXAPMStatus& status, bool netBranch, bool dfmBranch, bool cdposBranch,
                  KXWizardAbstractOptions options, QWidget* parent = KXMainWindowHandle::mainWindow());

    bool inNetBranch() const { return myNetBranch; }
    bool inCDPOSBranch() const { return myCdposBranch; }
    bool inDFMBranch() const { return myDfmBranch; }
    KXAPMStatus apmStatus() const { return myApmStatus; }
    void setAPMStatus(const KXAPMStatus& status) { myApmStatus = status; }
    KXOrderProcessor* orderProcessor() const { return myOrderProcessor; }
    QString isoFileName() const { return myIsoFileName; }
    bool termsAccepted() const { return myTermsAccepted; }
    bool privacyPoliciesAccepted() const { return myPrivacyPoliciesAccepted; }
    bool wantsToRegister() const { return myWantsToRegister; }
    void setWantsToRegister(bool wants) { myWantsToRegister = wants; }
    bool registrationSucceed() const { return myRegistrationSucceed; }
    void setRegistrationSucceed(bool succeeded) { myRegistrationSucceed = succeeded; }
    bool needDOIInput() const { return myNeedDOIInput; }
    void setNeedDOIInput(bool need) { myNeedDOIInput = need; }

    // The double opt-in applies: an online order of a new or unconfirmed
    // customer for a shop that asks for it.
    bool doiRequired() const;
    bool isOrderDeclarationTransmitted() const;
    void updateStatusBar();
    // The area the wizard must stay inside: the given one, else its screen's
    // available geometry (invalid when it has no screen).
    QRect availableGeometry() const;
    void setAvailableGeometry(const QRect& area) { myAvailableGeometry = area; }
    // Grows to at least wanted, as far as the available area allows, and
    // stays whole inside it.
    void growTo(const QSize& wanted);
    // The one size the wizard keeps through all its steps: what its
    // largest step needs (the order check with its side bar), as far as the
    // available area allows; it has it from its first show on.
    virtual QSize stepSize() const;
    QSize sizeHint() const override;
    // Steps back until the screen with that id, the first page, or a page
    // where Back is off.
    void backToScreen(KXOrderProcessor::OrderWizardScreenId id);
    // The screen id of the page Next leads to; 0 for none.
    int screenIdOfNext() const;
    void resetData() override;
    // The short overview of the order under the screens.
    QWidget* createSummaryBar(QWidget* parent) override;
    // True when the wizard may close without further ado.
    virtual bool checkOrder();

signals:
    void updateStatus();
    void billingAddressChanged();
    void burnSpeedChanged(int speed);
    void burnerNameChanged(const QString& name);
    void enableTermsAndConditionsCheckBox(bool enable);
    void showTermsHint(bool show);
    void showPrivacyPolicyHint(bool show);
    void configureForPicVaultsUpload();

public slots:
    void reject() override;
    void accept() override;
    void cancelPressed() override;
    void showPrivacyStatement(const QString& link);
    void termsAcceptedStateChanged(bool accepted);
    void privacyPoliciesAcceptedStateChanged(bool accepted);
    virtual void setIsoFileName(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    KXXTCIAbortReason fetchAbortReason();

    void keepOnScreen();
    QMargins decorations() const;
    bool myShownBefore = false;

    QRect myAvailableGeometry;
    bool myNetBranch;
    bool myWantsToRegister = false;
    bool myRegistrationSucceed = false;
    bool myNeedDOIInput = false;
    bool myCdposBranch;
    QString myIsoFileName;
    KXAPMStatus myApmStatus;
    bool myDfmBranch;
    bool myCancelPressed = false;
    bool myTermsAccepted = false;
    bool myPrivacyPoliciesAccepted = false;
    KXOrderProcessor* myOrderProcessor = nullptr;
};
