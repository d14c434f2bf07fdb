#pragma once

#include <QLineEdit>

class QIntValidator;

// An edit for an amount of prints. In the plain mode its value is the new
// amount (1 to 1000); in the plus-minus mode it is a difference to apply to
// each amount (-999 to +999, shown with its sign), and 0 means no change.
// amountChanged is sent when the user finishes an entry that is valid.
class KXAmountLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int MIN_AMOUNT = 1;
    static constexpr int MAX_AMOUNT = 1000;

    explicit KXAmountLineEdit(QWidget* parent = nullptr);

    bool plusMinusMode() const { return myPlusMinusMode; }
    // Switches the mode and shows the amount (kept within the mode's range).
    void setPlusMinusMode(bool on, int amount);
    int amount() const;
    QSize sizeHint() const override;
    void setAmount(int amount);

signals:
    void amountChanged(int amount);

private:
    void finishEntry();
    int limited(int amount) const;

    QIntValidator* myValidator;
    bool myPlusMinusMode = false;
};
