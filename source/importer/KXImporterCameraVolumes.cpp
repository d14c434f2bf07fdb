#include "KXImporterCameraVolumes.h"

#include <QDir>
#include <QFileIconProvider>
#include <QSet>
#include <QStorageInfo>

namespace {
const int POLL_MSEC = 2000;
}

KXImporterCameraVolumes::KXImporterCameraVolumes(QObject* parent) : QStandardItemModel(parent)
{
    connect(&myPoll, &QTimer::timeout, this, &KXImporterCameraVolumes::refresh);
    myPoll.start(POLL_MSEC);
    refresh();
}

void KXImporterCameraVolumes::refresh()
{
    QStringList present;
    QHash<QString, QString> names;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QDir dcim(QDir(volume.rootPath()).filePath(QStringLiteral("DCIM")));
        if (!dcim.exists())
            continue;
        present << dcim.absolutePath();
        names.insert(dcim.absolutePath(), volume.displayName());
    }
    // Rows are told apart by their folder: two cards may share a name.
    QSet<QString> listed;
    for (int row = rowCount() - 1; row >= 0; --row) {
        const QString path = item(row)->data(PathRole).toString();
        if (present.contains(path))
            listed.insert(path);
        else
            removeRow(row);
    }
    for (const QString& path : present) {
        if (listed.contains(path))
            continue;
        auto* row = new QStandardItem(QFileIconProvider().icon(QFileIconProvider::Drive), names.value(path));
        row->setData(path, PathRole);
        row->setEditable(false);
        appendRow(row);
    }
}
