/*
 * Keeps two kinds of rows in one model, told apart by CameraRole: refresh() renews the mounted
 * volumes on each timer tick, setCameras() the USB cameras when the detector reports. Both collect
 * the paths present now, let keepRows() remove the stale rows of their kind, and append only the
 * paths it did not return. Rows that stay are not rebuilt, so a view's indexes to them remain
 * valid.
 */
#include "KXImporterCameraVolumes.h"

#include "KXImporterPtpDetector.h"

#include <QDir>
#include <QFileIconProvider>
#include <QIcon>
#include <QStorageInfo>

namespace {
const int POLL_MSEC = 2000;
}

KXImporterCameraVolumes::KXImporterCameraVolumes(QObject* parent)
    : QStandardItemModel(parent), myDetector(new KXImporterPtpDetector(this))
{
    connect(&myPoll, &QTimer::timeout, this, &KXImporterCameraVolumes::refresh);
    connect(myDetector, &KXImporterPtpDetector::detected, this, &KXImporterCameraVolumes::setCameras);
    myPoll.start(POLL_MSEC);
    // Fills the list at once; the timer's first tick comes only after two seconds.
    refresh();
    myDetector->detect();
}

QStringList KXImporterCameraVolumes::keepRows(bool cameras, const QStringList& present)
{
    // Rows are told apart by their path: two cards may share a name.
    QStringList listed;
    // Runs backwards because removeRow() moves the later rows up: going forwards, removing row 1
    // would put old row 2 in its place and skip it.
    for (int row = rowCount() - 1; row >= 0; --row) {
        // Mounted rows never set CameraRole; their missing value reads as false.
        if (item(row)->data(CameraRole).toBool() != cameras)
            continue;
        const QString path = item(row)->data(PathRole).toString();
        if (present.contains(path))
            listed << path;
        else
            removeRow(row);
    }
    return listed;
}

void KXImporterCameraVolumes::setCameras(const QList<KXImporterPtpCamera>& cameras)
{
    QStringList present;
    for (const KXImporterPtpCamera& camera : cameras)
        present << camera.url().toString();
    // With A and B listed and B and C reported, A is removed, B is returned and only C gets a new
    // row.
    const QStringList listed = keepRows(true, present);
    for (const KXImporterPtpCamera& camera : cameras) {
        if (!listed.contains(camera.url().toString()))
            appendRow(cameraRow(camera));
    }
}

QStandardItem* KXImporterCameraVolumes::cameraRow(const KXImporterPtpCamera& camera)
{
    // The row has no owner until the model takes it over in appendRow().
    auto* row = new QStandardItem(
        QIcon::fromTheme(QStringLiteral("camera-photo"), QFileIconProvider().icon(QFileIconProvider::Drive)),
        camera.model());
    row->setData(camera.url().toString(), PathRole);
    row->setData(true, CameraRole);
    row->setEditable(false);
    return row;
}

void KXImporterCameraVolumes::refresh()
{
    QStringList present;
    QHash<QString, QString> names;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready counts as gone: its row disappears until a later poll finds
        // it ready.
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QDir dcim(QDir(volume.rootPath()).filePath(QStringLiteral("DCIM")));
        if (!dcim.exists())
            continue;
        present << dcim.absolutePath();
        names.insert(dcim.absolutePath(), volume.displayName());
    }
    const QStringList listed = keepRows(false, present);
    for (const QString& path : present) {
        if (listed.contains(path))
            continue;
        auto* row = new QStandardItem(QFileIconProvider().icon(QFileIconProvider::Drive), names.value(path));
        row->setData(path, PathRole);
        row->setEditable(false);
        appendRow(row);
    }
}
