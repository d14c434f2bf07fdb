#pragma once

#include <QFrame>

class QPushButton;

// What the cart page shows instead of its blocks while the cart holds
// nothing: a line saying so and a button back to the start page, where
// products are chosen.
class KXShopCartEmptyNote : public QFrame
{
    Q_OBJECT

public:
    explicit KXShopCartEmptyNote(QWidget* parent);

    QPushButton* startPageButton() const { return myStartPageButton; }

private:
    QPushButton* myStartPageButton;
};
