/*
 * Turns a size picked or typed in a combo box into the fontSizeChanged signal and keeps the
 * action's boxes showing the same text. Both inputs meet in chooseFontSize(), which stores the
 * size as a range of one value and then emits. setFontSizeRange() alone changes the display
 * without emitting.
 */
#include "KXFontSizeAction.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

namespace {
const QList<int> USUAL_SIZES = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72, 96};
const int LARGEST_SIZE = 999;
}

KXFontSizeAction::KXFontSizeAction(QObject* parent) : QWidgetAction(parent) {}

QString KXFontSizeAction::shownText() const
{
    // A range of 12 to 12 shows 12; 10 to 14, or the initial 0 to 0, leaves the field empty.
    if (myRange.first() > 0 && myRange.first() == myRange.last())
        return QString::number(myRange.first());
    return QString();
}

void KXFontSizeAction::setFontSizeRange(const KXIntRange& range)
{
    myRange = range;
    for (QWidget* widget : createdWidgets()) {
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            const QSignalBlocker blocker(box);
            box->setEditText(shownText());
        }
    }
}

void KXFontSizeAction::chooseFontSize(int size)
{
    // toInt() gives 0 for text that is no number, which ends here.
    if (size <= 0)
        return;
    setFontSizeRange(KXIntRange(size, size));
    emit fontSizeChanged(size);
}

QWidget* KXFontSizeAction::createWidget(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("fontSizeBox"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setValidator(new QIntValidator(1, LARGEST_SIZE, box));
    for (int size : USUAL_SIZES)
        box->addItem(QString::number(size));
    box->setEditText(shownText());
    box->setToolTip(toolTip());
    box->setEnabled(isEnabled());
    // A size from the list, or a typed one once it is confirmed.
    connect(box, QOverload<int>::of(&QComboBox::activated), this,
            [this, box](int index) { chooseFontSize(box->itemText(index).toInt()); });
    // Qt sends returnPressed only for text the validator accepts, here 1 to 999.
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, box] { chooseFontSize(box->currentText().toInt()); });
    return box;
}
