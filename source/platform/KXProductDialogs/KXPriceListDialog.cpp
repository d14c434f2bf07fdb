/*
 * Lists the articles on sale in a tree under their shipping groups and offers the same articles in
 * a price calculator. Both are filled from priceListArticles(), and the article id stored with
 * each entry ties a tree row, a calculator entry and myArticle together. updateTree() refills both
 * and ends in markProduct(), which selects myArticle and recalculates. A double click on an
 * article is only reported by a signal; what follows is up to the receiver.
 */
#include "KXPriceListDialog.h"

#include "KXArticleCatalogue.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Products the user can start on their own: books, calendars, cards, wall
// decor, prints (no add-ons, shipping costs or fees, and no slipcase, which
// is made from its book).
const KXArticleClass PRICE_LIST_CLASSES(0x3ffff & ~0x4000);
// Only article rows carry this value; for a group row it reads as 0.
const int PRICE_LIST_ARTICLE_ID_ROLE = Qt::UserRole;

// Keeps the catalogue's order, which the tree and the calculator both show. An article needs a
// listed class, must be orderable and must have a price; for a point of sale it must also be
// orderable there.
QList<KXArticle> priceListArticles(const KXOrderSource& orderSource)
{
    QList<KXArticle> articles;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articlesInCatalogueOrder()) {
        if (!article.hasArticleClass(PRICE_LIST_CLASSES) || !article.isOrderable() || !article.price().hasPrice())
            continue;
        if (orderSource.isPointOfSale() && !article.isOrderableViaPOS())
            continue;
        articles << article;
    }
    return articles;
}

} // namespace

KXPriceListDialog::KXPriceListDialog(Widget startWidget, const KXOrderSource& orderSource, const KXArticle& article,
                                     bool uvp, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), myArticle(article), myOrderSource(orderSource), myUvp(uvp)
{
    setWindowTitle(tr("Preisliste"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    myLogo = new QLabel(this);
    myLogo->setObjectName(QStringLiteral("KeyAccountLogo"));
    myLogo->hide();
    myHint = new QLabel(this);
    myHint->setObjectName(QStringLiteral("KeyAccountHint"));
    myHint->setWordWrap(true);
    myHint->hide();
    header->addWidget(myLogo);
    header->addWidget(myHint, 1);
    layout->addLayout(header);
    myUnconfiguredNote = new QLabel(
        tr("Unverbindliche Preisempfehlung. Die Preise Ihres Händlers können davon abweichen."), this);
    myUnconfiguredNote->setObjectName(QStringLiteral("UnconfiguredGenericNote"));
    myUnconfiguredNote->setWordWrap(true);
    myUnconfiguredNote->hide();
    layout->addWidget(myUnconfiguredNote);

    myPages = new QTabWidget(this);
    myTree = new QTreeWidget(myPages);
    myTree->setObjectName(QStringLiteral("PriceListTree"));
    myTree->setColumnCount(2);
    myTree->setHeaderLabels({tr("Produkt"), priceHeader()});
    myTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    myTree->header()->setStretchLastSection(false);
    connect(myTree, &QTreeWidget::itemDoubleClicked, this, &KXPriceListDialog::itemDoubleClicked);
    myPages->addTab(myTree, tr("Preisliste"));

    auto* calculator = new QWidget(myPages);
    auto* form = new QFormLayout(calculator);
    myCalculatorProduct = new QComboBox(calculator);
    myCalculatorProduct->setObjectName(QStringLiteral("CalculatorProduct"));
    myCalculatorAmount = new QSpinBox(calculator);
    myCalculatorAmount->setObjectName(QStringLiteral("CalculatorAmount"));
    myCalculatorAmount->setRange(1, 999);
    myCalculatorAmount->setSuffix(tr(" Stk."));
    myCalculatorResult = new QLabel(calculator);
    myCalculatorResult->setObjectName(QStringLiteral("CalculatorResult"));
    form->addRow(tr("Produkt"), myCalculatorProduct);
    form->addRow(tr("Anzahl"), myCalculatorAmount);
    form->addRow(priceHeader(), myCalculatorResult);
    // The result label is created before these connections because calculate() writes to it.
    connect(myCalculatorProduct, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXPriceListDialog::calculate);
    connect(myCalculatorAmount, QOverload<int>::of(&QSpinBox::valueChanged), this, &KXPriceListDialog::calculate);
    // The order of the tabs matters: showWidget() and currentWidget() take index 0 for the price
    // list and 1 for the calculator.
    myPages->addTab(calculator, tr("Preisrechner"));
    layout->addWidget(myPages, 1);

    // Runs only after both tabs are built, since it fills the tree and the calculator's product
    // box.
    updateTree();
    showWidget(startWidget);
}

QString KXPriceListDialog::priceHeader() const
{
    return myUvp ? tr("UVP") : tr("Preis");
}

void KXPriceListDialog::updateTree()
{
    myTree->clear();
    QMap<int, QTreeWidgetItem*> groups;
    const KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    for (const KXArticle& article : priceListArticles(myOrderSource)) {
        const int groupId = article.shippingGroupId().value();
        // The reference points into the map: a new group id inserts a null pointer, and the
        // assignment below stores the new row there. Groups therefore appear in the order of their
        // first article.
        QTreeWidgetItem*& group = groups[groupId];
        if (!group) {
            group = new QTreeWidgetItem(myTree, {catalogue->shippingGroupName(groupId)});
            // Without the selectable flag the user cannot select a group heading as if it were a
            // product.
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto* entry = new QTreeWidgetItem(group, {article.editorName(), article.price().fullText(true)});
        entry->setData(0, PRICE_LIST_ARTICLE_ID_ROLE, article.articleId());
        entry->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    myTree->expandAll();
    myTree->resizeColumnToContents(1);
    // The calculator has to be filled before markProduct() looks up the article in it.
    fillCalculatorChoice();
    markProduct();
}

void KXPriceListDialog::fillCalculatorChoice()
{
    // Clearing and filling the box change its current index, and each change would run calculate()
    // on a half-built list. markProduct() calculates once at the end of updateTree() instead.
    const QSignalBlocker blocker(myCalculatorProduct);
    myCalculatorProduct->clear();
    for (const KXArticle& article : priceListArticles(myOrderSource))
        myCalculatorProduct->addItem(article.editorName(), article.articleId());
}

// An article missing from the list leaves the tree without a selection and the calculator on its
// previous product.
void KXPriceListDialog::setProduct(const KXArticle& article)
{
    myArticle = article;
    markProduct();
}

void KXPriceListDialog::markProduct()
{
    myTree->clearSelection();
    for (QTreeWidgetItemIterator it(myTree); *it; ++it) {
        // The walk also visits the group rows, whose id reads as 0; the validity test keeps an
        // invalid article from being matched to one of them.
        if ((*it)->data(0, PRICE_LIST_ARTICLE_ID_ROLE).toInt() == myArticle.articleId() && myArticle.isValid()) {
            myTree->setCurrentItem(*it);
            (*it)->setSelected(true);
            myTree->scrollToItem(*it);
            break;
        }
    }
    const int index = myCalculatorProduct->findData(myArticle.articleId());
    if (index >= 0)
        myCalculatorProduct->setCurrentIndex(index);
    // Called even if the index was just set, because an unchanged index sends no signal and the
    // box was filled with its signals blocked.
    calculate();
}

void KXPriceListDialog::showWidget(Widget widget)
{
    myPages->setCurrentIndex(widget == PriceCalculator ? 1 : 0);
}

KXPriceListDialog::Widget KXPriceListDialog::currentWidget() const
{
    return myPages->currentIndex() == 1 ? PriceCalculator : PriceList;
}

void KXPriceListDialog::showAsUnconfiguredGeneric(bool unconfigured)
{
    myUnconfiguredNote->setVisible(unconfigured);
}

// A shop name alone shows nothing. With a logo or a hint the name stands in bold above the hint,
// and the text label is hidden when neither name nor hint is given.
void KXPriceListDialog::setKeyAccount(const QPixmap& logo, const QString& hint, const QString& nameOfShop)
{
    myLogo->setPixmap(logo);
    myLogo->setVisible(!logo.isNull());
    // The shop's name only heads what its key account shows.
    QStringList lines;
    if (!hint.isEmpty() || !logo.isNull()) {
        // The name is escaped because it is placed inside markup, where a character such as "&"
        // would otherwise not be plain text.
        if (!nameOfShop.isEmpty())
            lines << QStringLiteral("<b>%1</b>").arg(nameOfShop.toHtmlEscaped());
        if (!hint.isEmpty())
            lines << hint;
    }
    myHint->setText(lines.join(QStringLiteral("<br>")));
    myHint->setVisible(!lines.isEmpty());
}

// The price is multiplied by the amount before it is formatted, so the label shows the total. An
// invalid article clears the label instead of leaving the previous result.
void KXPriceListDialog::calculate()
{
    const KXArticle article = KXArticle::createFromArticleId(myCalculatorProduct->currentData().toInt());
    myCalculatorResult->setText(article.isValid() ? (article.price() * myCalculatorAmount->value()).fullText(true)
                                                  : QString());
}

// Returns the label's formatted text, not a number; it is empty when no valid product is chosen.
QString KXPriceListDialog::calculatedPrice() const
{
    return myCalculatorResult->text();
}

void KXPriceListDialog::itemDoubleClicked(QTreeWidgetItem* item)
{
    // A group row has no id and a null item is taken as 0, so both go through the same lookup, and
    // only a valid article is reported.
    const KXArticle article = KXArticle::createFromArticleId(item ? item->data(0, PRICE_LIST_ARTICLE_ID_ROLE).toInt() : 0);
    if (article.isValid())
        emit articleDoubleClicked(article.articleClass(), article);
}
