/*
 * Builds the order way box and keeps its texts, prices and states in step with the cart. The
 * constructor makes one frame for input source 0 and one for 1, and each row puts its radio
 * button, price label and hint into three hashes under the same order source, which the later
 * lookups rely on. updatePriceLabels() fills the rows in, and chooseOrderSource() first checks the
 * button of the global way and then refreshes. A click passes through the shared button group to
 * choiceChanged(), which just emits a signal, so the row texts stay as they are until the next
 * updatePriceLabels().
 */
#include "KXOrderSourceChoiceWidget.h"

#include "KXAPMGlobalStatus.h"
#include "KXKeyAccountTexts.h"
#include "KXOrderGroup.h"
#include "KXOrderRendererWidget.h"
#include "KXOrderingDetails.h"
#include "KXOrderStatisticMemo.h"
#include "KXSquish.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const KXOrderSource CHOICE_DEFAULT_ORDER_SOURCE(0, 0);
}

// The button group gets no parent, so the destructor has to delete it. The frames and everything
// in them are children of this widget and go with it.
KXOrderSourceChoiceWidget::KXOrderSourceChoiceWidget(QWidget* parent)
    : QWidget(parent), myButtonGroup(new QButtonGroup())
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createOptions(0), 0, 0);
    grid->addWidget(createOptions(1), 1, 0);
    // The group reports clicks here, not a setChecked() from code, so choose() does not lead to
    // choiceChanged(). The overload is named because Qt 5 also has a buttonClicked that passes an
    // int.
    connect(myButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &KXOrderSourceChoiceWidget::choiceChanged);
    KXSquish::setObjectName(this, QStringLiteral("OrderSourceChoiceWidget"));
}

KXOrderSourceChoiceWidget::~KXOrderSourceChoiceWidget()
{
    delete myButtonGroup;
}

QFrame* KXOrderSourceChoiceWidget::createOptions(int inputSource)
{
    auto* frame = new QFrame(this);
    frame->setProperty("cssstyle", QStringLiteral("OrderPositionWidget"));
    auto* layout = new QVBoxLayout(frame);
    QString title;
    if (inputSource == 0)
        title = tr("Online Bestellung");
    else if (inputSource == 1)
        title = tr("CD Brennen");
    auto* titleLabel = new QLabel(title, frame);
    titleLabel->setProperty("cssstyle", QStringLiteral("DialogSubline"));
    titleLabel->setProperty("ordersource", inputSource);
    layout->addWidget(titleLabel);
    layout->addWidget(KXOrderRendererWidget::createHLine(frame));
    // Each source gets its row even if the account does not allow it, because updatePriceLabels()
    // decides later what is visible. Until then the row has no texts.
    for (const KXOrderSource& source : KXOrderSource::orderSources(inputSource))
        layout->addLayout(createOrderSourceLayout(frame, source));
    myFrames.insert(inputSource, frame);
    return frame;
}

QGridLayout* KXOrderSourceChoiceWidget::createOrderSourceLayout(QWidget* frame, const KXOrderSource& source)
{
    // Created without a parent: createOptions() adds it to the frame's layout, which then owns it.
    auto* grid = new QGridLayout();
    auto* radio = new QRadioButton(frame);
    KXSquish::setObjectName(radio, QStringLiteral("KXOrderSourceChoiceWidgetSrcDelRadioButton") + source.toString());
    // One group serves both frames. Radio buttons exclude each other by themselves only among
    // siblings, so without it one way could stay checked in each frame.
    myButtonGroup->addButton(radio);
    auto* price = new QLabel(frame);
    price->setProperty("cssstyle", QStringLiteral("ShoppingCartPriceLabel"));
    auto* hint = new QLabel(frame);
    hint->setContentsMargins(27, 0, 0, 0);
    hint->setProperty("cssstyle", QStringLiteral("ShoppingCartHintLabel"));
    hint->setWordWrap(true);
    grid->addWidget(radio, 0, 0);
    grid->addWidget(price, 0, 1, Qt::AlignLeft);
    grid->addWidget(hint, 1, 0, 1, 2);
    // The second column takes the spare width and the price is aligned left in it, so the price
    // stays next to the radio button when the box grows.
    grid->setColumnStretch(1, 10);
    myRadioButtons.insert(source, radio);
    myPriceLabels.insert(source, price);
    myHintLabels.insert(source, hint);
    return grid;
}

KXOrderSource KXOrderSourceChoiceWidget::selectedOrderSource() const
{
    // The group is exclusive, so at most one button is checked and the unordered walk through the
    // hash cannot change the result.
    for (auto it = myRadioButtons.cbegin(); it != myRadioButtons.cend(); ++it) {
        if (it.value()->isChecked())
            return it.key();
    }
    return CHOICE_DEFAULT_ORDER_SOURCE;
}

void KXOrderSourceChoiceWidget::choose(const KXAPMPriceKey& priceKey)
{
    // A source without a row yields a null button; the present choice then stays.
    if (QAbstractButton* radio = radioButton(priceKey.orderSource()))
        radio->setChecked(true);
}

bool KXOrderSourceChoiceWidget::canBeOrderedWithOrderSource(const KXOrderSource& source) const
{
    return KXOrderGroup::instance()->isValid(KXAPMPriceKey(source));
}

bool KXOrderSourceChoiceWidget::inputSourceEnabled(int inputSource) const
{
    return KXOrderingDetails::instance()->orderSourceEnabled(KXOrderSource(inputSource, -2));
}

QString KXOrderSourceChoiceWidget::nameOfShop()
{
    return KXKeyAccountTexts::text(0);
}

// Mail order has one text whatever orderable says; a source that is none of the three kinds gets
// an empty text.
QString KXOrderSourceChoiceWidget::radioButtonText(const KXOrderSource& source, bool orderable) const
{
    if (source.isOnlinePointOfSale())
        return orderable ? tr("Filialabholung") : tr("Filialabholung nicht möglich");
    if (source.isCDPointOfSale())
        return orderable ? tr("Abgeben und Abholen") : tr("Filialabgabe nicht möglich");
    if (source.isOnlineMailOrder())
        return tr("Postversand");
    return QString();
}

// For a way the cart cannot take, the hint gives the reason instead of the description, matching
// the "nicht möglich" text of the radio button.
QString KXOrderSourceChoiceWidget::hintText(const KXOrderSource& source, bool orderable) const
{
    if (source.isCDPointOfSale())
        return orderable ? tr("Auftrag auf CD %1 abgeben und auch wieder abholen.").arg(nameOfShop())
                         : tr("Sie haben Produkte im Warenkorb, die nur Online bestellt werden können.");
    if (source.isOnlinePointOfSale())
        return orderable ? tr("Einfach %1 abholen.").arg(nameOfShop())
                         : tr("Große Produkte wie z. B. BRIX Wandbilder können aus logistischen Gründen leider "
                              "nicht aus Filialen abgeholt werden.");
    if (source.isOnlineMailOrder())
        return tr("Ganz bequem nach Hause liefern lassen.");
    return QString();
}

QString KXOrderSourceChoiceWidget::priceText(const KXOrderSource& source, bool selected) const
{
    // The transfer price is asked for with a key made from the order source alone. It appears in
    // parentheses, at normal size for the selected way and in small type for the others.
    const QString price = KXOrderGroup::instance()->transferPrice(KXAPMPriceKey(source)).fullText(true, true, false);
    return (selected ? QStringLiteral("<html>(%1)</html>") : QStringLiteral("<small>(%1)</small>")).arg(price);
}

void KXOrderSourceChoiceWidget::updatePriceLabels()
{
    // Every order way asks the same cart: each order is walked once.
    const KXOrderStatisticMemo memo;
    const KXOrderingDetails* details = KXOrderingDetails::instance();
    // Read once before the loop, so all rows are compared with the same choice.
    const KXOrderSource checked = selectedOrderSource();
    for (auto it = myPriceLabels.cbegin(); it != myPriceLabels.cend(); ++it) {
        const KXOrderSource source = it.key();
        const bool orderable = canBeOrderedWithOrderSource(source);
        // A checked way that the cart cannot take does not count as selected, so its price is
        // shown small like the others.
        const bool selected = orderable && checked == source;
        // These lookups need no null check, because createOrderSourceLayout() enters each source
        // in all three hashes.
        QAbstractButton* radio = myRadioButtons.value(source);
        QLabel* hint = myHintLabels.value(source);
        radio->setText(radioButtonText(source, orderable));
        it.value()->setText(priceText(source, selected));
        hint->setText(hintText(source, orderable));
        // Ordering details decide whether a row is visible, the cart whether it is enabled. With
        // allowed true and orderable false the row stays in view but greyed out, so the user can
        // read in the hint why it is not available.
        const bool allowed = details->orderSourceEnabled(source);
        for (QWidget* widget : {static_cast<QWidget*>(radio), static_cast<QWidget*>(it.value()), static_cast<QWidget*>(hint)}) {
            widget->setVisible(allowed);
            widget->setEnabled(orderable);
        }
    }
    // A frame is hidden as a whole, with its title and line, when its input source is not enabled.
    for (auto it = myFrames.cbegin(); it != myFrames.cend(); ++it)
        it.value()->setVisible(inputSourceEnabled(it.key()));
}

void KXOrderSourceChoiceWidget::chooseOrderSource()
{
    // Following the global way is no choice of the user's: nothing is reported.
    const bool blocked = myButtonGroup->blockSignals(true);
    // Has to come before the refresh, which reads the checked button to decide which price is
    // shown as selected.
    choose(KXAPMGlobalStatus::instance()->priceKey());
    updatePriceLabels();
    // Puts back the earlier state instead of plain false, so a block set by a caller survives this
    // call.
    myButtonGroup->blockSignals(blocked);
}

void KXOrderSourceChoiceWidget::choiceChanged(QAbstractButton* button)
{
    // Finds the source by its button; a button that is not in the hash is reported as (-1, -2).
    emit userChangedOrderSource(myRadioButtons.key(button, KXOrderSource(-1, -2)));
}

// A QWidget subclass does not paint a style sheet's background and border by itself, so the style
// is asked to draw them here.
void KXOrderSourceChoiceWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
