#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>

class KXDataFolderLock;

// One tav per data folder. The program that holds the folder's lock
// (KXDataFolderLock) takes the start-up arguments of later starts through
// the application object (KXApplication::listenForLaterStarts): projects
// and addresses arrive as its file-open and external requests, photo
// folders open in the photo browser, and the window comes forward; a
// later start without arguments is told about there. The later start hands
// its arguments over and ends; when the running program does not take
// them (it does not answer, or it is not tav's window), the later start
// says so in German and ends with exit code 1.
class KXLaterStart : public QObject, public KXSingleton<KXLaterStart>
{
    Q_OBJECT
    friend class KXSingleton<KXLaterStart>;

public:
    // In a later start: the exit code of the program (0 handed over).
    static int handOver(const QStringList& startupFiles, const KXDataFolderLock& lock);
    // Whether this start shows the program's window (the run options of
    // price updates, clearing the settings and book proposals do not).
    static bool isInteractiveStart();
    // In the program that holds the lock.
    bool listen();

private:
    KXLaterStart() = default;
    void arrived(const QStringList& arguments);
    void openPhotoFolder(const QString& folder) const;
    static void bringWindowForward();

    bool myTelling = false;
};
