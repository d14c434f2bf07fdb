#pragma once

#include <QComboBox>

class KXWizard;

// The customer's stored shipping addresses to choose from, each item
// carrying its address id as user data; the first item enters a new
// address (the id of a new shipping address).
class KXShippingAddressSelectionComboBox : public QComboBox
{
    Q_OBJECT

public:
    KXShippingAddressSelectionComboBox(QWidget* parent, KXWizard* wizard);

public slots:
    // Lists the record's shipping addresses again; the current id stays
    // selected when it is still listed.
    void refresh();
};
