#pragma once

#include "KXClientStrategyException.h"
#include "KXOrderProcessor.h"
#include "KXWizardScreen.h"

class KXOrderWizard;

// Base of every screen of the order and my-account wizards: the screen's
// id towards the order processor (which keys the status texts by it), the
// wait text on Next while the screen works, and typed access to its wizard.
class KXOrderWizardScreen : public KXWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreen(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                        KXOrderProcessor::OrderWizardScreenId screenId);

    // Null (after a log line) when the screen was put into another wizard.
    KXOrderWizard* orderWizard() const;
    KXOrderProcessor::OrderWizardScreenId screenId() const { return myScreenId; }
    KXClientStrategyException clientStrategyException() const;
    // A scroll area under parent as the screen's page; the inner widget is
    // returned for the screen to fill.
    QWidget* createWidgetOnScrollArea(QWidget* parent);
    void updateStatusWidget(KXWizardStatusWidget::Status status);

    void setStatus(KXWizardStatusWidget::Status status) override;
    bool atShow() override;
    void afterShow() override;
    bool atNextWrapper() override;
    bool appropriate() override;

signals:
    void statusChanged() const;

private:
    KXOrderProcessor::OrderWizardScreenId myScreenId;
};
