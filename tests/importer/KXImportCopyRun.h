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

// What a finished copy left behind, as the failure table checks it: the
// sources that failed (in copy order) and those that count as copied, the
// files under a final name that are no exact copy of their own source,
// and the temporary files left in the target. As text, so that a child
// process copying onto a file system of its own can report it.
struct KXImportCopyOutcome
{
    int completions = 0;
    QStringList failed;
    QStringList copied;
    QStringList wrongFinalFiles;
    int finalFiles = 0;
    int temporaryFiles = 0;

    static KXImportCopyOutcome of(const KXImportMapping& mapping, const KXFotoList& photos, const QDir& target,
                                  const KXImportCopyRun& run)
    {
        KXImportCopyOutcome outcome;
        outcome.completions = run.completions;
        for (const KXImportFailure& failure : mapping.failures())
            outcome.failed << failure.source.path() + QStringLiteral(" | ") + failure.reason;
        for (const KXFoto& photo : mapping.copiedSourceFotos())
            outcome.copied << photo.path();
        const QStringList names = target.entryList(QDir::Files);
        outcome.finalFiles = names.size();
        for (const QString& name : names) {
            const QString path = target.filePath(name);
            bool exact = false;
            for (const KXFoto& photo : photos)
                exact = exact || (mapping.targetOf(photo).path() == path && fileBytes(path) == fileBytes(photo.path()));
            if (!exact)
                outcome.wrongFinalFiles << name;
        }
        outcome.temporaryFiles = ::temporaryFiles(target).size();
        return outcome;
    }

    QByteArray toText() const
    {
        QStringList lines{QStringLiteral("completions %1").arg(completions),
                          QStringLiteral("finals %1").arg(finalFiles),
                          QStringLiteral("temporaries %1").arg(temporaryFiles)};
        for (const QString& entry : failed)
            lines << QStringLiteral("failed ") + entry;
        for (const QString& entry : copied)
            lines << QStringLiteral("copied ") + entry;
        for (const QString& entry : wrongFinalFiles)
            lines << QStringLiteral("wrong ") + entry;
        return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    static KXImportCopyOutcome fromText(const QByteArray& text)
    {
        KXImportCopyOutcome outcome;
        for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString key = line.section(QLatin1Char(' '), 0, 0);
            const QString value = line.section(QLatin1Char(' '), 1);
            if (key == QLatin1String("completions"))
                outcome.completions = value.toInt();
            else if (key == QLatin1String("finals"))
                outcome.finalFiles = value.toInt();
            else if (key == QLatin1String("temporaries"))
                outcome.temporaryFiles = value.toInt();
            else if (key == QLatin1String("failed"))
                outcome.failed << value;
            else if (key == QLatin1String("copied"))
                outcome.copied << value;
            else if (key == QLatin1String("wrong"))
                outcome.wrongFinalFiles << value;
        }
        return outcome;
    }
};
