#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

class QLabel;
class QStackedWidget;

// A target of the my-account wizard: deletes the payment data stored with
// an earlier order (customer field 60 reads "1" while there are some).
class KXOrderWizardScreenMyAccountDeletePaymentData : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountDeletePaymentData(KXOrderWizard* wizard);

    bool atNext() override;
    bool atShow() override;
    bool checkIntegrity() override;

public slots:
    void updateNextButtonStateDeferred();
    void updateNextButtonActiveState();

private:
    QWidget* createTextPage(const QStringList& texts);
    QWidget* createFailurePage();

    QStackedWidget* myPageStack = nullptr;
    QWidget* myNoDataPage = nullptr;
    QWidget* myStoredDataPage = nullptr;
    QWidget* mySuccessPage = nullptr;
    QWidget* myFailurePage = nullptr;
    QLabel* myFailureMessageLabel = nullptr;
};
