#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>

class QTimer;

// Carries out the start-up actions once the event loop runs: shows the main
// window and hands on the start-up files and the book proposal request.
class KXProgramStartHandler : public QObject, public KXSingleton<KXProgramStartHandler>
{
    Q_OBJECT
    friend class KXSingleton<KXProgramStartHandler>;

public:
    void addStartupFiles(const QStringList& files);
    QStringList startupFiles() const { return myStartupFiles; }

    void setBookProposalSourcePaths(const QStringList& paths);
    QStringList bookProposalSourcePaths() const { return myBookProposalSourcePaths; }
    bool isBookProposalRequested() const { return myBookProposalRequested; }
    void setBookProposalTargetPath(const QString& path) { myBookProposalTargetPath = path; }
    QString bookProposalTargetPath() const { return myBookProposalTargetPath; }

    void scheduleProgramStart();

signals:
    void programStarted();

private slots:
    void programStart();

private:
    KXProgramStartHandler() = default;
    QStringList myStartupFiles;
    QStringList myBookProposalSourcePaths;
    QString myBookProposalTargetPath;
    bool myBookProposalRequested = false;
    QTimer* myTimer = nullptr;
};
