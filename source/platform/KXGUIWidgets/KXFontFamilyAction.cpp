/*
 * Holds the current family, the mode and two font lists, and mirrors them into the combo boxes
 * this action has created. The setters store their value and pass the boxes through showIn(), as
 * createWidget() does with a new box, so all of them agree. A user's pick goes the other way,
 * through chooseFontFamily() to the fontFamilyChanged signal, and leaves the stored family as it
 * was until setCurrentFamily() is called.
 */
#include "KXFontFamilyAction.h"

#include "KXFontFamilyBox.h"

#include <QAbstractItemModel>

void KXFontFamilyAction::setFontModels(QAbstractItemModel* printable, QAbstractItemModel* spotColor)
{
    // The action owns the lists it shows; earlier lists go.
    for (QAbstractItemModel* old : {myPrintable.data(), mySpotColor.data()}) {
        // Only a list this action adopted is deleted, and not one that is passed in again, even in
        // the other role.
        if (old && old != printable && old != spotColor && old->parent() == this)
            old->deleteLater();
    }
    for (QAbstractItemModel* model : {printable, spotColor}) {
        if (model && !model->parent())
            model->setParent(this);
    }
    myPrintable = printable;
    mySpotColor = spotColor;
    for (QWidget* widget : createdWidgets())
        showIn(qobject_cast<QComboBox*>(widget));
}

void KXFontFamilyAction::setSpotColorMode(bool on)
{
    if (mySpotColorMode == on)
        return;
    mySpotColorMode = on;
    for (QWidget* widget : createdWidgets())
        showIn(qobject_cast<QComboBox*>(widget));
}

void KXFontFamilyAction::setCurrentFamily(const QString& family)
{
    myFamily = family;
    for (QWidget* widget : createdWidgets())
        showIn(qobject_cast<QComboBox*>(widget));
}

void KXFontFamilyAction::showIn(QComboBox* box) const
{
    if (!box)
        return;
    // Switching model or index would otherwise emit the box's change signals.
    const QSignalBlocker blocker(box);
    if (box->model() != offeredFonts() && offeredFonts())
        box->setModel(offeredFonts());
    // A family the list lacks (a font of another computer) shows no entry;
    // the shared list itself stays as it is.
    box->setCurrentIndex(box->findText(myFamily));
}

QWidget* KXFontFamilyAction::createWidget(QWidget* parent)
{
    auto* box = new KXFontFamilyBox(parent);
    box->setObjectName(QStringLiteral("fontFamilyBox"));
    box->setToolTip(text());
    box->setMinimumContentsLength(14);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    showIn(box);
    // activated comes from the user's choice only, so showIn() cannot trigger it.
    connect(box, QOverload<int>::of(&QComboBox::activated), this,
            [this, box](int index) { chooseFontFamily(box->itemText(index)); });
    return box;
}
