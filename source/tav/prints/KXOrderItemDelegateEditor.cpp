/*
 * Shows one cart position's format, amount and optimisation choice as live widgets and writes a
 * user's change straight back to it. setOrderItem loads a position with the signals cut, then
 * connects them; from then on a change in a box or a click on the button runs applyChanges, which
 * writes all three values and emits valuesChanged. The widget starts at opacity 0, and one
 * animation, run forwards or backwards, does both fades; the end of a backward run is reported
 * through animationFinished with the stored model index.
 */
#include "KXOrderItemDelegateEditor.h"

#include "KXIconRegistry.h"
#include "KXOrderItem.h"
#include "KXOrderItemDelegate.h"
#include "KXOrderListModel.h"
#include "KXOrderableItem.h"
#include "KXProductListModel.h"
#include "KXSpinBox.h"
#include "KXToolButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QWheelEvent>

KXOrderItemDelegateEditor::KXOrderItemDelegateEditor(QWidget* parent)
    : QWidget(parent), myFormatBox(new QComboBox(this)), myProductModel(new KXProductListModel(KXArticleClass(0))),
      myAmountBox(new KXSpinBox(this)), myAbkButton(new KXToolButton(this))
{
    // The box does not take ownership of a model handed to setModel, so the editor becomes its
    // parent and deletes it.
    myProductModel->setParent(this);
    myFormatBox->setObjectName(QStringLiteral("delegateFormatComboBox"));
    myAmountBox->setObjectName(QStringLiteral("delegateAmountSpinBox"));
    myAbkButton->setObjectName(QStringLiteral("delegateAbkButton"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(5);
    layout->addWidget(myAbkButton, 0, 2, 1, 2, Qt::AlignRight);
    // Row 1 takes the spare height, which pushes the boxes to the bottom edge, and the equally
    // stretched columns 0 and 3 keep them centred.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);
    layout->addWidget(myFormatBox, 2, 1);
    layout->addWidget(myAmountBox, 2, 2);

    myFormatBox->installEventFilter(this);
    myFormatBox->setModel(myProductModel);

    myAmountBox->installEventFilter(this);
    // Up to the 1000 that the master amount may give: a lower limit would cut
    // such an amount down as soon as the format or optimisation is changed here.
    myAmountBox->setRange(KXOrderListModel::MIN_AMOUNT, KXOrderListModel::MAX_AMOUNT);
    myAmountBox->setSingleStep(1);
    myAmountBox->setMinimumWidth(70);
    myAmountBox->setSuffix(tr(" Stück"));

    myAbkButton->setCheckable(true);
    KXIconRegistry::setIcon(myAbkButton, QStringLiteral("ico_abk"));

    setAutoFillBackground(false);
    // Opacity 0 hides the editor until animateIn; the fade itself then runs linearly from 0.3 to
    // 1.0, so halfway, at 175 ms, it stands at 0.65.
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.0);
    setGraphicsEffect(effect);

    myFadeAnimation = new QPropertyAnimation(effect, "opacity", this);
    myFadeAnimation->setDuration(FADE_DURATION_MS);
    myFadeAnimation->setStartValue(FADE_START_OPACITY);
    myFadeAnimation->setEndValue(FADE_END_OPACITY);
    myFadeAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(myFadeAnimation, &QPropertyAnimation::finished, this, &KXOrderItemDelegateEditor::handleAnimationFinished);
}

void KXOrderItemDelegateEditor::setOrderItem(KXOrderItem* position)
{
    myOrderItem = position;
    // Cut before any widget is filled: setCurrentIndex and setValue emit their change signals, and
    // applyChanges would write half-loaded values into the new position. For null the signals stay
    // cut.
    disconnectGUI();
    if (!position)
        return;
    setProducts(position);
    setAmount(int(position->amount()));
    enableOptimize(position);
    setOptimize(position->optimizationEnabled());
    connectGUI();
}

void KXOrderItemDelegateEditor::setProducts(KXOrderItem* position)
{
    myProductModel->setArticleClass(position->articleClass());
    myProductModel->setOrderableItem(position->orderedItem());
    updateComboBoxCurrentItem();
}

void KXOrderItemDelegateEditor::updateComboBoxCurrentItem()
{
    if (myOrderItem)
        myFormatBox->setCurrentIndex(myProductModel->indexOf(myOrderItem->article()));
}

void KXOrderItemDelegateEditor::setAmount(int amount)
{
    myAmountBox->setValue(amount);
}

int KXOrderItemDelegateEditor::amount() const
{
    return myAmountBox ? myAmountBox->value() : 1;
}

void KXOrderItemDelegateEditor::setOptimize(bool on)
{
    myAbkButton->setChecked(on);
}

bool KXOrderItemDelegateEditor::optimize() const
{
    return myAbkButton ? myAbkButton->isChecked() : true;
}

void KXOrderItemDelegateEditor::enableOptimize(KXOrderItem* position)
{
    const bool switchable = position && position->orderedItem() && position->orderedItem()->allowABKbyContent() &&
                            position->articleClass().canModifyABK();
    // Visibility is all that changes here. A hidden button still holds the checked state
    // setOptimize gave it, and applyChanges writes that state back.
    myAbkButton->setVisible(switchable);
}

KXArticle KXOrderItemDelegateEditor::article()
{
    const KXArticle chosen = myProductModel->article(myFormatBox->currentIndex());
    if (chosen.isValid() || !myOrderItem)
        return chosen;
    // Moving the box back can run applyChanges again while the signals are connected; the box
    // reports just real index changes, so this does not go on in circles.
    updateComboBoxCurrentItem();
    return myOrderItem->article();
}

void KXOrderItemDelegateEditor::connectGUI()
{
    myConnections << connect(myFormatBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &KXOrderItemDelegateEditor::applyChanges);
    myConnections << connect(myAbkButton, &KXToolButton::clicked, this, &KXOrderItemDelegateEditor::applyChanges);
    myConnections << connect(myAmountBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
                             &KXOrderItemDelegateEditor::applyChanges);
    if (myOrderItem)
        myConnections << connect(myOrderItem, &KXOrderItem::changed, this, [this] { update(); });
}

void KXOrderItemDelegateEditor::disconnectGUI()
{
    // A connection to a lambda cannot be cut by naming a slot, which is why connectGUI keeps the
    // handles.
    for (const QMetaObject::Connection& connection : qAsConst(myConnections))
        disconnect(connection);
    myConnections.clear();
}

void KXOrderItemDelegateEditor::applyChanges()
{
    if (!myOrderItem)
        return;
    // The cast cannot wrap: the box's range starts at MIN_AMOUNT, which is 1.
    myOrderItem->setAmount(unsigned(amount()));
    myOrderItem->setEnableOptimization(myAbkButton->isChecked());
    myOrderItem->setArticle(article());
    emit valuesChanged(myModelIndex);
}

void KXOrderItemDelegateEditor::animateIn()
{
    myFadeAnimation->setDirection(QAbstractAnimation::Forward);
    if (myFadeAnimation->state() != QAbstractAnimation::Running)
        myFadeAnimation->start();
}

void KXOrderItemDelegateEditor::animateOut()
{
    // A running fade-in turns round where it stands.
    myFadeAnimation->setDirection(QAbstractAnimation::Backward);
    // From a stopped state a backward run begins at the end value, 1.0. A fade-in turned round
    // after 100 ms needs 100 ms to get back to 0.3.
    if (myFadeAnimation->state() != QAbstractAnimation::Running)
        myFadeAnimation->start();
}

void KXOrderItemDelegateEditor::handleAnimationFinished()
{
    if (myFadeAnimation->direction() == QAbstractAnimation::Backward)
        emit animationFinished(myModelIndex);
}

bool KXOrderItemDelegateEditor::eventFilter(QObject* watched, QEvent* event)
{
    const bool box = watched == myFormatBox || watched == myAmountBox;
    // Without this a scroll over the grid would step the value under the mouse, and applyChanges
    // would write it to the position.
    if (box && event->type() == QEvent::Wheel) {
        // The wheel never changes a box; it goes on to the grid below.
        QWidget::event(event);
        if (QWidget* below = parentWidget())
            QCoreApplication::sendEvent(below, event);
        return true;
    }
    if (watched == myFormatBox &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        event->setAccepted(false);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void KXOrderItemDelegateEditor::paintEvent(QPaintEvent* event)
{
    const QRect own(0, 0, width(), height());
    const int lineHeight = KXOrderItemDelegate::textLineHight(own);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Keeps the cell's text lines from showing through behind the boxes.
    QPainter painter(this);
    // For 200 by 100 pixels and a line height of 15 this fills x 4 to 196 and y 69 to 96, both
    // ends included.
    painter.fillRect(QRect(QPoint(4, bottom - 2 * lineHeight), QPoint(right - 3, bottom - 3)),
                     KXOrderItemDelegate::backgroundColor());
    painter.end();
    QWidget::paintEvent(event);
}
