#pragma once

#include "KXCustomerFieldType.h"
#include "KXOrderWizardScreen.h"

class QGridLayout;

// Base of the screens whose inputs are customer-record fields: places a
// field's label, editor and required mark in a grid and reads an editor
// back.
class KXOrderWizardScreenCustomer : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenCustomer(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                KXOrderProcessor::OrderWizardScreenId screenId);

    bool atShow() override;

protected:
    // The text of the field's editor on the page; empty without one.
    QString fieldText(const KXCustomerFieldType& kind) const;
    // Label (unless the editor carries its own text), editor and, with
    // requiredMark, the required mark; false when the field has no editor
    // or is switched off.
    bool createInputLine(QWidget* parent, QGridLayout* grid, const KXCustomerFieldType& kind, int row, int column,
                         bool requiredMark);
};
