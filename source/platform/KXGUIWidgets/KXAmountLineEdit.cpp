/*
 * Keeps a number in a line edit within the range of the current mode; setting it from code
 * normalizes the text silently, while a finished entry is normalized and then reported.
 */
#include "KXAmountLineEdit.h"

#include <QIntValidator>

KXAmountLineEdit::KXAmountLineEdit(QWidget* parent) : QLineEdit(parent), myValidator(new QIntValidator(this))
{
    setValidator(myValidator);
    setAlignment(Qt::AlignRight);
    setPlusMinusMode(false, MIN_AMOUNT);
    connect(this, &QLineEdit::editingFinished, this, &KXAmountLineEdit::finishEntry);
}

QSize KXAmountLineEdit::sizeHint() const
{
    // Room for the widest amount, "-999", not a line of text.
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("-9988")) + 2 * textMargins().left() + 16);
    return hint;
}

void KXAmountLineEdit::setPlusMinusMode(bool on, int amount)
{
    // The mode must change before setAmount, which reads it for the limits and the sign. The
    // difference range is 1 - 1000 = -999 to 1000 - 1 = 999.
    myPlusMinusMode = on;
    if (on)
        myValidator->setRange(MIN_AMOUNT - MAX_AMOUNT, MAX_AMOUNT - MIN_AMOUNT);
    else
        myValidator->setRange(MIN_AMOUNT, MAX_AMOUNT);
    setAmount(amount);
}

int KXAmountLineEdit::amount() const
{
    bool ok = false;
    const int value = text().toInt(&ok);
    // Text that is no number, such as an empty field or a lone "-", counts as 0 in plus-minus mode
    // and as 1 otherwise.
    return ok ? limited(value) : (myPlusMinusMode ? 0 : MIN_AMOUNT);
}

void KXAmountLineEdit::setAmount(int amount)
{
    const int value = limited(amount);
    setText(myPlusMinusMode && value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value));
}

int KXAmountLineEdit::limited(int amount) const
{
    if (myPlusMinusMode)
        return qBound(MIN_AMOUNT - MAX_AMOUNT, amount, MAX_AMOUNT - MIN_AMOUNT);
    return qBound(MIN_AMOUNT, amount, MAX_AMOUNT);
}

void KXAmountLineEdit::finishEntry()
{
    bool ok = false;
    const int value = text().toInt(&ok);
    if (!ok)
        return;
    // Rewrites the entry first, so a typed "5" reads "+5" in plus-minus mode before
    // amountChanged(5) is sent.
    setAmount(value);
    emit amountChanged(amount());
}
