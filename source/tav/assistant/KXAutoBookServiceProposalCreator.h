#pragma once

#include <QObject>

// Builds a photo-book proposal from the start handler's source folders.
// Their photos are checked first as a drop on the photo tab checks them:
// those a drop refuses are left out and named in the log and on standard
// error; a folder that does not exist, or none holding a readable photo,
// ends the run with exit code 1 and a German sentence, before anything is
// built or written. The assistant builds the proposal in the editor, as it
// does for a person: the program's window comes up with the editor for the
// proposal. Without a target path the editor stays for the user, whose
// quit ends the run; with one the proposal is saved there as a project and
// the run ends, with exit code 1 when it could not be saved.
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
