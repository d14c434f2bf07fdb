#pragma once

#include <QObject>
#include <QStringList>

// Carries the photos selected in the left dock's browser into the book
// assistant's selection. The assistant's floating button triggers it.
class KXItemTransportWidget : public QObject
{
    Q_OBJECT

public:
    // The transport into the assistant's photo selection (one per program).
    static KXItemTransportWidget* smartFotoSelection(QObject* source, QObject* target, QObject* owner);
    QStringList items() const { return myItems; }

public slots:
    // The photos that a transport would carry now.
    void setItems(const QStringList& paths);
    void pleaseDoTransport();

signals:
    void canDoTransport(bool possible);
    void transported(const QStringList& paths);

private:
    KXItemTransportWidget() = default;
    QStringList myItems;
};
