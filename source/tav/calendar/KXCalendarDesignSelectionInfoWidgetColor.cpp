/*
 * Fills the help pop-up with the explanation of the base colour and a tip on freely designable
 * calendars.
 */
#include "KXCalendarDesignSelectionInfoWidgetColor.h"

#include <QLayout>

KXCalendarDesignSelectionInfoWidgetColor::KXCalendarDesignSelectionInfoWidgetColor(QWidget* parent, const QString& headline)
    : KXCalendarDesignSelectionInfoWidget(parent)
{
    // This call leaves the name empty and no setName() follows, which is what makes showEvent()
    // log "Farben"; the headline passed in is only displayed.
    createWidgetWithFooter(headline,
                           tr("Besteht der Wunsch nach einem farbigen Kalender, wählen Sie hier eine Grundfarbe<br>und "
                              "erhalten direkt einen ersten Eindruck in den Vorschaubildern. Das Farbschemata<br>kann "
                              "im Editor noch beliebig verändert werden."),
                           tr("Filtern Sie unter Designs nach „Frei gestaltbar“ um Kalender zu finden,<br>die besonders "
                              "viel Gestaltungsfreiraum für Farbe bieten."));
}
