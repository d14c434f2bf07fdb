#include "KXBillRendererAPM.h"

#include "KXAPMBill.h"

const QString KXBillRendererAPM::LINEBREAK = QStringLiteral("<br>");
int KXBillRendererAPM::ourRenderCount = 0;

KXBillRendererAPM::KXBillRendererAPM(const KXAPMBill* bill) : myBill(bill) {}

QString KXBillRendererAPM::renderLongFotoOrderDescription(const KXArticleClass& articleClass) const
{
    ++ourRenderCount;
    QString rows;
    for (const auto& entry : myBill->statistic().filter(articleClass, true).entries()) {
        rows += QStringLiteral("<tr><td style=\"text-align: left;\">%1</td><td style=\"text-align: center;\">%2</td>"
                               "<td style=\"text-align: right; padding-left: 20px;\">%3</td></tr>")
                    .arg(entry.first.name().toHtmlEscaped())
                    .arg(entry.second)
                    .arg((entry.first.price() * entry.second).fullText(true));
    }
    return rows;
}

QStringList KXBillRendererAPM::renderLongFotoOrderDiscountDescriptions(const KXArticleClass&) const
{
    ++ourRenderCount;
    return QStringList();
}
