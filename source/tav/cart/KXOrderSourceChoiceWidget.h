#pragma once

#include "KXAPMPriceKey.h"
#include "KXOrderSource.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;

// The order way box of the cart page: one frame per input source (online,
// disc), in it one radio button per order way with its postage and a hint.
// It shows which ways the account allows and the cart can take, and
// reports a click; the controller makes the choice the global order way.
class KXOrderSourceChoiceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXOrderSourceChoiceWidget(QWidget* parent);
    ~KXOrderSourceChoiceWidget() override;

    // The checked way; online by mail with pick-up (0, 0) when none is checked.
    KXOrderSource selectedOrderSource() const;
    void choose(const KXAPMPriceKey& priceKey);
    QAbstractButton* radioButton(const KXOrderSource& source) const { return myRadioButtons.value(source); }
    QLabel* priceLabel(const KXOrderSource& source) const { return myPriceLabels.value(source); }
    QLabel* hintLabel(const KXOrderSource& source) const { return myHintLabels.value(source); }
    QFrame* frame(int inputSource) const { return myFrames.value(inputSource); }
    bool canBeOrderedWithOrderSource(const KXOrderSource& source) const;
    bool inputSourceEnabled(int inputSource) const;
    static QString nameOfShop();

public slots:
    void updatePriceLabels();
    void chooseOrderSource();
    void choiceChanged(QAbstractButton* button);

signals:
    void userChangedOrderSource(KXOrderSource theNewOrderSource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* createOptions(int inputSource);
    QGridLayout* createOrderSourceLayout(QWidget* frame, const KXOrderSource& source);
    QString radioButtonText(const KXOrderSource& source, bool orderable) const;
    QString hintText(const KXOrderSource& source, bool orderable) const;
    QString priceText(const KXOrderSource& source, bool selected) const;

    QButtonGroup* myButtonGroup;
    QHash<KXOrderSource, QAbstractButton*> myRadioButtons;
    QHash<KXOrderSource, QLabel*> myPriceLabels;
    QHash<KXOrderSource, QLabel*> myHintLabels;
    QHash<int, QFrame*> myFrames;
};
