/*
 * Decides for four menu actions whether they can be used and puts the answer into the menu.
 * reasonFor alone holds the decision, and applyTo derives both the enabled state and the tool tip
 * from its text. Nothing is remembered between calls, so apply can be repeated whenever the server
 * address changes.
 */
#include "KXUnavailableActions.h"

#include "KXActionRegistry.h"
#include "KXServerAddress.h"

#include <QAction>
#include <QCoreApplication>

namespace {
const int HELP_ACTIONS[] = {1135, 1170};
const int CHECK_FOR_UPDATES = 163;
const int NEW_WINDOW = 334;

QString tr(const char* text)
{
    return QCoreApplication::translate("KXUnavailableActions", text);
}

bool hasServer()
{
    return !KXServerAddress::baseUrl().isEmpty();
}
}

// The new window is refused with or without a server, the other three only while the base URL is
// empty. Unlisted types get an empty reason.
QString KXUnavailableActions::reasonFor(int actionType)
{
    if (actionType == NEW_WINDOW)
        // Two windows would write the same cart, settings and autosave
        // copies at once.
        return tr("Nicht verfügbar: Ein zweites Fenster würde denselben Datenordner gleichzeitig bearbeiten. "
                  "Öffnen Sie Ihre Projekte nacheinander in diesem Fenster.");
    if (actionType == CHECK_FOR_UPDATES && !hasServer())
        return tr("Nicht verfügbar: Für diese Installation ist kein Server eingerichtet, "
                  "bei dem nach Aktualisierungen gesucht werden kann.");
    for (int help : HELP_ACTIONS) {
        if (actionType == help && !hasServer())
            return tr("Nicht verfügbar: Für diese Installation ist kein Server eingerichtet, "
                      "der die Online-Hilfe bereitstellt.");
    }
    return QString();
}

void KXUnavailableActions::applyTo(int actionType)
{
    QAction* action = KXActionRegistry::instance()->action(actionType);
    if (!action)
        return;
    const QString reason = reasonFor(actionType);
    action->setEnabled(reason.isEmpty());
    // An empty tool tip shows the action's text again.
    action->setToolTip(reason);
}

void KXUnavailableActions::apply()
{
    // A further entry in HELP_ACTIONS must be added here too, or apply passes it by.
    for (int type : {HELP_ACTIONS[0], HELP_ACTIONS[1], CHECK_FOR_UPDATES, NEW_WINDOW})
        applyTo(type);
}
