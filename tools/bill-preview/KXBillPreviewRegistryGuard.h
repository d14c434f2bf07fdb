#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class KXOrderGroup;

// Keeps the project registry's order entries of the cart's projects as
// they were: the preview's confirmation records made-up order ids, which
// must not stay in the user's data folder.
class KXBillPreviewRegistryGuard
{
public:
    explicit KXBillPreviewRegistryGuard(const KXOrderGroup& cart);
    ~KXBillPreviewRegistryGuard();
    KXBillPreviewRegistryGuard(const KXBillPreviewRegistryGuard&) = delete;
    KXBillPreviewRegistryGuard& operator=(const KXBillPreviewRegistryGuard&) = delete;

private:
    struct Entry
    {
        QString key;
        bool existed = false;
        QVariant value;
    };
    QList<Entry> myEntries;
};
