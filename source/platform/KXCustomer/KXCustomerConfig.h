#pragma once

#include "KXAddressLayoutType.h"
#include "KXAddressType.h"
#include "KXSingleton.h"

#include <QSet>
#include <QStringList>

// What the partner's configuration says about customer fields: which are
// switched off and which layout a new address starts with. Out of the box
// no field is switched off and every address starts with the default layout.
class KXCustomerConfig : public KXSingleton<KXCustomerConfig>
{
    friend class KXSingleton<KXCustomerConfig>;

public:
    bool isSuppressedField(const QString& name) const { return mySuppressed.contains(name.toLower()); }
    void setSuppressedFields(const QStringList& names);
    KXAddressLayoutType defaultLayoutType(const KXAddressType& type) const;
    void setDefaultLayoutType(const KXAddressType& type, const KXAddressLayoutType& layout);

private:
    KXCustomerConfig() = default;
    QSet<QString> mySuppressed;
    QHash<qint64, int> myDefaultLayouts;
};
