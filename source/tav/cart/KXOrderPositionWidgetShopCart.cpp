/*
 * Builds the editable cart row for one order position: amount box, link-style buttons, bill texts
 * and, for print products, a block for each priced add-on the product offers. The constructor lets
 * the base class lay out the product row and then appends the add-on blocks to the same grid, so
 * that order matters. Amount, edit, delete and save requests leave as URL fragments through
 * signalAction, while copying and add-on changes call the cart controller directly. Add-on buttons
 * and check boxes share one signal mapper that carries the price class text to changeAddOnClass;
 * the video combo box reports to changeAddOn instead. Connections that change amounts or add-ons
 * are queued, so the cart changes only after the control's own signal has been delivered.
 */
#include "KXOrderPositionWidgetShopCart.h"

#include "KXAPMShippingGroupManager.h"
#include "KXAppearanceConfig.h"
#include "KXArticleClassEnum.h"
#include "KXArticleList.h"
#include "KXComboBox.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXMyAccountDialogController.h"
#include "KXOrderDisplayController.h"
#include "KXOrderItem.h"
#include "KXOrderPositionAddOnPixmap.h"
#include "KXOrderRendererWidget.h"
#include "KXOrderStatistic.h"
#include "KXOrderingDetails.h"
#include "KXSquish.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpinBox>
#include <QUrl>

namespace {

// Bits 0 to 14. The slipcase bit 0x4000 lies inside this range, which is why the save and copy
// buttons exclude it separately; the print bits 0x8000 to 0x20000 lie outside.
const KXArticleClass EDITABLE_CLASSES(0x7fff);
const KXArticleClass SLIPCASE_CLASS(0x4000);
// The three bits 0x8000, 0x10000 and 0x20000. The photo pack mask below covers just the first two.
const KXArticleClass PRINT_CLASSES(0x38000);
// Photo prints that photo packs pay for.
const KXArticleClass FOTO_PACK_CLASSES(0x18000);
const int FOTO_PACK_DISCOUNT_MODEL = 512;
// "Mein Konto" with the photo packs alone, starting on the login.
const int FOTO_PACK_WIZARD_OPTIONS = 0x140a901;
// The colour role of the links in the add-on texts.
const qint64 ADD_ON_LINK_COLOR_ROLE = 1;

// Exactly one photo-print class: those positions are handled per article.
bool isSinglePrintClass(const KXArticleClass& articleClass)
{
    // Compares the whole mask, not single bits: 0x8000 matches, but a combination such as 0x18000
    // does not, although it intersects PRINT_CLASSES.
    const qint64 value = articleClass.mask();
    return value == 0x8000 || value == 0x10000 || value == 0x20000;
}

} // namespace

// The base constructor has finished when this body runs, so virtual calls from here on reach the
// overrides of this class. Renderer and mapper are set up in the initialiser list because the rows
// built in the body already use them.
KXOrderPositionWidgetShopCart::KXOrderPositionWidgetShopCart(QWidget* parent, KXOrderItem* item,
                                                             const KXAPMBill* bill,
                                                             const KXAPMBillPosition* position)
    : KXOrderPositionWidget(parent, item), myPosition(position), myRenderer(bill), myMapper(new QSignalMapper(this))
{
    // One slot serves the add-on buttons and check boxes; the mapped string tells it which price
    // class was clicked. Queued delivery lets the click finish before the cart changes, and Qt
    // drops the pending call if this row is destroyed first.
    connect(myMapper, &QSignalMapper::mappedString, this, &KXOrderPositionWidgetShopCart::changeAddOnClass,
            Qt::QueuedConnection);
    // Must come before the add-on rows: createAddOnRow appends to the grid layout it finds on this
    // widget and does nothing without one.
    createProductRow();
    createAddOnRows();
    KXSquish::setObjectName(this, QStringLiteral("kxOrderPositionWidgetShopCart"));
}

QWidget* KXOrderPositionWidgetShopCart::createProductAmountWidget()
{
    auto* spinBox = new QSpinBox(this);
    // The amount counts when editing ends, not per key.
    spinBox->setKeyboardTracking(false);
    spinBox->setMinimumWidth(70);
    // The range has to be set before the value. A QSpinBox starts with 0 to 99, so an amount of
    // 150 set first would be cut to 99 and shown wrongly.
    spinBox->setMinimum(1);
    // The shipping group's limit; never beyond what a cart file may hold.
    const int groupMaximum =
        KXAPMShippingGroupManager::instance()->maxOrderItems(article().shippingGroupId());
    spinBox->setMaximum(qMin(groupMaximum, int(KXOrderItem::MAX_AMOUNT)));
    spinBox->setValue(myRenderer.amount(myPosition, orderItem()));
    spinBox->setAlignment(Qt::AlignRight);
    // Photo prints have no bit in common with this mask, so their amount is shown but cannot be
    // changed here.
    spinBox->setEnabled(articleClass().intersects(EDITABLE_CLASSES));
    spinBox->setSuffix(tr(" Stk."));
    spinBox->setObjectName(QStringLiteral("AmountSpinBox"));
    // Connected after setValue, so filling in the initial amount does not send an amount request.
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &KXOrderPositionWidgetShopCart::amountChanged, Qt::QueuedConnection);
    return spinBox;
}

// The common look of the row's text links. The caller connects the click; the object name tells
// the buttons apart.
QAbstractButton* KXOrderPositionWidgetShopCart::createLinkButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setProperty("cssstyle", QStringLiteral("plainHyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(objectName);
    return button;
}

QAbstractButton* KXOrderPositionWidgetShopCart::createEditButton()
{
    QAbstractButton* button = createLinkButton(tr("Bearbeiten", "PUSHBUTTON"), QStringLiteral("EditButton"));
    connect(button, &QAbstractButton::clicked, this, &KXOrderPositionWidgetShopCart::editClicked);
    return button;
}

QAbstractButton* KXOrderPositionWidgetShopCart::createDeleteButton()
{
    QAbstractButton* button = createLinkButton(tr("Löschen", "PUSHBUTTON"), QStringLiteral("DeleteButton"));
    connect(button, &QAbstractButton::clicked, this, &KXOrderPositionWidgetShopCart::deleteClicked);
    return button;
}

QAbstractButton* KXOrderPositionWidgetShopCart::createSaveButton()
{
    // The second test is needed because 0x4000 is part of EDITABLE_CLASSES. Together they leave
    // the bits 0x1 to 0x2000; a position without one of these, or with the slipcase bit, gets
    // nullptr instead of a button.
    if (!articleClass().intersects(EDITABLE_CLASSES) || articleClass().intersects(SLIPCASE_CLASS))
        return nullptr;
    QAbstractButton* button = createLinkButton(tr("Speichern", "PUSHBUTTON"), QStringLiteral("SaveButton"));
    connect(button, &QAbstractButton::clicked, this, &KXOrderPositionWidgetShopCart::saveClicked);
    return button;
}

QAbstractButton* KXOrderPositionWidgetShopCart::createEditCopyButton()
{
    // The same rule as for saving: neither slipcases nor photo prints can be copied for editing
    // from this row.
    if (!articleClass().intersects(EDITABLE_CLASSES) || articleClass().intersects(SLIPCASE_CLASS))
        return nullptr;
    QAbstractButton* button = createLinkButton(tr("Kopie bearbeiten", "PUSHBUTTON"), QStringLiteral("EditCopyButton"));
    connect(button, &QAbstractButton::clicked, this, &KXOrderPositionWidgetShopCart::editCopyClicked);
    return button;
}

QAbstractButton* KXOrderPositionWidgetShopCart::createFotoPackButton()
{
    const KXOrderingDetails* details = KXOrderingDetails::instance();
    // All three conditions must hold: a class that packs pay for (0x20000 is not one), the
    // discount model among the supported ones, and account data that may be modified.
    if (!articleClass().intersects(FOTO_PACK_CLASSES) ||
        !details->supportedDicountModels().contains(FOTO_PACK_DISCOUNT_MODEL) || !details->canModifyAccountData())
        return nullptr;
    QAbstractButton* button = createLinkButton(tr("Meine Fotopacks", "PUSHBUTTON"), QStringLiteral("FotoPackButton"));
    connect(button, &QAbstractButton::clicked, this, &KXOrderPositionWidgetShopCart::showFotoPacks);
    return button;
}

void KXOrderPositionWidgetShopCart::showFotoPacks()
{
    KXMyAccountDialogController::instance()->showMyAccountDialog(FOTO_PACK_WIZARD_OPTIONS);
}

QString KXOrderPositionWidgetShopCart::createNameString() const
{
    return embraceWithHtmlTag(myRenderer.createNameString(myPosition, orderItem()));
}

QString KXOrderPositionWidgetShopCart::createUnitPriceString() const
{
    return embraceWithHtmlTag(myRenderer.createUnitPriceString(myPosition, orderItem()));
}

QString KXOrderPositionWidgetShopCart::createTotalPriceString() const
{
    return embraceWithHtmlTag(myRenderer.createTotalPriceString(myPosition, orderItem()));
}

QString KXOrderPositionWidgetShopCart::createDescriptionString() const
{
    // The qualified call selects the one-argument version of KXBillRenderer and bypasses virtual
    // dispatch. Unlike the neighbouring texts, this one is built from the order item alone,
    // without the bill position.
    return embraceWithHtmlTag(myRenderer.KXBillRenderer::createDescriptionString(orderItem()));
}

QString KXOrderPositionWidgetShopCart::createPartsDescriptionString() const
{
    return embraceWithHtmlTag(myRenderer.createPartsDescriptionString(myPosition, orderItem()));
}

// Collects up to two lines, the time of adding and the name of the saved file. With neither the
// result is an empty string.
QString KXOrderPositionWidgetShopCart::createToolTipText() const
{
    QStringList lines;
    const QDateTime added = orderItem()->addedToShopCartDateTime();
    if (added.isValid()) {
        const QLocale locale = QLocale::system();
        lines << tr("Hinzugefügt am %1 um %2")
                     .arg(locale.toString(added.date(), QLocale::ShortFormat),
                          locale.toString(added.time(), QLocale::ShortFormat));
    }
    const QFileInfo saved = orderItem()->saveLocation();
    // An empty path or a file that is no longer on disk adds no line, so the tooltip does not name
    // a project file that is gone.
    if (!saved.filePath().isEmpty() && saved.exists())
        lines << saved.fileName();
    return lines.join(QLatin1Char('\n'));
}

void KXOrderPositionWidgetShopCart::editClicked()
{
    // Prints are addressed by class, other products by item. A print of class 0x8000 sends
    // "gotofoto-32768", as the mask is written in decimal; item 12 of another class sends
    // "edit-12". An intersection is enough here, whereas deleting asks for exactly one print
    // class.
    if (articleClass().intersects(PRINT_CLASSES))
        signalAction(QStringLiteral("gotofoto-%1").arg(articleClass().mask()));
    else
        signalAction(QStringLiteral("edit-%1").arg(itemId()));
}

void KXOrderPositionWidgetShopCart::editCopyClicked()
{
    KXOrderDisplayController::instance()->editCopy(orderItem());
}

void KXOrderPositionWidgetShopCart::deleteClicked()
{
    // For a single print class the link names shipping group and article rather than an item id,
    // so the request covers the article within that group. A combined print mask fails the exact
    // test and is deleted by item id.
    if (isSinglePrintClass(articleClass()))
        signalAction(QStringLiteral("deletearticles-%1-%2")
                         .arg(article().shippingGroupId().value())
                         .arg(article().articleId()));
    else
        signalAction(QStringLiteral("delete-%1").arg(itemId()));
}

void KXOrderPositionWidgetShopCart::saveClicked()
{
    // Positions of a single print class send nothing; createSaveButton offers them no button
    // either.
    if (!isSinglePrintClass(articleClass()))
        signalAction(QStringLiteral("save-%1").arg(itemId()));
}

void KXOrderPositionWidgetShopCart::amountChanged(int amount)
{
    // The slot runs queued, so it compares with the amount the item has by then. With 3 in the
    // item, a 3 from the box sends nothing and a 5 sends "amount-<id>-5". The cast is harmless
    // because the box's minimum of 1 keeps negative numbers out.
    if (unsigned(amount) != orderItem()->amount())
        signalAction(QStringLiteral("amount-%1-%2").arg(itemId()).arg(amount));
}

// Wraps the text as the fragment of an otherwise empty URL, so "edit-12" becomes "#edit-12". Links
// clicked in the add-on descriptions arrive here as well and must use the same wording as the
// buttons.
void KXOrderPositionWidgetShopCart::signalAction(const QString& link)
{
    QUrl url;
    url.setFragment(link);
    KXOrderDisplayController::instance()->followLink(url);
}

// Turns a click on an add-on control into a cart change. The article is looked up from the price
// class again at that moment, because the mapper can carry only the text.
void KXOrderPositionWidgetShopCart::changeAddOnClass(const QString& priceClassText)
{
    const KXItemPrintFun* product = printFunItem();
    if (!product)
        return;
    const KXPriceClass priceClass = KXPriceClass::create(priceClassText);
    KXArticle addOn;
    // The model's own add-on takes precedence. The article's dependent articles are the fallback,
    // both for a product without a model and for a model that yields no valid add-on.
    if (product->model())
        addOn = product->model()->addOn(priceClass);
    if (!addOn.isValid())
        addOn = product->article().findDependentArticle(priceClass);
    if (!addOn.isValid())
        return;
    KXOrderDisplayController* cart = KXOrderDisplayController::instance();
    // An add-on with variants leads to a selection, since a plain toggle could not say which
    // variant is meant. Otherwise the state in the cart, not the tick in the check box, decides
    // between removing and adding.
    if (product->article().hasVariants(addOn.priceClass()))
        cart->selectAddOnVariant(orderItem(), addOn);
    else if (supplementIsApplied(addOn))
        cart->removeSupplement(orderItem(), addOn);
    else
        cart->addSupplement(orderItem(), addOn, KXConfiguredArticleVariant());
}

void KXOrderPositionWidgetShopCart::changeAddOn(const QString&, const QVariant& payload)
{
    // Empty parts are kept so that the price class stays at index 1: ",B" still gives two parts,
    // the second being "B". A payload with no comma or with two of them fails the size test, is
    // logged and leaves the cart alone.
    const QStringList parts = payload.toString().split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2) {
        qWarning().noquote() << QStringLiteral("hat unbekannten payload erhalten: ") + payload.toString();
        return;
    }
    KXOrderDisplayController::instance()->addSupplement(orderItem(), KXPriceClass::create(parts.at(1)),
                                                        KXConfiguredArticleVariant());
}

bool KXOrderPositionWidgetShopCart::supplementIsApplied(const KXArticle& addOn) const
{
    // A slipcase is an order item of its own, not a supplement stored in this item, so it has to
    // be searched for in the cart.
    if (addOn.hasArticleClass(SLIPCASE_CLASS))
        return slipcaseOrderItem(addOn) != nullptr;
    return orderItem()->supplementIsApplied(addOn);
}

KXOrderItem* KXOrderPositionWidgetShopCart::slipcaseOrderItem(const KXArticle& addOn) const
{
    // The article id must match too. If a slipcase of another article is attached, this add-on
    // counts as not chosen.
    KXOrderItem* slipcase = KXOrderDisplayController::instance()->findSlipcaseItem(orderItem());
    if (slipcase && slipcase->article().articleId() == addOn.articleId())
        return slipcase;
    return nullptr;
}

void KXOrderPositionWidgetShopCart::createAddOnRows()
{
    if (!printFunItem())
        return;
    // The add-on classes in the order the cart shows them.
    static const qint64 addOnClasses[] = {0x4000,      0x1000000,   0x40000000,  0x100000000,
                                          0x200000000, 0x400000000, 0x800000000, 0x1000000000};
    for (qint64 value : addOnClasses)
        createAddOnClassRow(KXArticleClass(value));
}

void KXOrderPositionWidgetShopCart::createAddOnClassRow(const KXArticleClass& articleClass)
{
    const KXItemPrintFun* product = printFunItem();
    QList<KXArticle> addOns;
    // Articles without a price are dropped here, so they neither get a control nor count when the
    // kind of control is chosen below.
    for (const KXArticle& candidate : product->article().findDependentArticles(articleClass)) {
        if (candidate.price().hasPrice())
            addOns << candidate;
    }
    if (addOns.isEmpty())
        return;
    // Compares each class with the first one. Masks A and A leave this false, A and B make it
    // true. The empty list has returned already, so first() is valid.
    bool classVaries = false;
    for (const KXArticle& addOn : addOns)
        classVaries = classVaries || addOn.articleClass() != addOns.first().articleClass();
    // A single add-on, or several of different classes, get one control each. Several of the same
    // class exclude one another and must not become independent check boxes. In the video case the
    // first article supplies picture and description for the whole choice.
    if (addOns.size() == 1 || classVaries) {
        createAddOnControls(product, addOns);
        return;
    }
    // Several runtimes of the video add-on are one choice; other classes
    // with several articles would need a choice the cart does not offer.
    if (KXArticleList(addOns).allHaveArticleClass(KXArticleClass(0x1000000)) && product->model() &&
        product->model()->containsVideos())
        createAddOnRow(createVideoAddOnComboBox(addOns), addOns.first());
}

void KXOrderPositionWidgetShopCart::createAddOnControls(const KXItemPrintFun* product, const QList<KXArticle>& addOns)
{
    for (const KXArticle& addOn : addOns) {
        const bool mattCover = addOn.articleClass().mask() == 0x200000000;
        // A product that has a spot colour is not offered the 0x200000000 add-on; the other
        // add-ons in the list still get their rows.
        if (mattCover && !product->boughtSpotColor().isEmpty())
            continue;
        // A check box can only say yes or no, so an add-on with several variants gets a button
        // that leads to the selection. Both end in changeAddOnClass.
        QWidget* control = product->article().hasMultipleVariants(addOn.priceClass()) ? createVariantAddOnButton(addOn)
                                                                                      : createAddOnCheckBox(addOn);
        createAddOnRow(control, addOn);
    }
}

QWidget* KXOrderPositionWidgetShopCart::createVariantAddOnButton(const KXArticle& addOn)
{
    auto* button = new QPushButton(tr("%1 wählen").arg(article().variantsKeyName(addOn.priceClass())), this);
    button->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    button->setObjectName(QStringLiteral("VariantAddOnButton"));
    // map() finds the clicked button through sender() and emits the text stored here. Without this
    // mapping the click would have no effect.
    myMapper->setMapping(button, addOn.priceClass());
    connect(button, &QPushButton::clicked, myMapper, QOverload<>::of(&QSignalMapper::map), Qt::QueuedConnection);
    return button;
}

QWidget* KXOrderPositionWidgetShopCart::createVideoAddOnComboBox(const QList<KXArticle>& addOns)
{
    const KXItemPrintFun* product = printFunItem();
    auto* box = new KXComboBox(this);
    box->setEditable(false);
    box->setObjectName(QStringLiteral("VideoAddOnComboBox"));
    // What the customer already has is the applied supplements plus the bought content. The sum is
    // used only to preselect an entry.
    KXOrderStatistic owned = product->appliedSupplements();
    owned.add(product->boughtContent(), 1);
    const QList<KXArticle> ownedArticles = owned.articles();
    for (const KXArticle& addOn : addOns) {
        const QString text = myRenderer.createAddOnNameString(addOn);
        // The payload must keep the form that changeAddOn splits: exactly one comma, with the
        // price class behind it. The entry has to be in the box before it can be made current
        // below.
        box->addItem(text, QStringLiteral("%1,%2")
                               .arg(KXEnumWrapper<KXArticleClassEnum>(KXArticleClassEnum(addOn.articleClass().mask())).encode(),
                                    addOn.priceClass()));
        // The entry is chosen by its text, after it was added. Should several add-ons match, the
        // last one stays selected.
        if (ownedArticles.contains(addOn) || product->hasVideoAddOn(addOn))
            box->setCurrentText(text);
    }
    // Connected after the loop, so preselecting an entry cannot change the cart.
    connect(box, QOverload<const QString&, const QVariant&>::of(&KXComboBox::activated), this,
            &KXOrderPositionWidgetShopCart::changeAddOn, Qt::QueuedConnection);
    return box;
}

QWidget* KXOrderPositionWidgetShopCart::createAddOnCheckBox(const KXArticle& addOn)
{
    auto* checkBox = new QCheckBox(myRenderer.createAddOnNameString(addOn), this);
    checkBox->setProperty("cssstyle", QStringLiteral("SupplementCheckBox"));
    checkBox->setObjectName(QStringLiteral("SupplementCheckBox"));
    // Setting the tick from code does not emit clicked, so showing the current state does not
    // toggle the add-on.
    checkBox->setChecked(supplementIsApplied(addOn));
    myMapper->setMapping(checkBox, addOn.priceClass());
    connect(checkBox, &QCheckBox::clicked, myMapper, QOverload<>::of(&QSignalMapper::map), Qt::QueuedConnection);
    return checkBox;
}

void KXOrderPositionWidgetShopCart::createAddOnRow(QWidget* control, const KXArticle& addOn)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return;
    // Each block takes three new rows. With a row count of 2 the line goes to row 2, picture and
    // control to row 3 and the description to row 4; the picture spans rows 3 and 4, and the next
    // block starts at 5.
    const int row = grid->rowCount();
    grid->addWidget(KXOrderRendererWidget::createHLine(this), row, 1, 1, 8);
    auto* picture = new KXOrderPositionAddOnPixmap(this, addOn);
    picture->setFixedSize(112, 84);
    picture->setProperty("cssstyle", QStringLiteral("KXOrderPositionAddOnPixmapBackground"));
    // Once the slipcase is in the cart, its own picture is shown for the add-on.
    if (KXOrderItem* slipcase = slipcaseOrderItem(addOn))
        picture->setAddOnPixmap(slipcase->createPixmap());
    grid->addWidget(picture, row + 1, 1, 2, 1, Qt::AlignTop);
    grid->addWidget(control, row + 1, 2, 1, 4, Qt::AlignLeft);
    auto* description = new QLabel(addOnDescription(addOn), this);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignTop);
    // Set explicitly because some texts contain <br> without an enclosing html tag and still have
    // to be read as markup.
    description->setTextFormat(Qt::RichText);
    description->setObjectName(QStringLiteral("AddOnDescription"));
    connect(description, &QLabel::linkActivated, this, &KXOrderPositionWidgetShopCart::signalAction);
    grid->addWidget(description, row + 2, 2, 1, 4);
}

QString KXOrderPositionWidgetShopCart::addOnDescription(const KXArticle& addOn) const
{
    // Matches the exact mask, so an article with additional class bits gets an empty text. The
    // cases are the same eight values createAddOnRows walks through; a new add-on class needs an
    // entry in both places.
    switch (addOn.articleClass().mask()) {
    case 0x4000: {
        const KXOrderItem* slipcase = slipcaseOrderItem(addOn);
        // An existing slipcase is edited under its own item id, not under that of this row.
        // Otherwise item 12 and slipcase article 345 give "addslipcase-12-345".
        const QString link = slipcase ? QStringLiteral("edit-%1").arg(slipcase->ID())
                                      : QStringLiteral("addslipcase-%1-%2").arg(itemId()).arg(addOn.articleId());
        return QStringLiteral("<html>%1<br><a href=\"%2\" style=\"color: %3;\">%4</a></html>")
            .arg(tr("Das besondere Extra für Ihr BRIX FOTOBUCH: Passgenauer Schuber aus hochwertigem Karton mit Ihrer "
                    "Einband- oder Wunschgestaltung."),
                 link, KXAppearanceConfig::instance()->color(ADD_ON_LINK_COLOR_ROLE).name(),
                 slipcase ? tr("Bearbeiten") : tr("Jetzt gestalten"));
    }
    case 0x1000000:
        return tr("Wählen Sie hier die Laufzeit aller Ihrer eingebundenen Videos. Vor Ablauf der Zeit erhalten Sie "
                  "eine Benachrichtigung und können die Bereitstellung der Videos verlängern.");
    case 0x40000000:
        return tr("Mit dieser stilvollen Leiste aus nachhaltigem Echtholz schmücken Sie die Spirale Ihres "
                  "Fotokalenders.");
    case 0x100000000:
        return tr("Mit farbigen Umschlägen aus hochwertigem Papier erhält Ihre Botschaft die volle Aufmerksamkeit.");
    case 0x200000000:
        return tr("Wählen Sie passend zu Ihren matten Innenseiten auch einen eindrucksvollen samtig-matten Einband.");
    case 0x400000000:
        return tr("Ob Hochzeit, Geburtstag oder Weihnachten: Die edle Geschenkbox für das BRIX FOTOBUCH ist ideal "
                  "zum Verschenken und Aufbewahren.");
    case 0x800000000:
        return tr("Verschenken Sie Ihren Fotokalender in einer edlen Geschenkverpackung mit Goldprägung und "
                  "persönlichen Grußworten.<br>Diese wird Ihrem Auftrag beigelegt.");
    case 0x1000000000:
        return tr("Hier kommt der super tolle Werbetext für das farbige Vorsatzpapier hin.");
    default:
        return QString();
    }
}
