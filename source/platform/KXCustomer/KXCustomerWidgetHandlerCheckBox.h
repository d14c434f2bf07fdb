#pragma once

#include "KXCustomerWidgetHandler.h"

// The editor of a yes/no field: a check box that carries the field's text.
class KXCustomerWidgetHandlerCheckBox : public KXCustomerWidgetHandler
{
public:
    using KXCustomerWidgetHandler::KXCustomerWidgetHandler;

    QWidget* createEditWidget(KXWizard* wizard) override;
    bool carriesOwnText() const override { return true; }

    // Of the box on the page; unchecked and disabled when there is none.
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    bool isEnabled() const;
    void setEnabled(bool enabled);
};
