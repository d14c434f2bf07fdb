#pragma once

#include "KXFoto.h"
#include "KXFotoProblems.h"
#include "KXSingleton.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>

class KXModel;

// Probes the photos of a product just opened off the GUI thread and warns
// once, when the probes are done, about those missing or damaged: opening
// thousands of photos does not hold the editor back. An opening while the
// probes of the one before still run stops them without a warning: that
// product is no longer open, and waiting for its probes would hold the
// window.
class KXOpenedPhotosCheck : public QObject, public KXSingleton<KXOpenedPhotosCheck>
{
    Q_OBJECT
    friend class KXSingleton<KXOpenedPhotosCheck>;

public:
    void start(KXModel* product);
    // The same with the product's photos taken already (those of photo
    // areas and backgrounds).
    void start(KXModel* product, const KXFotoList& fotos);
    bool isRunning() const { return myRunning; }
    // Waits for the probes still running and warns at once (tests, and
    // whoever needs the answer now).
    void waitUntilDone();
    // Stops the probes and waits for those still probing, without a
    // warning: before the program ends (also called as the application
    // object goes), no probe may still read a photo.
    void stop();

signals:
    // The probes ended and the warning, if any, was given.
    void done();

private:
    KXOpenedPhotosCheck();
    void deliver();
    // Tells the probes of the running check to stop; its answer is dropped.
    void dropRunningCheck();

    QThreadPool myPool;
    // Set to stop the running probes; each run has its own.
    std::shared_ptr<std::atomic<bool>> myStop;
    QFutureWatcher<KXFotoProblems> myWatcher;
    // The warning is for the product that is still open.
    QPointer<KXModel> myProduct;
    bool myRunning = false;
};
