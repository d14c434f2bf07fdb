#pragma once

#include "KXNetworkAnswer.h"
#include "KXNetworkRequest.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSslError>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class KXNetworkCancel;
class QNetworkAccessManager;
class QSaveFile;

// One running request of a KXNetworkClient. It reads the answer as it
// arrives and stops at the request's cap, counts the silence time-out from
// the last progress, never follows a redirect, and ends with exactly one
// call of its done function, after which it deletes itself.
//
// Progress means the answer's head arriving, or at least
// MINIMUM_PROGRESS_BYTES moved in either direction since the last
// progress: a server that trickles a byte now and then ends the request
// like a silent one, but as a trickle, so that the user is told what
// happened. A request with a whole bound ends when it takes longer, as a
// trickle when bytes came, else as silent.
class KXNetworkTransfer : public QObject
{
public:
    static constexpr qint64 MINIMUM_PROGRESS_BYTES = 1024;
    // What Qt may hold of the answer before it is read here.
    static constexpr qint64 READ_BUFFER_BYTES = 256 * 1024;

    // silenceSeconds is the time-out that applies (the request's, or less).
    KXNetworkTransfer(const KXNetworkRequest& request, int silenceSeconds, QObject* context, const KXNetworkDone& done);
    ~KXNetworkTransfer() override;

    void start(QNetworkAccessManager* network, const KXNetworkCancel* cancel);
    // Ends the request at once with the outcome "cancelled".
    void abort();

    QUrl url() const { return myRequest.url; }
    bool owns(const QNetworkReply* reply) const { return reply && myReply == reply; }
    bool isRunning() const { return !myFinished; }
    // While the user is asked (a login, a certificate), the time is the
    // user's, not the server's silence: the silence counts anew afterwards.
    void beginQuestion();
    void endQuestion();
    // Whether a kept login (of the server, or of the proxy) was tried.
    bool keptLoginTried(bool proxy) const { return proxy ? myKeptProxyLoginTried : myKeptLoginTried; }
    void markKeptLoginTried(bool proxy) { (proxy ? myKeptProxyLoginTried : myKeptLoginTried) = true; }
    // A login was asked for that may not go to the address unencrypted:
    // the request ends refused, naming it.
    void withholdLogin(const QString& address);

private:
    void startReply(QNetworkAccessManager* network);
    void watchReply();
    void takeHead();
    void readAvailable();
    void countUpload(qint64 bytesSent);
    void countTraffic(qint64 bytes);
    void markProgress();
    void checkSilence();
    void checkWhole();
    // Silent, or a trickle when bytes moved in the time that ran out.
    KXNetworkAnswer::Outcome stalledOutcome() const;
    void takeEnd();
    void takeCertificateErrors(const QList<QSslError>& errors);
    void finishLater(KXNetworkAnswer::Outcome outcome);
    void finish(KXNetworkAnswer::Outcome outcome);

    KXNetworkRequest myRequest;
    bool myHasContext;
    QPointer<QObject> myContext;
    KXNetworkDone myDone;
    // Gone with its manager when the thread ends first.
    QPointer<QNetworkReply> myReply;
    std::unique_ptr<QSaveFile> myDownload;
    QTimer mySilenceTimer;
    QTimer myWholeTimer;
    QElapsedTimer mySinceProgress;
    qint64 myTraffic = 0;
    qint64 myTrafficAtProgress = 0;
    qint64 myLastUploadCount = 0;
    qint64 myReceived = 0;
    qint64 myReceivedAtProgress = 0;
    bool myFinished = false;
    KXNetworkAnswer myAnswer;
    QPointer<QNetworkAccessManager> myNetwork;
    int myQuestions = 0;
    bool myKeptLoginTried = false;
    bool myKeptProxyLoginTried = false;
    QString myWithheldLoginAddress;
    bool myCertificateAccepted = false;
};
