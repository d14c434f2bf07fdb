/*
 * Builds the combo box of a list field and refills it on request.
 */
#include "KXCustomerWidgetHandlerComboBox.h"

#include "KXCountryList.h"

#include <QComboBox>

namespace {
constexpr int COUNTRY_KIND = 40;
}

QWidget* KXCustomerWidgetHandlerComboBox::createEditWidget(KXWizard* wizard)
{
    auto* combo = new QComboBox(page());
    combo->setProperty("cssstyle", QStringLiteral("order_comboBox"));
    // Comes before setContent, which looks the box up through editor() and returns silently when
    // it finds none.
    adopt(combo, wizard);
    if (type().value() == COUNTRY_KIND)
        setContent(KXCountryList::comboBoxItems());
    return combo;
}

void KXCustomerWidgetHandlerComboBox::setContent(const KXCustomerComboBoxItems& items)
{
    auto* combo = qobject_cast<QComboBox*>(editor());
    if (!combo)
        return;
    const QString chosen = combo->currentData().toString();
    combo->clear();
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
    // findData gives -1 for a value no longer offered, and qMax turns that into the first entry.
    combo->setCurrentIndex(qMax(0, combo->findData(chosen)));
}
