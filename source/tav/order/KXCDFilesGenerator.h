#pragma once

#include <QDir>
#include <QObject>
#include <QString>

class KXOptimizer;

// Writes the auxiliary files of an order disc into the order folder: the
// empty "Offline2.clt" and "zzz.pad" of 1 MiB zero bytes. After the disc
// output, cleanup() lets the production run again and removes the folder.
class KXCDFilesGenerator : public QObject
{
    Q_OBJECT

public:
    static constexpr int PAD_BLOCK_SIZE = 1024;
    static constexpr int PAD_BLOCK_COUNT = 1024;

    KXCDFilesGenerator(const QDir& targetDir, KXOptimizer* optimizer);

    bool makeHelpFiles();
    // Each answers the file name written; empty when it could not be opened.
    QString makeEmptyFile();
    QString makePadFile();
    // False, after a warning, for an empty name.
    bool checkFile(const QString& name);
    void writeFileFailed(const QDir& dir, const QString& name);
    // Marks the production jobs undone and removes the target folder.
    bool cleanup();

private:
    QDir myTargetDir;
    KXOptimizer* myOptimizer;
};
