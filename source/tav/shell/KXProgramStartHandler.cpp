#include "KXProgramStartHandler.h"

#include "KXGUISettings.h"
#include "KXMainWindow.h"

#include <QTimer>

void KXProgramStartHandler::addStartupFiles(const QStringList& files)
{
    myStartupFiles << files;
}

void KXProgramStartHandler::setBookProposalSourcePaths(const QStringList& paths)
{
    myBookProposalSourcePaths = paths;
    myBookProposalRequested = true;
}

void KXProgramStartHandler::scheduleProgramStart()
{
    if (!myTimer) {
        myTimer = new QTimer(this);
        myTimer->setSingleShot(true);
        connect(myTimer, &QTimer::timeout, this, &KXProgramStartHandler::programStart);
    }
    myTimer->start(500);
}

void KXProgramStartHandler::programStart()
{
    KXMainWindow* window = KXMainWindow::instance();
    if (!window->isVisible())
        KXGUISettings::instance()->restoreWindowGeometry(window);
    emit programStarted();
}
