#pragma once

#include "KXImportMapping.h"
#include "KXThread.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

// Runs one copy of the mapping in a copy thread, as the importer does, and
// records what reached the GUI thread: progress in order, completion and
// the cancel acknowledgement.
struct KXImportCopyRun
{
    QList<QPair<int, int>> progress;
    int completions = 0;
    int cancellations = 0;

    explicit KXImportCopyRun(KXImportMapping* mapping)
    {
        KXThread thread(QStringLiteral("Fotokopierer"));
        mapping->moveToThread(&thread);
        QObject receiver;
        QEventLoop loop;
        QObject::connect(mapping, &KXImportMapping::importTaskProgress, &receiver,
                         [this](int step, int total) { progress.append(qMakePair(step, total)); });
        QObject::connect(mapping, &KXImportMapping::importTaskComplete, &receiver, [&] {
            ++completions;
            loop.quit();
        });
        QObject::connect(mapping, &KXImportMapping::importTaskCancelled, &receiver, [&] {
            ++cancellations;
            loop.quit();
        });
        thread.startLoop();
        mapping->startImportingFotos();
        loop.exec();
        thread.stopAndWait();
    }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Distinct content per file, so a copy of the wrong file cannot pass.
inline QByteArray patternBytes(int seed, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2654435761u * quint32(seed + 1);
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

// Files the copy leaves in the folder under a temporary name.
inline QStringList temporaryFiles(const QDir& folder)
{
    return folder.entryList({KXVerifiedFileCopy::temporaryPrefix() + QLatin1Char('*')},
                            QDir::Files | QDir::Hidden | QDir::System);
}
