#pragma once

#include "KXAPMStatus.h"
#include "KXCDBurnHelper.h"
#include "KXErrorHistory.h"
#include "KXNetworkingError.h"
#include "KXNetworkingResult.h"
#include "KXOrderWizardScreen.h"

class KXOptimizeJob;
class KXPreparationFailureDialog;
class KXProcessOrderThread;
class KXProcessOrderWidgetBurn;
class KXProcessOrderWidgetFormBasedPayment;
class KXProcessOrderWidgetPrepare;
class KXProcessOrderWidgetShowProgress;
class QLabel;
class QStackedWidget;

// The screen on which the order is carried out: it starts the order worker
// when shown, shows what the worker does (slideshow, payment form, disc
// page, progress line), answers its questions and, once the worker's
// thread has ended, moves the wizard on, back to the payment or cancels it.
class KXOrderWizardScreenProcessOrder : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenProcessOrder(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                    KXOrderProcessor::OrderWizardScreenId screenId);
    ~KXOrderWizardScreenProcessOrder() override;

    // Starts the worker once; false when it runs already.
    bool autoRun() override;
    bool appropriate() override { return true; }
    // Next stays off while the order runs: the run itself moves on.
    bool checkIntegrity() override { return !myRunning; }
    bool isOrderDeclarationTransmitted() const;
    // For wizards whose order is decided elsewhere (tests of the closing).
    void setOrderDeclarationTransmitted(bool transmitted) { myDeclarationTransmitted = transmitted; }
    KXProcessOrderThread* thread() const { return myThread; }
    bool isRunning() const { return myRunning; }
    QStackedWidget* stack() const { return myStack; }
    KXProcessOrderWidgetShowProgress* progressWidget() const { return myProgressWidget; }
    // Told when an online order run ends unfinished ("Nein" to a retry
    // question, or cancelled): what was not sent stays in the cart.
    static QString keptInCartText();

public slots:
    bool atShow() override;
    void raiseFormBasedPayment(QString urlStart, QString urlSuccess, QString urlFailure, bool isLatePayment,
                               bool showPaymentHint);
    void raiseDiashow();
    void raiseBurnCD();
    void showNetworkingError(KXNetworkingError theError, bool* theRetry);
    void showDuplicateOrderError(KXNetworkingResult theResult, bool* theRetry) const;
    void cancel() override;
    bool accept() override;
    void displayMessage(QString message);
    void displayFailure(QString message);
    void formBasedPaymentFailure();
    void setBurnHelper(KXCDBurnHelper theHelper);
    void enableCancel(bool theEnableFlag);
    void requestBlankCD(int theFileSizeInMB);
    void onFinish();
    void prepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory);

signals:
    void blankCDReady();
    void startOrder();
    void enableTermsAndConditionsCheckBox(bool enabled) const;
    void raiseWizardScreen(QString theWizardScreenClassName) const;

private:
    void createThread(const KXAPMStatus& status);
    QStackedWidget* createStack();
    QWidget* createDiashowWidget();
    QWidget* createFormBasedPaymentWidget();
    QWidget* createBurnWidget();
    QWidget* createShowProgressWidget();
    void cleanTempFolder();
    bool paymentShown() const;
    void tellKeptInCart();

    KXProcessOrderThread* myThread = nullptr;
    KXProcessOrderWidgetBurn* myBurnWidget = nullptr;
    KXProcessOrderWidgetFormBasedPayment* myPaymentWidget = nullptr;
    // Holds the payment page's place in the stack until a payment comes.
    QWidget* myPaymentPlaceholder = nullptr;
    KXProcessOrderWidgetShowProgress* myProgressWidget = nullptr;
    KXProcessOrderWidgetPrepare* myPrepareWidget = nullptr;
    QWidget* mySlideshowPage = nullptr;
    QStackedWidget* myStack = nullptr;
    KXPreparationFailureDialog* myFailureDialog = nullptr;
    bool myRunning = false;
    bool myAborted = false;
    // Set once onFinish has handled the end of the current run.
    bool myFinishHandled = false;
    bool myDeclarationTransmitted = false;
};
