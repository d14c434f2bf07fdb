#pragma once

#include "KXSingleton.h"

#include <QStringList>

// Article variants that the download portal can add; created at start-up.
class KXDlpArticleVariantRegistry : public KXSingleton<KXDlpArticleVariantRegistry>
{
    friend class KXSingleton<KXDlpArticleVariantRegistry>;

public:
    QStringList variants() const { return myVariants; }

private:
    KXDlpArticleVariantRegistry() = default;
    QStringList myVariants;
};
