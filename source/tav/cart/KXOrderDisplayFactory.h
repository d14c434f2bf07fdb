#pragma once

#include "KXModeFactory.h"

class KXOrderDisplayController;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Creates the shopping cart mode (4) and builds its page: the headline and
// the scrolling list of positions on the left, the order way, the total
// and the buttons on the right. Every widget that changes later goes to
// the cart controller.
class KXOrderDisplayFactory : public KXModeFactory
{
public:
    explicit KXOrderDisplayFactory(KXController* mainController) : KXModeFactory(mainController) {}
    void createMode() override;
    QWidget* buildCentralWidget() override;
    virtual QWidget* createWidget();

    KXOrderDisplayController* controller() const;

private:
    QWidget* createOrderDisplayFrame(QWidget* parent);
    QFrame* createOrderDisplay(QWidget* parent);
    QLabel* createShopingCartHeader(QWidget* parent);
    QWidget* createOrderScrollArea(QWidget* parent);
    QFrame* createButtonColumn(QWidget* parent);
    QFrame* createKeyAccountWidget(QWidget* parent);
    QFrame* createPriceAndOrderButtonFrame(QWidget* parent);
    QGridLayout* createTotalPriceBox(QWidget* parent);
    QVBoxLayout* createButtons(QWidget* parent);
};
