/*
 * Fills the box with the customer's shipping addresses and keeps the selection across refills.
 * refresh remembers the current id, rebuilds the items with signals blocked, then selects that id
 * again or falls back to the first item; the constructor calls it once for the first filling.
 */
#include "KXShippingAddressSelectionComboBox.h"

#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXSquish.h"

#include <QSignalBlocker>

namespace {
// Trimming removes the stray space when one value of a pair is missing, and pairs left empty are
// dropped before joining. An address without any of these values shows its id.
QString describe(const KXCustomer* customer, const QString& id)
{
    const auto value = [&](int kind) { return customer->get(KXCustomerFieldType(kind), id).trimmed(); };
    QStringList parts{QStringLiteral("%1 %2").arg(value(32), value(34)).trimmed(),
                      QStringLiteral("%1 %2").arg(value(37), value(38)).trimmed(),
                      QStringLiteral("%1 %2").arg(value(44), value(45)).trimmed()};
    parts.removeAll(QString());
    return parts.isEmpty() ? id : parts.join(QStringLiteral(", "));
}
}

KXShippingAddressSelectionComboBox::KXShippingAddressSelectionComboBox(QWidget* parent, KXWizard*)
    : QComboBox(parent)
{
    setProperty("cssstyle", QStringLiteral("order_comboBox"));
    KXSquish::setObjectName(this, QStringLiteral("shippingAddressComboBox"));
    refresh();
}

void KXShippingAddressSelectionComboBox::refresh()
{
    const QString current = currentData().toString();
    const KXCustomer* customer = KXCustomer::instance();
    {
        // Only the selection that stays tells the listeners something.
        const QSignalBlocker blocker(this);
        clear();
        addItem(tr("Neue Lieferadresse eingeben"), KXCustomerAddress::newShippingAddressId());
        for (const QString& id : customer->shippingAddressIds())
            if (id != KXCustomerAddress::newShippingAddressId())
                addItem(describe(customer, id), id);
    }
    const int index = findData(current);
    setCurrentIndex(index < 0 ? 0 : index);
    // The first addItem already made index 0 current while signals were blocked, so
    // setCurrentIndex(0) changes nothing and stays silent. Listeners learn here that the earlier
    // address is gone.
    if (index < 0 && !current.isEmpty())
        emit currentIndexChanged(0);
}
