/*
 * Keeps two pictures and shows the one for the view on offer: in the Detail state the list picture
 * with the table's tooltip, otherwise the detail picture.
 */
#include "KXCalendarDetailButton.h"

#include <QCoreApplication>
#include <QVariant>

KXCalendarDetailButton::KXCalendarDetailButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("CalendarTemplate_ContentDetail"));
    setProperty("cssstyle", QStringLiteral("CalendarTemplate_ContentDetail"));
}

void KXCalendarDetailButton::setState(State state)
{
    myState = state;
    const QPixmap& image = state == Detail ? myListImage : myDetailImage;
    setToolTip(state == Detail ? QCoreApplication::translate("TOOLTIP", "Zur Tabellenansicht")
                               : QCoreApplication::translate("TOOLTIP", "Zur Detailansicht"));
    setIcon(QIcon(image));
    setIconSize(image.size());
}

void KXCalendarDetailButton::setListImage(const QString& fileName)
{
    myListImage = QPixmap(fileName);
    // Runs setState() again so that a picture loaded after the state was set still reaches the
    // icon.
    setState(myState);
}

void KXCalendarDetailButton::setDetailImage(const QString& fileName)
{
    myDetailImage = QPixmap(fileName);
    setState(myState);
}
