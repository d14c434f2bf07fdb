#pragma once

#include <QObject>

// Builds a photo-book proposal without a window and ends the run.
class KXAutoBookServiceProposalCreator : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookServiceProposalCreator(const QString& targetPath, QObject* parent = nullptr);
    QString targetPath() const { return myTargetPath; }

public slots:
    void startBuildingProposal();

private:
    QString myTargetPath;
};
