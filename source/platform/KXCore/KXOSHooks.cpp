#include "KXOSHooks.h"

#include <QCoreApplication>

#include <csignal>

void initOSPreUI()
{
    // The windows made before the first web view are plain raster windows:
    // a window that might hold OpenGL content makes the X11 platform load
    // the OpenGL driver when it is created, which would be a third of a
    // start. The first web view switches this off again (KXWebEngineModule)
    // and gives itself a window of its own inside a raster window (KXWebView);
    // the OpenGL context the web engine shares with the widgets comes with it.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void initOSHandlers()
{
    // A peer closing a connection must end a request, not the program.
    std::signal(SIGPIPE, SIG_IGN);
}
