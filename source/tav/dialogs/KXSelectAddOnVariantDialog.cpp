/*
 * Builds a modal dialog in which one colour variant of an add-on is picked from an icon list. The
 * constructor lays out the prompt and the list and leaves OK disabled; from then on a click in the
 * list or a preset from code ends in checkSelection(), which sets OK by the validity of the
 * variant in that row. The choice is stored nowhere but in the list view's current index, so
 * selectedVariant() reads it from there. Price-list links from the button row and the headline
 * meet in one signal, which the price-list controller answers.
 */
#include "KXSelectAddOnVariantDialog.h"

#include "KXAppearanceConfig.h"
#include "KXConfiguredArticleVariantListModel.h"
#include "KXDialogBase.h"
#include "KXDialogHeadline.h"
#include "KXOrderingDetails.h"
#include "KXPriceListDialogController.h"
#include "KXRequest.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {
// The gift-box add-ons; every other variant add-on is a set of envelopes.
const qint64 GiftBoxClass = 0x400000000LL;
// The link colour of the price-list hint.
const qint64 LinkColorRole = 0x10000000;
}

KXSelectAddOnVariantDialog::KXSelectAddOnVariantDialog(QWidget* parent, const KXArticle& addOn, const KXArticle& product)
    : KXDialog(createConfig(), parent, QStringLiteral("KXSelectAddOnVariantDialog")), myAddOn(addOn), myProduct(product)
{
    // The headline bar shows the window's title.
    setWindowTitle(tr("Farbe wählen"));
    auto* grid = new QGridLayout(mainArea());
    grid->addWidget(createHeadline(), 0, 0);
    // Sets myListView, which is null until then, so it has to run before the list goes into the
    // grid.
    createVariantListView();
    grid->addWidget(myListView, 1, 0);
    initOkButton();
    // QColor::name() gives the form #rrggbb, which the style attribute takes as it is.
    const QString linkStyle = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                                  .arg(KXAppearanceConfig::instance()->color(LinkColorRole).name());
    setButtonRowText(KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), linkStyle,
                                                 QString()));
    connect(this, &KXDialog::linkActivated, this, &KXSelectAddOnVariantDialog::handleLinkActivated);
    // The headline's price-list link opens the price list too.
    if (KXDialogHeadline* headline = headlineBar())
        connect(headline, &KXDialogHeadline::priceListRequested, this, &KXSelectAddOnVariantDialog::showPriceList);
    // The signal is the common exit for both links; a new source of price-list requests only has
    // to emit it or be connected to it.
    connect(this, &KXSelectAddOnVariantDialog::showPriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
    resize(650, 560);
}

// Static because its result is an argument to the base constructor, when no member of this class
// exists yet.
KXDialogConfig KXSelectAddOnVariantDialog::createConfig()
{
    return KXDialogConfig(KXHeadlineConfig::createPricesHeadline(), KXDialogConfig::Information,
                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

QLabel* KXSelectAddOnVariantDialog::createHeadline()
{
    QString text = myAddOn.hasArticleClass(KXArticleClass(GiftBoxClass))
                       ? tr("Wählen Sie die Farbe der Geschenkbox.")
                       : tr("Wählen Sie die Farbe Ihrer Umschläge. Die Standardausführung \"Weiß\" erhalten Sie "
                            "gratis. Die hochwertigen, farbigen Umschläge erhalten Sie zum Preis von nur %1 je "
                            "10er-Set.");
    // replace() does nothing when the marker is missing, as in the gift-box text; arg() would log
    // a warning there.
    text.replace(QLatin1String("%1"), myAddOn.price().fullText(true, false, false));
    auto* label = new QLabel(text, mainArea());
    label->setObjectName(QStringLiteral("SelectVariantHeadlineLabel"));
    label->setWordWrap(true);
    return label;
}

void KXSelectAddOnVariantDialog::createVariantListView()
{
    myListView = new QListView(mainArea());
    myListView->setObjectName(QStringLiteral("VariantListView"));
    myListView->setProperty("cssstyle", QStringLiteral("defaultListView"));
    // Owned by the dialog, freed with it.
    myListView->setModel(new KXConfiguredArticleVariantListModel(myProduct.possibleVariants(myAddOn.priceClass()),
                                                                 myAddOn.price(), this));
    myListView->setFlow(QListView::LeftToRight);
    // Sets QListView's own property, the same as setWrapping(true), so the variants run from left
    // to right and go on in a next row.
    myListView->setProperty("isWrapping", true);
    // Icon mode changes only view properties that have not been set yet, so the flow and wrapping
    // chosen above stay.
    myListView->setViewMode(QListView::IconMode);
    myListView->setResizeMode(QListView::Adjust);
    myListView->setSelectionMode(QAbstractItemView::SingleSelection);
    myListView->setSpacing(15);
    // Room for each variant's colour above its name and price.
    myListView->setIconSize(QSize(72, 72));
    connect(myListView, &QListView::clicked, this, &KXSelectAddOnVariantDialog::checkSelection);
    connect(myListView, &QListView::doubleClicked, this, &QDialog::accept);
}

void KXSelectAddOnVariantDialog::initOkButton()
{
    setOkEnabled(false);
}

void KXSelectAddOnVariantDialog::setOkEnabled(bool enabled)
{
    // button() returns null when the box has no such standard button.
    if (QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok))
        ok->setEnabled(enabled);
}

// Null when the view has no model or one of another class; the callers here test for that.
KXConfiguredArticleVariantListModel* KXSelectAddOnVariantDialog::productVariationListModel() const
{
    return qobject_cast<KXConfiguredArticleVariantListModel*>(myListView->model());
}

void KXSelectAddOnVariantDialog::setSelectedVariant(const KXArticleVariants& variants)
{
    KXConfiguredArticleVariantListModel* model = productVariationListModel();
    // The validity test has to come before keys().first(), which needs at least one key.
    if (!model || !variants.isValid())
        return;
    const QModelIndex index = model->indexForValue(variants.value(variants.keys().first()));
    myListView->setCurrentIndex(index);
    // setCurrentIndex() does not emit clicked, so the OK button has to be brought up to date by
    // hand.
    checkSelection(index);
}

KXConfiguredArticleVariant KXSelectAddOnVariantDialog::selectedVariant() const
{
    KXConfiguredArticleVariantListModel* model = productVariationListModel();
    if (!model)
        return KXConfiguredArticleVariant(KXArticleVariants());
    // With nothing current the row is -1, and the model's answer for that row is returned.
    return model->variantForIndex(myListView->currentIndex().row());
}

// Returns whether the row holds a valid variant and sets OK to match. An index without row, column
// or model is turned away first and leaves OK as it was.
bool KXSelectAddOnVariantDialog::checkSelection(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    KXConfiguredArticleVariantListModel* model = productVariationListModel();
    if (!model) {
        setOkEnabled(false);
        return false;
    }
    const bool valid = model->variantForIndex(index.row()).isValid();
    setOkEnabled(valid);
    return valid;
}

// Tests the prefix only, so "pricelist" followed by more text also counts; other links are
// ignored. The signal is declared const so that this const method can emit it.
void KXSelectAddOnVariantDialog::handleLinkActivated(const QString& link) const
{
    if (link.startsWith(QLatin1String("pricelist")))
        emit showPriceList();
}

// The outer call sets myShowing and goes to execDialog(); when that calls exec() again, the flag
// is found set and Qt's own modal loop starts. Without the flag the two would call each other
// without end.
int KXSelectAddOnVariantDialog::exec()
{
    // The prompts show the real dialog through exec() again.
    if (myShowing)
        return QDialog::exec();
    myShowing = true;
    const bool accepted = execDialog();
    // Cleared so that a later exec() goes through the prompts again.
    myShowing = false;
    return accepted ? QDialog::Accepted : QDialog::Rejected;
}
