/*
 * Edits the base URL kept by KXServerAddress. The text stays in the line edit until writeToConfig
 * runs, while shownAddress gives callers the pending value earlier.
 */
#include "KXPreferencesServerAddress.h"

#include "KXServerAddress.h"

#include <QFormLayout>
#include <QLineEdit>

KXPreferencesServerAddress::KXPreferencesServerAddress(QWidget* parent)
    : KXPreferencesBox(parent, tr("Server")), myAddress(new QLineEdit(this))
{
    setObjectName(QStringLiteral("KXPreferencesServerAddress"));
    myAddress->setObjectName(QStringLiteral("serverAddressEdit"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Server-Adresse:", "LABEL"), myAddress);
}

void KXPreferencesServerAddress::readFromConfig()
{
    myAddress->setText(KXServerAddress::baseUrl().toString());
}

void KXPreferencesServerAddress::writeToConfig()
{
    const QString address = myAddress->text().trimmed();
    // An empty or unchanged field stores nothing, so the current address stays in force.
    if (!address.isEmpty() && address != KXServerAddress::baseUrl().toString())
        KXServerAddress::setBaseUrl(QUrl(address));
}

QUrl KXPreferencesServerAddress::shownAddress() const
{
    const QString address = myAddress->text().trimmed();
    // An empty field stands for the current address, matching what writeToConfig would leave in
    // place.
    return address.isEmpty() ? KXServerAddress::baseUrl() : QUrl(address);
}
