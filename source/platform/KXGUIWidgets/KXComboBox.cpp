/*
 * Repeats Qt's activated(int) as a signal with the entry's text and data.
 */
#include "KXComboBox.h"

KXComboBox::KXComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit activated(itemText(index), itemData(index)); });
}
