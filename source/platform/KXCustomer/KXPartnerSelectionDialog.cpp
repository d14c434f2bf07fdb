/*
 * Shows the partners in a list and gives back the id of the chosen one. bundledPartners reads and
 * sorts the entries, the constructor turns them into items that show the name and carry the id as
 * user data, and chosenId reads that data from the current item. The OK button is enabled only
 * while there is a current item.
 */
#include "KXPartnerSelectionDialog.h"

#include "KXDirectoryConfig.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

KXPartnerSelectionDialog::KXPartnerSelectionDialog(const QList<Partner>& partners, const QString& current,
                                                   QWidget* parent)
    : QDialog(parent), myList(new QListWidget(this))
{
    setObjectName(QStringLiteral("selectKeyAccount"));
    setWindowTitle(tr("Partner auswählen"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(tr("Bitte wählen Sie den Anbieter, bei dem Sie bestellen möchten."), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    myList->setObjectName(QStringLiteral("partnerList"));
    for (const Partner& partner : partners) {
        auto* item = new QListWidgetItem(partner.name, myList);
        item->setData(Qt::UserRole, partner.id);
        if (partner.id == current)
            myList->setCurrentItem(item);
    }
    layout->addWidget(myList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Set directly because the connection below is made after the preselection and would miss it.
    ok->setEnabled(myList->currentItem() != nullptr);
    connect(myList, &QListWidget::currentItemChanged, ok,
            [ok](QListWidgetItem* item) { ok->setEnabled(item != nullptr); });
    // The click has already made its item the current one, so chosenId returns the item that was
    // double-clicked.
    connect(myList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString KXPartnerSelectionDialog::chosenId() const
{
    // Reads the current item whether or not the dialog was accepted: after a cancel it can still
    // give an id, so callers check the result of exec first.
    const QListWidgetItem* item = myList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QList<KXPartnerSelectionDialog::Partner> KXPartnerSelectionDialog::bundledPartners()
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("keyaccounts.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    QList<Partner> partners;
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        const QString name = entry.value().toObject().value(QStringLiteral("name")).toString();
        partners.append({entry.key(), name.isEmpty() ? entry.key() : name});
    }
    // The JSON object iterates in key order, which would list the partners by id. The locale-aware
    // comparison puts names with umlauts where the user's language expects them.
    std::sort(partners.begin(), partners.end(),
              [](const Partner& a, const Partner& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return partners;
}
