/*
 * Fills a small HTML table with the product list from buildProductOverview and, below it, the
 * label and amount of the order value. Counts and total are read from KXOrderGroup on each call.
 */
#include "KXOrderRendererShortOrderSummary.h"

#include "KXArticle.h"
#include "KXArticleList.h"
#include "KXBillRendererTextResource.h"
#include "KXOrderGroup.h"

namespace {
const qint64 WALL_DECOR_CLASSES = 0x30;

QString shortSummaryTemplate()
{
    // White space between the table tags, which does not show in the rendered page.
    const QString gap = QStringLiteral(" ") + QString(10, QLatin1Char('\t')) + QStringLiteral("   ");
    return QStringLiteral("<table width=\"100%\" border=\"0\">") + gap
           + QStringLiteral("<tr><td colspan=\"2\" >%1</td></tr>") + gap
           + QStringLiteral("<tr><td>%2</td><td align=\"right\">%3</td></tr>") + gap + QStringLiteral("</table>");
}

} // namespace

QString KXOrderRendererShortOrderSummary::render(const KXAPMStatus& status) const
{
    static const QString page = shortSummaryTemplate();
    const KXMoney total = KXOrderGroup::instance()->totalFinalPrice(status, false);
    // One arg call with all three texts replaces the markers in a single pass, so a "%2" inside a
    // product name stays as it is. The static template is not changed and serves the next call.
    return page.arg(buildProductOverview(),
                    KXBillRendererTextResource(KXBillRendererTextResource::ORDER_VALUE).text(-1),
                    total.fullText(true, true, false));
}

QString KXOrderRendererShortOrderSummary::buildProductOverview() const
{
    const QMap<KXArticle, int> counts = KXOrderGroup::instance()->articleCountMap();
    const KXArticleList articles =
        KXArticleList(counts.keys()).sortBy(KXArticleList::SORT_PRODUCTS_FIRST, Qt::AscendingOrder);
    QString table = QStringLiteral("<table>");
    int rows = 0;
    for (const KXArticle& article : articles) {
        // Checked before a row is added: five articles fill the table with no further line, while
        // a sixth brings the continuation line and ends the loop.
        if (rows == MAX_ROWS) {
            table += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(tr("... und weitere Produkte."));
            break;
        }
        table += QStringLiteral("<tr><td>%1x</td><td>%2</td></tr>")
                     .arg(QString::number(counts.value(article, 0)), describeArticle(article));
        ++rows;
    }
    return table + QStringLiteral("</table>");
}

QString KXOrderRendererShortOrderSummary::describeArticle(const KXArticle& article) const
{
    // Wall decor (class 0x30) comes in sizes: its name alone would not tell
    // two of them apart.
    const QString text = article.hasArticleClass(KXArticleClass(WALL_DECOR_CLASSES)) ? article.describeClassification()
                                                                                      : article.editorName();
    // The name is text: a "&" or "<" in it must not turn into markup of the
    // side bar's page.
    return text.toHtmlEscaped();
}
