#pragma once

#include "KXImporterPtpCamera.h"

#include <QStandardItemModel>
#include <QTimer>

class KXImporterPtpDetector;

// The connected cameras and cards: every mounted volume with a "DCIM"
// folder is one row (display name, drive icon, the DCIM path under
// PathRole), and so is every camera that libgphoto2 finds on USB (its
// model, a camera icon, its URL under PathRole). Mounts and USB are
// polled; rows come and go with them. Tests replace the model handed to
// the source box with their own.
class KXImporterCameraVolumes : public QStandardItemModel
{
    Q_OBJECT

public:
    static const int PathRole = Qt::UserRole;
    // True on the rows of cameras on USB.
    static const int CameraRole = Qt::UserRole + 1;

    explicit KXImporterCameraVolumes(QObject* parent = nullptr);

    // Reads the mounts now; also runs every two seconds.
    void refresh();
    // The cameras on USB now: new ones get a row, gone ones lose theirs.
    void setCameras(const QList<KXImporterPtpCamera>& cameras);
    // The row of a camera on USB.
    static QStandardItem* cameraRow(const KXImporterPtpCamera& camera);

private:
    // Removes the rows of the kind whose path is not among the present
    // ones; the paths that keep their row.
    QStringList keepRows(bool cameras, const QStringList& present);

    QTimer myPoll;
    KXImporterPtpDetector* myDetector;
};
