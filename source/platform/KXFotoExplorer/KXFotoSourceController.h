#pragma once

#include "KXFotoSourceNode.h"

#include <QObject>

// One source of the photo browser (the computer's folders, a device, a service).
class KXFotoSourceController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The source reads the photos of the node (a device) from now on, or
    // has ended reading them (read, failed or dropped).
    void loadingInProgress(const KXFotoSourceNode& node, bool inProgress);
};
