/*
 * Builds the colour menu afresh each time it is shown, from the names, titles and prices stored in
 * the action. Prices may arrive before or during display: setSpotColorPrice() stores them and, if
 * a menu exists, finds the entry by object name and rewrites its text. A chosen entry is only
 * reported by signal; the stored colour changes through setSpotColor().
 */
#include "KXSpotColorAction.h"

#include <QCursor>
#include <QMenu>
#include <QToolButton>

KXSpotColorAction::KXSpotColorAction(QObject* parent) : QAction(parent) {}

KXSpotColorAction::~KXSpotColorAction()
{
    // The menu is created without a parent, so nothing else would delete it if it is still open.
    delete myPopUp;
}

QString KXSpotColorAction::entryText(const QString& colour) const
{
    const QString title = myTitles.value(colour, colour);
    const QString price = myPrices.value(colour);
    // A colour "blue" without a title but with the price "2.00" reads "blue (+ 2.00)".
    return price.isEmpty() ? title : tr("%1 (+ %2)").arg(title, price);
}

void KXSpotColorAction::setSpotColorPrice(const QString& colour, const QString& priceText)
{
    myPrices.insert(colour, priceText);
    if (myPopUp)
        if (auto* entry = myPopUp->findChild<QAction*>(QStringLiteral("spotColor_%1").arg(colour)))
            entry->setText(entryText(colour));
    emit spotColorPriceChanged(colour, priceText);
}

void KXSpotColorAction::showPopUp()
{
    emit popUpRequested();
    // Emitted before the menu is built, so prices set by directly connected slots are already in
    // the entries.
    emit pleaseUpdateSpotColorPrices();
    delete myPopUp;
    myPopUp = new QMenu();
    myPopUp->setObjectName(QStringLiteral("SpotColorPopUp"));
    myPopUp->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [this](const QString& colour, const QString& text) {
        QAction* entry = myPopUp->addAction(text);
        entry->setObjectName(QStringLiteral("spotColor_%1").arg(colour.isEmpty() ? QStringLiteral("none") : colour));
        entry->setCheckable(true);
        entry->setChecked(colour == myColour);
        connect(entry, &QAction::triggered, this, [this, colour] { emit spotColorChosen(colour); });
    };
    for (const QString& colour : myColours)
        add(colour, entryText(colour));
    myPopUp->addSeparator();
    add(QString(), tr("Ohne Schmuckfarbe"));
    // The mouse position stands unless a visible tool button shows the action; the first such
    // button wins.
    QPoint where = QCursor::pos();
    for (QWidget* widget : associatedWidgets()) {
        auto* button = qobject_cast<QToolButton*>(widget);
        if (button && button->isVisible()) {
            where = button->mapToGlobal(QPoint(0, button->height()));
            break;
        }
    }
    myPopUp->popup(where);
}
