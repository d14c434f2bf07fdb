#pragma once

#include "KXModelLoadMode.h"
#include "KXOrderProjectInfo.h"
#include "KXSingleton.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSet>

class KXModel;

// Projects of the cloud photo store: their uploads and downloads. The
// uploads of ordered projects run in the background
// (KXPicVaultDatabase::orderUploads()) after the call returns.
class KXOnlineProjectManager : public QObject, public KXSingleton<KXOnlineProjectManager>
{
    Q_OBJECT
    friend class KXSingleton<KXOnlineProjectManager>;

public:
    // True when the program may quit: no upload runs, or the user lets it
    // be broken off.
    bool checkRunningUploads() const;
    // An upload after an order or of a project to the store still running.
    bool unfinishedUploads() const;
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

    // Queues the saved project file of each ordered product; a product
    // never saved has no file and is reported as not uploaded.
    void uploadProjectsByOrder(const QHash<KXModel*, KXOrderProjectInfo>& projects);
    // The order wizard that offered the upload was closed.
    void onOrderWizardClosed();
    // The projects handed over by the last order.
    int orderedProjectCount() const { return myOrderedProjects; }

signals:
    void loadFile(QFileInfo file, KXModelLoadMode mode);
    void onlineProjectStateChanged();

private:
    KXOnlineProjectManager() = default;
    QSet<const QObject*> myUploaded;
    int myOrderedProjects = 0;
};
