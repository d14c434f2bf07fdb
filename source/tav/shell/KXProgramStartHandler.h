#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// Decides what the start-up arguments mean (project file, bundle folder,
// photo folder, an address for the program) and carries out the start
// actions once the event loop runs and the pre-start phase lets the editor
// window appear.
class KXProgramStartHandler : public QObject, public KXSingleton<KXProgramStartHandler>
{
    Q_OBJECT
    friend class KXSingleton<KXProgramStartHandler>;

public:
    static const int POLL_INTERVAL_MS = 500;

    void addStartupFiles(const QStringList& arguments);
    QString projectToLoad() const { return myProjectToLoad; }
    QString directoryToOpen() const { return myDirectoryToOpen; }

    void setBookProposalSourcePaths(const QStringList& paths);
    QStringList bookProposalSourcePaths() const { return myBookProposalSourcePaths; }
    bool isBookProposalRequested() const { return myProposalRequested; }
    void setBookProposalTargetPath(const QString& path) { myBookProposalTargetPath = path; }
    QString bookProposalTargetPath() const { return myBookProposalTargetPath; }

    bool openSelectedProject();
    bool openSelectedDir();
    void createBookProposal() const;
    void warnIfDataFolderNotWritable() const;
    QTimer* startTimer() { return &myStartTimer; }
    bool started() const { return myStarted; }

public slots:
    void run();
    void scheduleProgramStart();
    void onTimeout();

private:
    KXProgramStartHandler() = default;

    QString myProjectToLoad;
    QString myDirectoryToOpen;
    bool myProposalRequested = false;
    QStringList myBookProposalSourcePaths;
    QString myBookProposalTargetPath;
    QTimer myStartTimer;
    bool myStarted = false;
};
