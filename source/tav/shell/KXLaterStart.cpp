/*
 * Handles both sides of a second start on a data folder that is already in use. The later program
 * calls handOver(), which passes its arguments through the instance channel and yields its exit
 * code. The running program calls listen(), after which each arrival lands in arrived(): the
 * window comes forward first, then photo folders are opened or, without arguments, a message is
 * queued.
 */
#include "KXLaterStart.h"

#include "KXApplication.h"
#include "KXBasisSettings.h"
#include "KXContentControllerRegistry.h"
#include "KXDataFolderLock.h"
#include "KXDirectoryConfig.h"
#include "KXEditorDockBuilder.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSourceNode.h"
#include "KXInstanceChannel.h"
#include "KXLogger.h"
#include "KXMainWindowHandle.h"
#include "KXProgramOption.h"
#include "KXProgramStartHandler.h"
#include "KXRequestCommon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

bool KXLaterStart::isInteractiveStart()
{
    // An option not listed here counts as interactive, so a new run option without a window has to
    // be added to the cases.
    switch (KXBasisSettings::instance()->runOption()) {
    case static_cast<int>(KXProgramOption::AutomaticPriceUpdate):
    case static_cast<int>(KXProgramOption::ClearAllSettings):
    case static_cast<int>(KXProgramOption::BookProposal):
        return false;
    default:
        return true;
    }
}

int KXLaterStart::handOver(const QStringList& startupFiles, const KXDataFolderLock& lock)
{
    const QString folder = lock.dataFolder();
    if (!isInteractiveStart()) {
        // No window to answer in: the run would change what the other uses.
        QTextStream(stderr) << QCoreApplication::translate("KXLaterStart",
                                                           "tav: Der Datenordner %1 wird bereits von %2 benutzt.")
                                   .arg(QDir::toNativeSeparators(folder),
                                        lock.holder().isEmpty() ? QStringLiteral("einem anderen Programm")
                                                                : lock.holder())
                            << "\n";
        return 1;
    }
    // Success is silent and gives 0; a refusal is logged and shown to the user before the program
    // ends with 1.
    if (KXInstanceChannel::handOver(folder, startupFiles))
        return 0;
    qWarning().noquote() << "data folder held by" << lock.holder() << "which did not take the start-up files";
    KXRequestCommon::instance()->warnProgramRunningWithDataFolder(folder, lock.holder());
    return 1;
}

bool KXLaterStart::listen()
{
    auto* application = qobject_cast<KXApplication*>(QCoreApplication::instance());
    if (!application)
        return false;
    // Connected before listening starts, so that the first arrival already has a receiver. The
    // unique connection keeps a repeated listen() from handling every arrival twice.
    connect(application, &KXApplication::laterStartArrived, this, &KXLaterStart::arrived, Qt::UniqueConnection);
    if (application->listenForLaterStarts(KXDirectoryConfig::dataHome()))
        return true;
    qWarning().noquote() << "later starts cannot reach this program: no socket"
                         << KXInstanceChannel::socketName(KXDirectoryConfig::dataHome());
    return false;
}

void KXLaterStart::arrived(const QStringList& arguments)
{
    KXLogger::instance()->legacyLog(QStringLiteral("TAV:LATERSTART ARGUMENTS:%1").arg(arguments.size()));
    bringWindowForward();
    for (const QString& argument : arguments) {
        // A relative path is skipped, since it would be resolved against this program's working
        // directory and not the later start's. A folder ending in .xvbk is no photo folder:
        // /home/a/Urlaub is opened here, /home/a/Buch.xvbk is not.
        const QFileInfo file(argument);
        // Projects and addresses came as the application's requests.
        if (file.isAbsolute() && file.isDir() && file.suffix() != QLatin1String("xvbk"))
            openPhotoFolder(file.absoluteFilePath());
    }
    // The flag stays set from queueing the message until the call that shows it has returned, so
    // several empty starts in that time lead to one message.
    if (!arguments.isEmpty() || myTelling)
        return;
    // After the later start got its answer, from the event loop.
    myTelling = true;
    QTimer::singleShot(0, this, [this] {
        KXRequestCommon::instance()->informLaterStartHandedOver(KXDirectoryConfig::dataHome());
        myTelling = false;
    });
}

void KXLaterStart::openPhotoFolder(const QString& folder) const
{
    KXProgramStartHandler* start = KXProgramStartHandler::instance();
    if (!start->started()) {
        // Opened with the start's own folder, once the window may appear.
        start->addStartupFiles({folder});
        return;
    }
    // The docks must exist before the folder is selected in the photo selection.
    KXEditorDockBuilder::instance()->ensureBuilt();
    KXContentControllerRegistry::fotoSelectionController()->selectNode(KXFotoSourceNode(QDir(folder)));
}

void KXLaterStart::bringWindowForward()
{
    QWidget* window = KXMainWindowHandle::mainWindow();
    // During the start there may be no window yet; the arguments are still handled by the caller.
    if (!window)
        return;
    // Only the minimized bit is cleared, so a window that was maximized before comes back
    // maximized.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
