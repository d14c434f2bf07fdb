#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

#include <QHash>

class KXCustomerWidgetHandlerCheckBox;
class QLabel;
class QStackedWidget;

// A target of the my-account wizard: deletes the whole account after an
// explicit confirmation. Deleted is final: Back is refused and Next closes
// the wizard. A refusal with error 20 keeps the failure page; any other
// failure offers the confirmation again at the next show.
class KXOrderWizardScreenMyAccountDelete : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    enum KXUserAccountDeletionState { ASK_FOR_CONFIRMATION = 0, DELETING = 1, DELETED = 2, FAILED = 3 };

    explicit KXOrderWizardScreenMyAccountDelete(KXOrderWizard* wizard);

    bool atNext() override;
    bool atShow() override;
    bool checkIntegrity() override;
    bool appropriateForMyAccountWizard() override;

public slots:
    void updateView();
    void updateNextButtonStateDeferred();
    void updateNextButtonActiveState();

private:
    QWidget* createConfirmationPage();
    QWidget* createFailurePage();
    void registerViewWidget(KXUserAccountDeletionState state, QWidget* page);
    QString screenMessage() const;
    KXCustomerWidgetHandlerCheckBox* checkBoxWidgetHandler() const;
    void setConfirmationCheckBoxValue(bool checked);
    void setConfirmationCheckBoxEnabled(bool enabled);

    KXUserAccountDeletionState myState = ASK_FOR_CONFIRMATION;
    QStackedWidget* myViewStack = nullptr;
    QHash<int, QWidget*> myViews;
    QLabel* myHintLabel = nullptr;
    QLabel* myFailureMessageLabel = nullptr;
};
