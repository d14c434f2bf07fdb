#pragma once

#include <QByteArray>

// The web engine refuses to start as root with its sandbox on, and takes
// the program down with it the moment the first page shows. A program
// that shows web pages calls switchOffForRoot() before its application
// object exists: run by root, the engine's flags get its no-sandbox switch
// (other users keep the sandbox). The first web view of the run writes to
// the log that the engine runs without it.
class KXWebEngineSandbox
{
public:
    static const QByteArray NO_SANDBOX_SWITCH;

    // True when the switch was added (or was there already) for root.
    static bool switchOffForRoot();
    // Whether this run's engine starts without its sandbox.
    static bool isSwitchedOff();
    // The flags with the no-sandbox switch added once.
    static QByteArray withNoSandbox(const QByteArray& flags);
    // Writes one log line when the engine runs without its sandbox.
    static void logWhenSwitchedOff();

private:
    static bool runsAsRoot();
};
