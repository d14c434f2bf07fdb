#pragma once

#include "KXModelLoadMode.h"
#include "KXSingleton.h"

#include <QFileInfo>
#include <QObject>
#include <QSet>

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
    // The user may upload and download projects; which products are (to be) uploaded.
    bool allowInteractiveUse() const { return true; }
    bool isUploadedOrScheduledForUpload(const QObject* model) const { return myUploaded.contains(model); }
    void scheduleForUpload(const QObject* model)
    {
        myUploaded.insert(model);
        // A later product may get the address of a deleted one.
        connect(model, &QObject::destroyed, this, [this, model]() { myUploaded.remove(model); });
        emit onlineProjectStateChanged();
    }

signals:
    void loadFile(QFileInfo file, KXModelLoadMode mode);
    void onlineProjectStateChanged();

private:
    KXOnlineProjectManager() = default;
    QSet<const QObject*> myUploaded;
};
