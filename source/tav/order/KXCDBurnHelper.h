#pragma once

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

class KXCDBurner;
class KXCDBurnerThread;

// The chosen burner (the writer) with the image path of the order. Each
// step, building an image or burning it, runs in a burner thread of its
// own while the caller waits with its events processed; every failure is
// put to the user as retry or abort until the step succeeds or is given up.
class KXCDBurnHelper : public QObject
{
    Q_OBJECT

public:
    explicit KXCDBurnHelper(KXCDBurner* writer = nullptr);
    KXCDBurnHelper(const KXCDBurnHelper& other);
    // Takes writer and image path; a running step stays with this object.
    KXCDBurnHelper& operator=(const KXCDBurnHelper& other);
    ~KXCDBurnHelper() override;

    KXCDBurner* writer() const { return myWriter; }
    KXCDBurnerThread* currentThread() const;
    void setIsoFileName(const QString& name) { myIsoFileName = name; }
    QString isoFileName() const { return myIsoFileName; }

    bool burnISOOnly();
    // Where the image of a new order goes: an image-only writer's target,
    // else the configured image name beside the preparation folder.
    QString newIsoFileName();
    bool createIsoFile(const QString& sourceDir, const QString& isoFile);
    bool burnIsoFile(const QString& isoFile, bool testWrite);
    bool burnIsoFile(bool testWrite);
    // Cancels the running step, if any; callable from any thread.
    void cancelCurrentThread();

public slots:
    void handleBurnerThreadError(const QString& theError);

signals:
    void userCanceled();

private:
    bool runStep(KXCDBurnerThread* thread);

    KXCDBurner* myWriter = nullptr;
    KXCDBurnerThread* myCurrentThread = nullptr;
    QString myIsoFileName;
    // Guards the current thread: another thread may cancel it while it ends.
    mutable QMutex myThreadMutex;
};

Q_DECLARE_METATYPE(KXCDBurnHelper)
