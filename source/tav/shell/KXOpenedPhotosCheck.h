#pragma once

#include "KXFotoProblems.h"
#include "KXSingleton.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

class KXModel;

// Probes the photos of a product just opened off the GUI thread and warns
// once, when the probes are done, about those missing or damaged: opening
// thousands of photos does not hold the editor back. An opening while the
// probes of the one before still run waits for them, so each opening is
// warned about once, in order.
class KXOpenedPhotosCheck : public QObject, public KXSingleton<KXOpenedPhotosCheck>
{
    Q_OBJECT
    friend class KXSingleton<KXOpenedPhotosCheck>;

public:
    void start(KXModel* product);
    bool isRunning() const { return myRunning; }
    // Waits for the probes still running and warns at once (tests, and
    // whoever needs the answer now).
    void waitUntilDone();

signals:
    // The probes ended and the warning, if any, was given.
    void done();

private:
    KXOpenedPhotosCheck();
    void deliver();

    QThreadPool myPool;
    QFutureWatcher<KXFotoProblems> myWatcher;
    // The warning is for the product that is still open.
    QPointer<KXModel> myProduct;
    bool myRunning = false;
};
