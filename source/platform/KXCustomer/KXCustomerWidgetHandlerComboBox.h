#pragma once

#include "KXCustomerComboBoxItems.h"
#include "KXCustomerWidgetHandler.h"

// The editor of a field chosen from a list. The country field lists the
// countries of KXCountryList from the start; others get their entries
// through setContent.
class KXCustomerWidgetHandlerComboBox : public KXCustomerWidgetHandler
{
public:
    using KXCustomerWidgetHandler::KXCustomerWidgetHandler;

    QWidget* createEditWidget(KXWizard* wizard) override;
    // Replaces the entries of the box on the page, keeping the chosen value
    // when it is still offered.
    void setContent(const KXCustomerComboBoxItems& items);
};
