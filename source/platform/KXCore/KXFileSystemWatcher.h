#pragma once

#include "KXSingleton.h"

#include <QObject>

// Tells the program that files of the resources changed (new designs).
class KXFileSystemWatcher : public QObject, public KXSingleton<KXFileSystemWatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXFileSystemWatcher>;

public:
    void emitFilesChanged() { emit filesChanged(); }

signals:
    void filesChanged();

private:
    KXFileSystemWatcher() = default;
};
