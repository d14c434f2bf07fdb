#pragma once

#include <QObject>

// Builds a photo-book proposal from the start handler's source folders.
// The assistant builds it in the editor, as it does for a person: the
// program's window comes up with the editor for the proposal. Without a
// target path the editor stays for the user, whose quit ends the run;
// with one the proposal is saved there as a project and the run ends, with
// exit code 1 when it could not be saved.
class KXAutoBookServiceProposalCreator : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookServiceProposalCreator(const QString& targetPath, QObject* parent = nullptr);
    QString targetPath() const { return myTargetPath; }

public slots:
    void startBuildingProposal();

private:
    bool saveProposal() const;

    QString myTargetPath;
};
