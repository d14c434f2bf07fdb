#include "KXOSHooks.h"

#include <QCoreApplication>
#include <csignal>

void initOSPreUI()
{
    // The web engine shares OpenGL contexts with the widgets; Qt wants this
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void initOSHandlers()
{
    // A peer closing a connection must end a request, not the program.
    std::signal(SIGPIPE, SIG_IGN);
}
