/*
 * Fills the help pop-up with one text on holidays, personal entries, start date and region,
 * without a tip below.
 */
#include "KXCalendarDesignSelectionInfoWidgetStartDate.h"

#include <QLayout>

KXCalendarDesignSelectionInfoWidgetStartDate::KXCalendarDesignSelectionInfoWidgetStartDate(QWidget* parent, const QString& headline)
    : KXCalendarDesignSelectionInfoWidget(parent)
{
    // createWidget() also stores the headline as the name, so no setName() is needed here. The
    // line breaks in the text are set by hand and determine how wide the pop-up gets.
    createWidget(headline,
                 tr("Aktivieren Sie „Feiertage & Schulferien“, wenn diese im Kalender hervorgehoben werden<br>sollen. "
                    "Ausreichend Platz vorausgesetzt, wird auch der Name des Feiertages angezeigt.<br><br>Aktivieren "
                    "Sie „Eigene Einträge“ für die Möglichkeit Geburtstage oder besondere<br>Ereignisse "
                    "einzusetzen.<br><br>Mit der Einstellung „Startdatum“ legen Sie den Monat und das Jahr fest, an "
                    "dem Ihr<br>Kalender beginnen soll. „Land“ und „Bundesland“ werden für die Anzeige der "
                    "Feiertage<br>und Schulferien benötigt."));
}
