#pragma once

#include <QStandardItemModel>
#include <QTimer>

// The connected cameras and cards: every mounted volume with a "DCIM"
// folder is one row (display name, folder icon, the DCIM path under
// Qt::UserRole). Mounts are polled; rows come and go with them. Tests
// replace the model handed to the source box with their own.
class KXImporterCameraVolumes : public QStandardItemModel
{
    Q_OBJECT

public:
    static const int PathRole = Qt::UserRole;

    explicit KXImporterCameraVolumes(QObject* parent = nullptr);

    // Reads the mounts now; also runs every two seconds.
    void refresh();

private:
    QTimer myPoll;
};
