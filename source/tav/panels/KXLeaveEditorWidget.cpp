/*
 * Builds the strip with a product's description and unit price, the tax hint and the buttons for
 * product details and cart. The constructor creates and wires the child widgets but places none of
 * them; layoutBottomLine() has to follow to arrange them. The price text is made in
 * configureChangeProductButton(), reached at once from setModel() and after a delay through
 * updateModel() and myTimer. The hint goes another way: updateBottomLineText() emits
 * changeBottomLineText, which is connected to the label.
 */
#include "KXLeaveEditorWidget.h"

#include "KXAPMGlobalStatus.h"
#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXCSSSkinManager.h"
#include "KXDialogBase.h"
#include "KXIconRegistry.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelPriceCalculator.h"
#include "KXOrderingDetails.h"
#include "KXPriceListDialogController.h"
#include "KXSquish.h"
#include "KXStoryboardLocationConfigurator.h"
#include "KXWidgetNamingManager.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace {
const int ADD_TO_CART = 160;
// The appearance colour of the price-list link in the bottom line.
const qint64 BOTTOM_LINE_LINK_COLOR = 0x8000000;
const int PRICE_REQUEST_DELAY_MS = 1000;
}

KXLeaveEditorWidget::KXLeaveEditorWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LeaveEditorWidget"));
    setProperty("cssstyle", QStringLiteral("LeaveEditorWidget"));

    myConfigurator = new KXStoryboardLocationConfigurator(this);
    createChangeProductButton();
    createAddToCartButton();

    myProductInfo = new QLabel(this);
    myProductInfo->setWordWrap(false);
    KXSquish::setObjectName(myProductInfo, QStringLiteral("productInfoLabel"));
    myProductInfo->setProperty("cssstyle", QStringLiteral("productDescriptionMessage"));

    myBottomLine = new QLabel(this);
    myBottomLine->setObjectName(QStringLiteral("inclTaxMessage"));
    myBottomLine->setProperty("cssstyle", QStringLiteral("inclTaxMessage"));
    myBottomLine->setWordWrap(true);
    connect(myBottomLine, &QLabel::linkActivated, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
    // Has to be connected before the next call: the hint reaches the label through this signal,
    // and the label would otherwise start out empty.
    connect(this, &KXLeaveEditorWidget::changeBottomLineText, myBottomLine, &QLabel::setText);
    updateBottomLineText();

    // Another order way may price the product otherwise; another skin
    // colours the link otherwise.
    connect(KXAPMGlobalStatus::instance(), &KXAPMGlobalStatus::orderSourceChanged, this,
            &KXLeaveEditorWidget::updateModel);
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXLeaveEditorWidget::updateBottomLineText);
    myTimer.setSingleShot(true);
    connect(&myTimer, &QTimer::timeout, this, &KXLeaveEditorWidget::configureChangeProductButton);
}

void KXLeaveEditorWidget::createChangeProductButton()
{
    myChangeProductButton = new QPushButton(tr("Produktdetails ändern"), this);
    myChangeProductButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    KXIconRegistry::setIcon(myChangeProductButton, QStringLiteral("ico_details_product"));
    KXSquish::setObjectName(myChangeProductButton, QStringLiteral("BottomToolsChangeProductButton"));
    myChangeProductButton->setProperty("CreateButtonClass", QStringLiteral("ChangeProductButton"));
    connect(myChangeProductButton, &QPushButton::clicked, this, &KXLeaveEditorWidget::changeProductButtonClicked);
    KXWidgetNamingManager::markWithATypeName(myChangeProductButton, 19);
}

void KXLeaveEditorWidget::createAddToCartButton()
{
    // The action has to exist by now, as its text, name and state are read right here. Text and
    // icon are taken once; later on the button follows the enabled state.
    KXActionRegistry* registry = KXActionRegistry::instance();
    QAction* addToCart = registry->action(ADD_TO_CART);
    myAddToCartButton = new QPushButton(addToCart->text(), this);
    KXIconRegistry::setIcon(myAddToCartButton, registry->iconIdName(ADD_TO_CART));
    KXSquish::setObjectName(myAddToCartButton, addToCart->objectName());
    myAddToCartButton->setProperty("CreateButtonClass", QStringLiteral("AddToCartButton"));
    myAddToCartButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(myAddToCartButton, &QPushButton::clicked, addToCart, &QAction::trigger);
    // The button stands for its action, so it is usable exactly when the action is.
    myAddToCartButton->setEnabled(addToCart->isEnabled());
    connect(addToCart, &QAction::changed, myAddToCartButton,
            [this, addToCart] { myAddToCartButton->setEnabled(addToCart->isEnabled()); });
}

// To be called once, after construction: Qt does not install a second layout on a widget that has
// one. The location choice and both buttons span the two rows, with the product text above the
// hint between them.
void KXLeaveEditorWidget::layoutBottomLine()
{
    auto* grid = new QGridLayout(this);
    grid->setMargin(3);
    grid->setSpacing(6);
    grid->setColumnStretch(0, 10);
    grid->addWidget(myConfigurator, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    myProductInfo->setWordWrap(false);
    grid->addWidget(myProductInfo, 0, 1, Qt::AlignRight);
    myBottomLine->setWordWrap(false);
    grid->addWidget(myBottomLine, 1, 1, Qt::AlignRight);
    grid->addWidget(myChangeProductButton, 0, 2, 2, 1);
    grid->addWidget(myAddToCartButton, 0, 3, 2, 1);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("LeaveEditorWidget"));
    setProperty("cssstyle", QStringLiteral("LeaveEditorWidget"));
}

void KXLeaveEditorWidget::setModel(KXModel* theModel)
{
    if (theModel == myModel)
        return;
    myModel = theModel;
    if (!theModel)
        return;
    // The emptied label is what makes configureChangeProductButton() log this price as set and not
    // as updated.
    myProductInfo->clear();
    polishMe();
    // The first price of a product is built at once (and logged as set).
    configureChangeProductButton();
    configureStoryboardLocationConfigurator(theModel);
}

void KXLeaveEditorWidget::configureStoryboardLocationConfigurator(KXModel* model)
{
    myConfigurator->configure(model);
}

void KXLeaveEditorWidget::updateModel()
{
    QMutexLocker locker(&myMutex);
    // A running timer is left alone, so later requests do not push the rebuild back: requests at
    // 0, 300 and 900 ms lead to one rebuild at about 1000 ms.
    if (!myTimer.isActive())
        myTimer.start(PRICE_REQUEST_DELAY_MS);
}

QString KXLeaveEditorWidget::noLineBreakWithinParenthesis(const QString& text)
{
    const int open = text.lastIndexOf(QLatin1Char('('));
    // Without a "(" the start would be -1, which indexOf() takes as the last character, so a text
    // ending in ")" would seem to have a pair.
    const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(')'), open);
    if (close < 0)
        return text;
    // For "Fotobuch (A4 quer) neu" open is 9 and close is 17: the 9 characters "(A4 quer)" go
    // between nobr tags, "Fotobuch " stays before them and " neu" after.
    return QStringLiteral("%1<nobr>%2</nobr>%3")
        .arg(text.left(open), text.mid(open, close - open + 1), text.mid(close + 1));
}

void KXLeaveEditorWidget::configureChangeProductButton()
{
    if (!myModel)
        return;
    const QString description = noLineBreakWithinParenthesis(myModel->productDescription());
    // The unit price with everything the product holds: its pages beyond
    // those of the base price, paying designs, spot colour, videos, maps.
    const KXMoney price = KXModelPriceCalculator(myModel).unitPrice();
    // The old text is kept to pick the log entry: an empty one gives setpricelabel, a different
    // one updatepricelabel, and an unchanged one logs nothing.
    const QString before = myProductInfo->text();
    // The html wrapper makes the label take the text as rich text, so the nobr tags act as markup.
    // Passing both values in one arg() call keeps a "%1" in the description from being replaced.
    myProductInfo->setText(QStringLiteral("<html>%1 %2*</html>").arg(description, price.fullText(true, true, false)));
    const QString line = QStringLiteral("TAV ACTION:%1 TITLE:%2 PRICE:%3 ITEM:%4");
    const QString cents = QString::number(price.cents());
    if (before.isEmpty())
        KXLogger::instance()->log(line.arg(QStringLiteral("setpricelabel"), description, cents, myModel->orderTxtName()));
    else if (myProductInfo->text() != before)
        KXLogger::instance()->log(
            line.arg(QStringLiteral("updatepricelabel"), description, cents, myModel->orderTxtName()));
}

QString KXLeaveEditorWidget::productInfo() const
{
    return myProductInfo->text();
}

QString KXLeaveEditorWidget::bottomLineText() const
{
    return myBottomLine->text();
}

void KXLeaveEditorWidget::configureStoryBoardViewChange()
{
    polishMe();
}

void KXLeaveEditorWidget::updateBottomLineText() const
{
    const QString linkStyle = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                                  .arg(KXAppearanceConfig::instance()->color(BOTTOM_LINE_LINK_COLOR).name());
    emit changeBottomLineText(
        KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), linkStyle, QString()));
}

// A subclass of QWidget does not draw its style sheet background by itself; without this primitive
// the rules for the background and border would have no effect.
void KXLeaveEditorWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void KXLeaveEditorWidget::polishMe()
{
    // Property selectors are evaluated when a widget is polished, so the old polish is taken off
    // before the rules are matched again.
    style()->unpolish(this);
    style()->polish(this);
}
