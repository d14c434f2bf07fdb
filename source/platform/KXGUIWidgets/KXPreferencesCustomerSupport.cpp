/*
 * Offers a button for changing the provider but changes nothing itself: a click goes out as two
 * signals and the receivers do the work.
 */
#include "KXPreferencesCustomerSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KXPreferencesCustomerSupport::KXPreferencesCustomerSupport(QWidget* parent)
    : KXPreferencesBox(parent, tr("Service")), myChangeButton(new QPushButton(tr("Anbieter wechseln"), this))
{
    setObjectName(QStringLiteral("KXPreferencesCustomerSupport"));
    myChangeButton->setObjectName(QStringLiteral("keyAccountChangeButton"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Der Anbieter kann nur auf der Startseite bei leerem Warenkorb gewechselt werden."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(myChangeButton);
    layout->addStretch(1);
    // A new key account brings other prices: an open price list is stale.
    connect(myChangeButton, &QPushButton::clicked, this, &KXPreferencesCustomerSupport::closePriceList);
    // Qt calls slots in the order they were connected, so closePriceList goes out before
    // changeKeyAccount.
    connect(myChangeButton, &QPushButton::clicked, this, &KXPreferencesCustomerSupport::changeKeyAccount);
}

// A new button is enabled, so the program has to call this with false wherever a change is not
// allowed.
void KXPreferencesCustomerSupport::setKeyAccountChangeEnabled(bool enabled)
{
    myChangeButton->setEnabled(enabled);
}
