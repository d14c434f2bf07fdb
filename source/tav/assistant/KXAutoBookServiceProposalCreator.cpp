#include "KXAutoBookServiceProposalCreator.h"

#include <QCoreApplication>
#include <QDebug>

KXAutoBookServiceProposalCreator::KXAutoBookServiceProposalCreator(const QString& targetPath, QObject* parent)
    : QObject(parent), myTargetPath(targetPath)
{
}

void KXAutoBookServiceProposalCreator::startBuildingProposal()
{
    // The book assistant is not part of this build yet: say so and end the
    // run with a failure code instead of leaving the process waiting.
    qWarning().noquote() << "book proposal for" << myTargetPath << "cannot be built: no book assistant available";
    QCoreApplication::exit(1);
}
