#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class KXAutoBookProposalConfig;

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
    // What was handed at start, in order.
    QStringList startupArguments() const { return myStartupArguments; }
    QString projectToLoad() const { return myProjectToLoad; }
    QString directoryToOpen() const { return myDirectoryToOpen; }

    void setBookProposalSourcePaths(const QStringList& paths);
    QStringList bookProposalSourcePaths() const { return myBookProposalSourcePaths; }
    bool isBookProposalRequested() const { return myProposalRequested; }
    void setBookProposalTargetPath(const QString& path) { myBookProposalTargetPath = path; }
    QString bookProposalTargetPath() const { return myBookProposalTargetPath; }

    bool openSelectedProject();
    bool openSelectedDir();
    // A proposal of the photos of the source folders, checked as a drop
    // checks them (with its message).
    void createBookProposal() const;
    // A proposal of these photos, checked already.
    void createBookProposalOf(const KXFotoList& photos) const;
    void warnIfDataFolderNotWritable() const;
    // The partner's shop as the key account's data describes it.
    void applyKeyAccountShop() const;
    static void loadPictureFormatsAside();
    QTimer* startTimer() { return &myStartTimer; }
    bool started() const { return myStarted; }

public slots:
    void run();
    void scheduleProgramStart();
    void onTimeout();

private:
    KXProgramStartHandler() = default;
    void buildProposal(const KXAutoBookProposalConfig& config) const;

    QStringList myStartupArguments;
    QString myProjectToLoad;
    QString myDirectoryToOpen;
    bool myProposalRequested = false;
    QStringList myBookProposalSourcePaths;
    QString myBookProposalTargetPath;
    QTimer myStartTimer;
    bool myStarted = false;
};
