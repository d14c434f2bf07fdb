#pragma once

#include "Samples.h"

#include <QStringList>

class KXShippingGroupId;

// What one production of a shipping group of the cart did.
struct ProductionResult
{
    bool produced = false;
    double wallMs = 0;
    int jobs = 0;
    // The top jobs with all their sub-jobs, after the run.
    int jobsInTree = 0;
    // Every file the run wrote into the preparation folder, and its JPEGs.
    QStringList files;
    QStringList jpegs;
    qint64 bytes = 0;
    // Each trip to the GUI thread: from the job's request until the result
    // was handed back to the waiting worker.
    Samples handOffMs;
    // Of that, the drawing in the GUI thread (prepareInMainThread).
    Samples drawingMs;
    // The longest the GUI thread went without a turn of its event loop.
    double longestGuiBlockMs = 0;
    int handOffs = 0;
    QStringList errors;
};

// Produces one shipping group of the cart as a disc order into a folder,
// as the order worker does: the optimizer runs in a thread of its own
// while this (the GUI) thread answers the jobs' drawing requests.
class ProductionRun
{
public:
    static ProductionResult produce(const KXShippingGroupId& group, const QString& output);
};
