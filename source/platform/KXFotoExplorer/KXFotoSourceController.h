#pragma once

#include <QObject>

// One source of the photo browser (the computer's folders, a device, a service).
class KXFotoSourceController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};
