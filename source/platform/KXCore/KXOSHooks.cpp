#include "KXOSHooks.h"

#include <csignal>

void initOSPreUI()
{
    // Nothing before the application object on this platform: the OpenGL
    // context the web engine shares with the widgets comes with the first
    // web view (KXWebEngineModule).
}

void initOSHandlers()
{
    // A peer closing a connection must end a request, not the program.
    std::signal(SIGPIPE, SIG_IGN);
}
