/*
 * Reads and edits the environment variables that steer the web engine's sandbox. A change reaches
 * this process's environment only and has to be made before the engine reads it. The later query
 * looks at the variables again, so it also notices a switch set from outside.
 */
#include "KXWebEngineSandbox.h"

#include <QList>
#include <QtGlobal>

#include <unistd.h>

const QByteArray KXWebEngineSandbox::NO_SANDBOX_SWITCH = QByteArrayLiteral("--no-sandbox");

namespace {
const char* FLAGS_VARIABLE = "QTWEBENGINE_CHROMIUM_FLAGS";
// The engine's own environment switch does the same as the flag.
const char* DISABLE_VARIABLE = "QTWEBENGINE_DISABLE_SANDBOX";
}

bool KXWebEngineSandbox::runsAsRoot()
{
    return geteuid() == 0;
}

QByteArray KXWebEngineSandbox::withNoSandbox(const QByteArray& flags)
{
    // Whole words are compared, so a longer flag that merely contains the switch does not count as
    // the switch.
    const QList<QByteArray> words = flags.simplified().split(' ');
    if (words.contains(NO_SANDBOX_SWITCH))
        return flags;
    return flags.trimmed().isEmpty() ? NO_SANDBOX_SWITCH : flags.trimmed() + ' ' + NO_SANDBOX_SWITCH;
}

bool KXWebEngineSandbox::switchOffForRoot()
{
    if (!runsAsRoot())
        return false;
    qputenv(FLAGS_VARIABLE, withNoSandbox(qgetenv(FLAGS_VARIABLE)));
    return true;
}

bool KXWebEngineSandbox::isSwitchedOff()
{
    return qgetenv(FLAGS_VARIABLE).simplified().split(' ').contains(NO_SANDBOX_SWITCH)
           || !qEnvironmentVariableIsEmpty(DISABLE_VARIABLE);
}

void KXWebEngineSandbox::logWhenSwitchedOff()
{
    if (!isSwitchedOff())
        return;
    qWarning("web engine starts without its sandbox%s", runsAsRoot() ? " (the program runs as root)" : "");
}
