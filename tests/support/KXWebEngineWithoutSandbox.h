#pragma once

#include <QtGlobal>

// The web engine's sandbox cannot run in the test environment (tests may run
// as root); the engine reads this before its first page.
struct KXWebEngineWithoutSandbox
{
    KXWebEngineWithoutSandbox()
    {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
};
// One for the whole test program, set before main runs.
inline const KXWebEngineWithoutSandbox webEngineWithoutSandbox;
