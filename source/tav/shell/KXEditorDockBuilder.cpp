/*
 * Runs a window's dock steps in list order, one per timeout of a zero-interval timer that each
 * step re-arms. The shared index moves on before a step runs, so a nested build call goes on with
 * the next step. Building at once stops the timer.
 */
#include "KXEditorDockBuilder.h"

#include "KXFirstPaintWatcher.h"

#include <QWidget>

KXEditorDockBuilder::KXEditorDockBuilder()
{
    myTurn.setSingleShot(true);
    myTurn.setInterval(0);
    connect(&myTurn, &QTimer::timeout, this, &KXEditorDockBuilder::buildNextStep);
}

void KXEditorDockBuilder::setSteps(const QList<Step>& steps)
{
    ensureBuilt();
    mySteps = steps;
    myNextStep = 0;
}

void KXEditorDockBuilder::buildAfterFirstPaint(QWidget* page)
{
    // The page of an earlier window no longer starts anything.
    if (myWatcher)
        disconnect(myWatcher, nullptr, &myTurn, nullptr);
    KXFirstPaintWatcher* watcher = KXFirstPaintWatcher::of(page);
    myWatcher = watcher;
    if (!watcher || watcher->hasPainted()) {
        myTurn.start();
        return;
    }
    // Connected after the start-up report, which is written first.
    connect(watcher, &KXFirstPaintWatcher::painted, &myTurn, QOverload<>::of(&QTimer::start));
}

void KXEditorDockBuilder::ensureBuilt()
{
    myTurn.stop();
    while (!isBuilt())
        mySteps.at(myNextStep++)();
}

void KXEditorDockBuilder::buildOneStep()
{
    if (!isBuilt())
        mySteps.at(myNextStep++)();
}

void KXEditorDockBuilder::buildNextStep()
{
    if (isBuilt())
        return;
    mySteps.at(myNextStep++)();
    // Asked again because the step may itself have built the rest through ensureBuilt().
    if (!isBuilt())
        myTurn.start();
}
