#pragma once

#include "KXModelSaver.h"
#include "KXSingleton.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

// Writes prepared project files on a thread of its own, so the window keeps
// taking its events while the document is turned into text, checked and
// written with its backup copy. Writes run one after another in the order
// they were asked for, never two at once. Each result comes back in the
// thread that owns the writer (the GUI thread) as written().
class KXProjectFileWriter : public QObject, public KXSingleton<KXProjectFileWriter>
{
    Q_OBJECT
    friend class KXSingleton<KXProjectFileWriter>;

public:
    void write(const KXModelSaver::Prepared& file);
    // Whether a write is queued or under way.
    bool isWriting() const;
    // Blocks until no write is queued or under way; results stay queued
    // for the event loop.
    void waitUntilWritten();
    // Blocks until no write is queued or under way and delivers the
    // results now. False when one of the writes delivered here failed.
    bool finishAll();

signals:
    // error is for the user (German), empty when the file was written.
    void written(const QString& path, bool ok, const QString& error);

private:
    struct Result
    {
        QString path;
        bool ok = false;
        QString error;
        bool production = false;
    };

    KXProjectFileWriter();
    // Emits written() for every result not yet delivered; true when all
    // of them were written.
    bool deliver();

    QThreadPool myPool;
    mutable QMutex myMutex;
    QList<Result> myResults;
    int myOpenWrites = 0;
};
