/*
 * Runs the product and variant boxes shared by the property dialogs. Their rows carry the article
 * id and the variant's string as data, and the getters rebuild the answers from these. The
 * constructor leaves both boxes empty; configureDialogContents() fills them and calls virtual
 * methods, so it has to run after the subclass is constructed. From then on a change of product
 * updates the headline, refills the variants and calls articleChanged().
 */
#include "KXProductPropertiesDialogAbstract.h"


#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

KXProductPropertiesDialogAbstract::KXProductPropertiesDialogAbstract(const KXArticle& article,
                                                                     const KXModelAddOnStatistic& statistic,
                                                                     QWidget* parent, const QString& objectName)
    : KXPromptedDialog(parent), myInitialArticle(article), myStatistic(statistic)
{
    setObjectName(objectName);
    setWindowTitle(tr("Produkteigenschaften"));
    auto* column = new QVBoxLayout(this);
    myHeadline = new QLabel(article.editorName(), this);
    myHeadline->setObjectName(QStringLiteral("ProductPropertiesHeadline"));
    myHeadline->setProperty("cssstyle", QStringLiteral("DialogHeadline"));
    column->addWidget(myHeadline);
    myForm = new QFormLayout();
    column->addLayout(myForm);
    myArticleBox = new QComboBox(this);
    myArticleBox->setObjectName(QStringLiteral("ArticleComboBox"));
    myForm->addRow(tr("Produkt:"), myArticleBox);
    myVariantBox = new QComboBox(this);
    myVariantBox->setObjectName(QStringLiteral("VariantComboBox"));
    myForm->addRow(tr("Ausführung:"), myVariantBox);
    column->addStretch(1);
    auto* priceList = new QLabel(QStringLiteral("<a href=\"pricelist\">%1</a>").arg(tr("Preisliste anzeigen")), this);
    priceList->setObjectName(QStringLiteral("PriceListLink"));
    connect(priceList, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link.startsWith(QLatin1String("pricelist")))
            emit showPriceList();
    });
    column->addWidget(priceList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // The variants are refilled before articleChanged(), so an override already finds those of the
    // new product.
    connect(myArticleBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        myHeadline->setText(this->article().editorName());
        fillVariants();
        articleChanged();
    });
    resize(460, 320);
}

void KXProductPropertiesDialogAbstract::configureDialogContents()
{
    // Clearing and filling would otherwise run the change handler for passing states. Its work on
    // the variants and articleChanged() is done once at the end instead.
    const QSignalBlocker blocker(myArticleBox);
    myArticleBox->clear();
    KXArticleList offered = offeredArticles();
    // Keeps the current product selectable even if the offer lacks it, so that findData() below
    // can find its row.
    if (!offered.contains(myInitialArticle) && myInitialArticle.isValid())
        offered.prepend(myInitialArticle);
    for (const KXArticle& candidate : offered)
        myArticleBox->addItem(candidate.editorName(), candidate.articleId());
    myArticleBox->setCurrentIndex(myArticleBox->findData(myInitialArticle.articleId()));
    fillVariants();
    // Must follow fillVariants(), which clears the box and would drop the choice.
    setCurrentVariant(myInitialArticle.selectedVariants());
    articleChanged();
}

KXArticle KXProductPropertiesDialogAbstract::article() const
{
    // No row is current before configureDialogContents(), for example; the initial article stands
    // in.
    if (myArticleBox->currentIndex() < 0)
        return myInitialArticle;
    return KXArticle::createFromArticleId(myArticleBox->currentData().toInt());
}

void KXProductPropertiesDialogAbstract::setArticle(const KXArticle& article)
{
    // A valid article outside the offer gets a row of its own. Call this after
    // configureDialogContents(), which clears the rows and returns to the initial article.
    int row = myArticleBox->findData(article.articleId());
    if (row < 0 && article.isValid()) {
        myArticleBox->addItem(article.editorName(), article.articleId());
        row = myArticleBox->count() - 1;
    }
    myArticleBox->setCurrentIndex(row);
}

KXArticleVariants KXProductPropertiesDialogAbstract::currentVariant() const
{
    if (myVariantBox->currentIndex() < 0)
        return myInitialArticle.selectedVariants();
    return KXArticleVariants(myVariantBox->currentData().toString());
}

void KXProductPropertiesDialogAbstract::setCurrentVariant(const KXArticleVariants& variant)
{
    if (!variant.isValid())
        return;
    // A variant that is not listed is added with its plain string as the label; an invalid one has
    // already left the choice untouched.
    int row = myVariantBox->findData(variant.toString());
    if (row < 0) {
        myVariantBox->addItem(variant.toString(), variant.toString());
        row = myVariantBox->count() - 1;
    }
    myVariantBox->setCurrentIndex(row);
}

KXArticleList KXProductPropertiesDialogAbstract::offeredArticles() const
{
    // Goes by the initial article, so the offer does not shift when the user switches products.
    return KXArticleList::allArticlesInArticleClass(myInitialArticle.articleClass());
}

void KXProductPropertiesDialogAbstract::fillVariants()
{
    myVariantBox->clear();
    // If a subclass offers no variants, the box stays empty and currentVariant() returns the
    // initial article's.
    const KXConfiguredArticleVariantList variants = offersVariants() ? article().possibleVariants() : KXConfiguredArticleVariantList();
    for (const KXArticleVariants& variant : variants) {
        const QStringList keys = variant.keys();
        // The label shows only the value of the first key, while the data keeps the full string
        // that currentVariant() reads back.
        myVariantBox->addItem(keys.isEmpty() ? variant.toString() : variant.value(keys.first()), variant.toString());
    }
    const bool shown = !variants.isEmpty();
    myVariantBox->setVisible(shown);
    // The form made this label itself, so it has to be hidden along with the box.
    if (QWidget* label = myForm->labelForField(myVariantBox))
        label->setVisible(shown);
}
