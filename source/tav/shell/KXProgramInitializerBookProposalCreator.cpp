/*
 * Sets up the program, lets a one-shot timer start the proposal creator from inside the event
 * loop, and returns that loop's result as the exit code.
 */
#include "KXProgramInitializerBookProposalCreator.h"

#include "KXAutoBookServiceProposalCreator.h"
#include "KXInitializer.h"
#include "KXProgramStartHandler.h"

#include <QApplication>
#include <QTimer>

void KXProgramInitializerBookProposalCreator::programModeDependentInit()
{
}

int KXProgramInitializerBookProposalCreator::runApplication(const QStringList&)
{
    KXInitializer::instance()->setup(KXInitializerOption(3));
    auto* timer = new QTimer();
    timer->setSingleShot(true);
    // The target path is read here, so the start handler must have it before runApplication() is
    // called.
    auto* creator = new KXAutoBookServiceProposalCreator(KXProgramStartHandler::instance()->bookProposalTargetPath());
    QObject::connect(timer, &QTimer::timeout, creator, &KXAutoBookServiceProposalCreator::startBuildingProposal);
    timer->start(50);
    return QApplication::exec();
}
