#pragma once

#include "KXModelLoadMode.h"
#include "KXSingleton.h"

#include <QFileInfo>
#include <QObject>

// Projects of the cloud photo store: their uploads and downloads. Nothing
// is uploaded by this build, so no upload ever holds the program open.
class KXOnlineProjectManager : public QObject, public KXSingleton<KXOnlineProjectManager>
{
    Q_OBJECT
    friend class KXSingleton<KXOnlineProjectManager>;

public:
    bool checkRunningUploads() const { return true; }
    bool unfinishedUploads() const { return false; }
    void cleanUpBeforeExit() {}

signals:
    void loadFile(QFileInfo file, KXModelLoadMode mode);

private:
    KXOnlineProjectManager() = default;
};
