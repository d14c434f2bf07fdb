// Child process of the disk-full row of the copy failure table, run inside
// "unshare -rm" (its own user and mount namespace): mounts a 1 MiB tmpfs on
// the given folder, copies every file of the source folder into it as the
// importer does and prints what the copy left behind (KXImportCopyOutcome).
// Exit code 3: the tmpfs could not be mounted.
#include "KXImportCopyRun.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/mount.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QByteArray mountPoint = argv[2];
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0) {
        std::perror("mount");
        return 3;
    }
    const QDir target(QDir(QString::fromLocal8Bit(mountPoint)).filePath(QStringLiteral("target")));
    KXFotoList photos;
    for (const QString& name : sources.entryList(QDir::Files, QDir::Name))
        photos << KXFoto(sources.absoluteFilePath(name));
    auto* mapping = new KXImportMapping;
    mapping->configure(photos, target);
    const KXImportCopyRun run(mapping);
    const QByteArray report = KXImportCopyOutcome::of(*mapping, photos, target, run).toText();
    delete mapping;
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    return 0;
}
