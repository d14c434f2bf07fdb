#pragma once

#include <QDialog>

class QListWidget;

// Lets the user of a generic installation pick the partner (photo shop)
// the program works for, from the partners the bundled data knows.
class KXPartnerSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    struct Partner
    {
        QString id;
        QString name;
    };

    explicit KXPartnerSelectionDialog(const QList<Partner>& partners, const QString& current,
                                      QWidget* parent = nullptr);
    // The chosen partner's key-account id; empty when none is chosen.
    QString chosenId() const;

    // Every partner of "keyaccounts.json", sorted by name; an entry without
    // "name" shows its id.
    static QList<Partner> bundledPartners();

private:
    QListWidget* myList;
};
