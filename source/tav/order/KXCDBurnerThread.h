#pragma once

#include "KXThread.h"

#include <QMutex>
#include <QString>

#include <atomic>

class KXCDBurner;

// Runs one image build or one burn on a burner. A failed attempt is
// reported through error() and then waits until retry() repeats it with
// the same parameters or cancel() ends the thread without success.
class KXCDBurnerThread : public KXThread
{
    Q_OBJECT

public:
    explicit KXCDBurnerThread(KXCDBurner* burner);

    void setBurnParameters(const QString& isoFile, bool testWrite);
    void setISOParameters(const QString& sourceDir, const QString& isoFile);
    // One attempt; true when it succeeded.
    bool createIsoOrCD();
    QString lastErrorMessage() const;

public slots:
    void run() override;
    void retry();
    void cancel() override;

signals:
    void error(const QString& message);

private:
    enum Mode : unsigned int { BuildImage = 0, Burn = 1 };

    KXCDBurner* myBurner;
    bool myTestWrite = false;
    QString mySourceDir;
    QString myIsoFile;
    unsigned int myMode = Burn;
    // Read by the polling loop without the lock, written under it.
    std::atomic<bool> myErrorPending{false};
    QMutex myMutex;
};
