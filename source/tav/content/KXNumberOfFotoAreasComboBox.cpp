/*
 * Offers photo counts and announces the chosen one. User picks and changes made by the program
 * both pass through activated, which emitSelectedNumberOfImageAreas turns into
 * numberOfImageAreasChanged, reading the count from the row's user data.
 */
#include "KXNumberOfFotoAreasComboBox.h"

#include "KXNumberOfFotoAreasListModel.h"

namespace {
// What the layouts pane starts with when the shown count is not offered.
const int FALLBACK_NUMBER_OF_AREAS = 2;
}

KXNumberOfFotoAreasComboBox::KXNumberOfFotoAreasComboBox(QWidget* parent)
    : QComboBox(parent), myModel(new KXNumberOfFotoAreasListModel(this))
{
    setModel(myModel);
    connect(this, qOverload<int>(&QComboBox::activated), this,
            &KXNumberOfFotoAreasComboBox::emitSelectedNumberOfImageAreas);
    setObjectName(QStringLiteral("numberOfFotoAreasComboBox"));
}

bool KXNumberOfFotoAreasComboBox::isTheCurrentContent(const QList<int>& theNumberOfImageAreas) const
{
    return myModel->isThisMyContent(theNumberOfImageAreas);
}

void KXNumberOfFotoAreasComboBox::replaceContent(const QList<int>& theNumberOfImageAreas)
{
    myModel->setNumberOfAreas(theNumberOfImageAreas);
}

void KXNumberOfFotoAreasComboBox::setAvailableNumberOfImageAreas(const QList<int>& theNumberOfImageAreas,
                                                                 int theDefaultNumberOfImageAreas)
{
    // An unchanged offer keeps the current choice and announces nothing, even if the default
    // passed in differs.
    if (isTheCurrentContent(theNumberOfImageAreas))
        return;
    int wanted = theDefaultNumberOfImageAreas;
    // A negative default means keep the shown count. With 1, 2 and 4 offered, a shown 4 stays,
    // while a shown 3 or -1 becomes 2.
    if (wanted < 0) {
        // The count shown stays while it is offered; any number is never among the offer.
        wanted = currentData(Qt::UserRole).toInt();
        if (!theNumberOfImageAreas.contains(wanted))
            wanted = FALLBACK_NUMBER_OF_AREAS;
    }
    replaceContent(theNumberOfImageAreas);
    const int row = rowOf(wanted);
    // Passing through -1 makes the next call a real index change even when the row is the same as
    // before.
    setCurrentIndex(-1);
    setCurrentIndex(row);
    // The layouts pane hears the count even when the row stayed the same.
    emit activated(row);
}

void KXNumberOfFotoAreasComboBox::changeToNumberOfImageAreas(int theNewNumberOfImageAreas)
{
    const int row = rowOf(theNewNumberOfImageAreas);
    if (row == currentIndex())
        return;
    setCurrentIndex(-1);
    setCurrentIndex(row);
    emit activated(row);
}

void KXNumberOfFotoAreasComboBox::emitSelectedNumberOfImageAreas(int theIndex)
{
    emit numberOfImageAreasChanged(itemData(theIndex, Qt::UserRole).toInt());
}

int KXNumberOfFotoAreasComboBox::rowOf(int theNumberOfImageAreas) const
{
    const int row = findData(theNumberOfImageAreas, Qt::UserRole);
    return row < 0 ? 0 : row;
}
