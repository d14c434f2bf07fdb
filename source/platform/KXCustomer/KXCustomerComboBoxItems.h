#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

// The entries of a customer field's combo box: shown text and stored value.
class KXCustomerComboBoxItems : public QList<QPair<QString, QString>>
{
public:
    // Each text is its own value.
    static KXCustomerComboBoxItems fromStringList(const QStringList& texts)
    {
        KXCustomerComboBoxItems items;
        for (const QString& text : texts)
            items.append(qMakePair(text, text));
        return items;
    }
};
