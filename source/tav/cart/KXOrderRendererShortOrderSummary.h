#pragma once

#include "KXAPMStatus.h"

#include <QObject>
#include <QString>

class KXArticle;

// The short overview of the order wizard's side bar as HTML: up to five
// ordered articles with their counts, a continuation line when there are
// more, and the order value.
class KXOrderRendererShortOrderSummary : public QObject
{
    Q_OBJECT

public:
    QString render(const KXAPMStatus& status) const;
    QString buildProductOverview() const;
    QString describeArticle(const KXArticle& article) const;

    static constexpr int MAX_ROWS = 5;
};
