#pragma once

#include "KXAddressLayoutType.h"
#include "KXCustomerFieldType.h"

#include <QString>

class KXCustomerAbstract;
class KXCustomerFieldReceiver;
class KXWizard;
class QWidget;

// The forms of customer data: an address or the account values.
class KXAddressWidget
{
public:
    // One field of a form under parent: its label (unless the editor shows
    // its own text), a required mark when the layout requires the field, and
    // the tagged editor; null for a field without an editor or switched off.
    // withLabel false leaves out label and mark. Every change of the editor
    // goes to the receiver's checkFieldText with the editor's text, without a
    // receiver to the wizard's checkIntegrity(). The password editor of a
    // customer that rates passwords gets a quality display, handed to the
    // receiver.
    static QWidget* createEditWidget(QWidget* parent, const KXCustomerFieldType& type,
                                     const KXAddressLayoutType& layout, KXWizard* wizard,
                                     KXCustomerAbstract* customer, bool withLabel, KXCustomerFieldReceiver* receiver,
                                     const QString& addressId);
};
