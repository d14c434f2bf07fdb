/*
 * Lists the customer's photo packs as a rich-text table in a single label, rebuilt from the
 * customer record at each show. appropriateForMyAccountWizard decides from the wizard's options,
 * the supported discount models and the purchases whether the screen is offered.
 * buildFotoPackTable walks the packs in the order given and closes each run of the same article
 * with a total.
 */
#include "KXOrderWizardScreenMyAccountShowFotoPacks.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXCustomer.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
const int PHOTO_PACK_DISCOUNT_MODEL = 512;
const int PHOTO_PRINT_CLASSES = 0x38000;
const int PRODUCT_CHECKER_TYPE = 1;
}

const QString KXOrderWizardScreenMyAccountShowFotoPacks::SPACING = QStringLiteral("&nbsp;&nbsp;&nbsp;");

KXOrderWizardScreenMyAccountShowFotoPacks::KXOrderWizardScreenMyAccountShowFotoPacks(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    auto* page = new QWidget(wizard);
    auto* layout = new QVBoxLayout(page);
    myTextLabel = new QLabel(page);
    myTextLabel->setObjectName(QStringLiteral("fotoPackLabel"));
    layout->addWidget(myTextLabel, 0, Qt::AlignCenter);
    setWidget(page);
}

// The order of the tests matters: option 0x800000 rules the screen out first, then a missing
// discount model does. Even a wizard opened for the packs alone therefore needs that model.
bool KXOrderWizardScreenMyAccountShowFotoPacks::appropriateForMyAccountWizard()
{
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard || wizard->hasOption(0x800000))
        return false;
    if (!KXOrderingDetails::instance()->supportedDicountModels().contains(PHOTO_PACK_DISCOUNT_MODEL))
        return false;
    // Opened for the photo packs alone, the screen shows even without any.
    if (wizard->hasOption(0x1000000))
        return true;
    return KXCustomer::instance()->hasBoughtFotopack();
}

bool KXOrderWizardScreenMyAccountShowFotoPacks::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountShowFotoPacks"));
    myTextLabel->setText(buildFotoPackTable());
    return true;
}

QString KXOrderWizardScreenMyAccountShowFotoPacks::buildTableRow(const QString& first, const QString& second,
                                                                  const QString& third)
{
    // The first arg call puts the spacing into every %1. The second fills %2 to %4 in one pass, so
    // a percent sign in an article name is not taken for a placeholder.
    return QStringLiteral("<tr><td align=\"left\">%2%1</td><td align=\"right\">%1%3</td>"
                          "<td align=\"right\">%1%4</td></tr>")
        .arg(SPACING)
        .arg(first, second, third);
}

QString KXOrderWizardScreenMyAccountShowFotoPacks::buildSummaryRow(int count)
{
    return buildTableRow(QString(), tr("Gesamt:"), tr("%1 Fotos<br>").arg(count));
}

QString KXOrderWizardScreenMyAccountShowFotoPacks::buildFotoPackTable() const
{
    const KXFotopacks packs = KXCustomer::instance()->fotopacks();
    if (packs.isEmpty())
        return tr("Sie besitzen kein gültiges Fotopaket.");
    // The head row ends with an opening row tag, as the table always had.
    QString table = QStringLiteral("<html><table><tr><th align=\"left\">%2%1</th><th align=\"right\">%1%3</th>"
                                   "<th align=\"right\">%1%4</th><tr>")
                        .arg(SPACING)
                        .arg(tr("Fotopaket"), tr("Einlösbar bis"), tr("Restguthaben"));
    int sum = 0;
    // 0 means that no row has been written yet, which keeps a total from appearing above the first
    // pack.
    int previousArticleId = 0;
    for (const KXFotopack& pack : packs) {
        const KXArticle article = KXArticle::createFromArticleId(pack.articleId());
        // Skipped before the article ids are compared, so an undefined article neither adds to the
        // sum nor splits a run of packs around it.
        if (!article.isDefined(PRODUCT_CHECKER_TYPE))
            continue;
        // Packs of articles 5, 5 and 7 with 10, 20 and 40 photos left give two rows and a total of
        // 30, then one row and a total of 40. Only neighbours are grouped: 5, 7, 5 would give
        // three totals.
        if (previousArticleId != 0 && previousArticleId != pack.articleId()) {
            table += buildSummaryRow(sum);
            sum = 0;
        }
        sum += pack.residualAmount();
        previousArticleId = pack.articleId();
        QString name = article.name();
        if (article.hasArticleClass(KXArticleClass(PHOTO_PRINT_CLASSES)))
            name += QStringLiteral(" %1").arg(
                KXAPMShippingGroupManager::instance()->shippingGroupName(article.shippingGroupId()));
        table += buildTableRow(name, QLocale::system().toString(pack.validUntil().date(), QLocale::ShortFormat),
                               tr("%1 Fotos").arg(pack.residualAmount()));
    }
    // The loop writes a total only when the article changes, so the last run gets its total here.
    table += buildSummaryRow(sum);
    return table + QStringLiteral("</table></html>");
}
