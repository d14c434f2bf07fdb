/*
 * Carries one request from start() to its single ending, driven by the event loop of its thread.
 * start() checks the cancel, the address for secrets and the download file before startReply()
 * sends; from then on the reply's signals and two timers take over, with arriving bytes going to
 * memory or to the file and traffic holding off the silence time-out. Every ending leads through
 * finish(), which takes the first outcome, ignores later ones, releases the reply, calls done and
 * has the object deleted.
 */
#include "KXNetworkTransfer.h"

#include "KXNetworkCancel.h"
#include "KXNetworkQuestions.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {
// Faults of the connection itself (Qt's codes below 100), as opposed to
// statuses the server answered or faults of the protocol.
bool isConnectionFault(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

// Faults of the proxy between (refused, closed, not found, silent).
bool isProxyFault(QNetworkReply::NetworkError error)
{
    return error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::ProxyTimeoutError;
}

// These are Qt's own error numbers, not HTTP statuses: 301 here is ProtocolUnknownError, no
// redirect.
bool isProtocolFault(QNetworkReply::NetworkError error)
{
    return error >= QNetworkReply::ProtocolUnknownError && error < QNetworkReply::InternalServerError;
}
}

// myHasContext records that a context was given at all; finish() needs it to tell a caller that is
// gone from one that never named a context.
KXNetworkTransfer::KXNetworkTransfer(const KXNetworkRequest& request, int silenceSeconds, QObject* context,
                                     const KXNetworkDone& done)
    : myRequest(request), myHasContext(context != nullptr), myContext(context), myDone(done)
{
    myAnswer.silenceSeconds = silenceSeconds;
    mySilenceTimer.setSingleShot(true);
    connect(&mySilenceTimer, &QTimer::timeout, this, &KXNetworkTransfer::checkSilence);
    myWholeTimer.setSingleShot(true);
    connect(&myWholeTimer, &QTimer::timeout, this, &KXNetworkTransfer::checkWhole);
}

KXNetworkTransfer::~KXNetworkTransfer() = default;

void KXNetworkTransfer::start(QNetworkAccessManager* network, const KXNetworkCancel* cancel)
{
    myNetwork = network;
    if (myContext) {
        // A caller that is gone wants no answer.
        connect(myContext, &QObject::destroyed, this, [this] {
            // Cleared first, so that finish() has nothing left to call.
            myDone = nullptr;
            abort();
        });
    }
    if (cancel) {
        // Connected before the flag is read: a cancel given by another thread in between is then
        // either seen in the flag or delivered as a signal. Should both happen, finish() ignores
        // the second.
        connect(cancel, &KXNetworkCancel::cancelled, this, &KXNetworkTransfer::abort);
        if (cancel->isCancelled()) {
            finishLater(KXNetworkAnswer::Outcome::Cancelled);
            return;
        }
    }
    // Secrets travel encrypted; only a server on this machine may get them
    // over plain http (the loopback server of tests and local set-ups).
    if (myRequest.carriesSecret && !KXNetworkQuestions::maySendSecretTo(myRequest.url)) {
        // The query and the user info may hold the secret itself, so neither goes into the
        // message.
        myAnswer.refusedAddress = myRequest.url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toDisplayString();
        finishLater(KXNetworkAnswer::Outcome::Refused);
        return;
    }
    if (!myRequest.downloadFile.isEmpty()) {
        myDownload = std::make_unique<QSaveFile>(myRequest.downloadFile);
        // Opened before anything is sent, so a target that cannot be written costs no request.
        if (!myDownload->open(QIODevice::WriteOnly)) {
            finishLater(KXNetworkAnswer::Outcome::FileError);
            return;
        }
    }
    startReply(network);
}

void KXNetworkTransfer::startReply(QNetworkAccessManager* network)
{
    QNetworkRequest request(myRequest.url);
    // A 302 comes back as a complete answer with that status. If Qt followed it, the request would
    // go on to an address that start() never checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!myRequest.contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, myRequest.contentType);
    for (const QPair<QByteArray, QByteArray>& header : qAsConst(myRequest.headers))
        request.setRawHeader(header.first, header.second);
    if (myRequest.method == KXNetworkRequest::Method::Get) {
        myReply = network->get(request);
    } else if (!myRequest.uploadFile.isEmpty()) {
        auto* file = new QFile(myRequest.uploadFile);
        if (!file->open(QIODevice::ReadOnly)) {
            // No reply exists yet that could own the file.
            delete file;
            finishLater(KXNetworkAnswer::Outcome::FileError);
            return;
        }
        request.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
        myReply = network->post(request, file);
        // Read by the reply as it sends; goes with it.
        file->setParent(myReply);
    } else {
        myReply = network->post(request, myRequest.body);
    }
    // Bounds what Qt holds unread, so a large answer cannot pile up in memory ahead of the cap
    // check in readAvailable().
    myReply->setReadBufferSize(READ_BUFFER_BYTES);
    watchReply();
    // Connecting counts as silence too: with 60 seconds allowed, a connection attempt in which
    // nothing moves ends after 60.
    mySinceProgress.start();
    mySilenceTimer.start(myAnswer.silenceSeconds * 1000);
    if (myRequest.limits.wholeSeconds > 0)
        myWholeTimer.start(myRequest.limits.wholeSeconds * 1000);
}

void KXNetworkTransfer::watchReply()
{
    connect(myReply, &QNetworkReply::metaDataChanged, this, &KXNetworkTransfer::takeHead);
    connect(myReply, &QNetworkReply::readyRead, this, &KXNetworkTransfer::readAvailable);
    connect(myReply, &QNetworkReply::uploadProgress, this, &KXNetworkTransfer::countUpload);
    connect(myReply, &QNetworkReply::finished, this, &KXNetworkTransfer::takeEnd);
    connect(myReply, &QNetworkReply::sslErrors, this, &KXNetworkTransfer::takeCertificateErrors);
}

void KXNetworkTransfer::takeCertificateErrors(const QList<QSslError>& errors)
{
    if (myFinished)
        return;
    beginQuestion();
    const bool ignore = KXNetworkQuestions::ignoreCertificateErrors(myRequest.url.host(), errors);
    endQuestion();
    // A cancel while the user was asked ended the request meanwhile.
    if (myFinished || !myReply || !ignore)
        return;
    // This works only while the sslErrors signal is being handled; without it Qt fails the
    // handshake and takeEnd() reports Untrusted. Passing the list limits the consent to these
    // errors, so a different one still fails.
    myReply->ignoreSslErrors(errors);
    myCertificateAccepted = true;
}

// A count rather than a flag, so a proxy question put for all transfers may overlap one of this
// transfer's own.
void KXNetworkTransfer::beginQuestion()
{
    ++myQuestions;
}

// Starts the silence count anew: with 60 seconds allowed, the server has the full 60 again even if
// the user took ten minutes.
void KXNetworkTransfer::endQuestion()
{
    if (myQuestions > 0)
        --myQuestions;
    markProgress();
}

void KXNetworkTransfer::withholdLogin(const QString& address)
{
    myWithheldLoginAddress = address;
}

void KXNetworkTransfer::takeHead()
{
    markProgress();
    // An announced length ends the request before its body is read, say 10 MB against a cap of 8
    // MB. An answer that announces none is caught by the count in readAvailable().
    const QVariant length = myReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > myRequest.limits.answerCapBytes)
        finish(KXNetworkAnswer::Outcome::TooLarge);
}

void KXNetworkTransfer::readAvailable()
{
    if (myFinished)
        return;
    // Only what has arrived since the last call; the cap is checked at once.
    const QByteArray chunk = myReply->readAll();
    if (chunk.isEmpty())
        return;
    myReceived += chunk.size();
    // Tested before the chunk is stored, so neither the body nor the file grows past the cap; an
    // answer of exactly the cap still passes.
    if (myReceived > myRequest.limits.answerCapBytes) {
        finish(KXNetworkAnswer::Outcome::TooLarge);
        return;
    }
    if (!myDownload)
        myAnswer.body += chunk;
    else if (myDownload->write(chunk) != chunk.size()) {
        finish(KXNetworkAnswer::Outcome::FileError);
        return;
    }
    countTraffic(chunk.size());
}

// bytesSent is a running total, so the step since the last call is what moved: 5000 after 3000
// gives 2000. A smaller total, such as 400 after 5000, is a new start and counts in full.
void KXNetworkTransfer::countUpload(qint64 bytesSent)
{
    // Qt counts anew when it sends the request once more on a new connection.
    const qint64 moved = bytesSent >= myLastUploadCount ? bytesSent - myLastUploadCount : bytesSent;
    myLastUploadCount = bytesSent;
    countTraffic(moved);
}

void KXNetworkTransfer::countTraffic(qint64 bytes)
{
    myTraffic += bytes;
    // Small pieces add up, in both directions, until together they reach the minimum; a single
    // byte now and then does not hold off the time-out.
    if (myTraffic - myTrafficAtProgress >= MINIMUM_PROGRESS_BYTES)
        markProgress();
}

// The marks move together with the clock, because checkSilence() reports the bytes received over
// just that stretch.
void KXNetworkTransfer::markProgress()
{
    myTrafficAtProgress = myTraffic;
    myReceivedAtProgress = myReceived;
    mySinceProgress.restart();
}

void KXNetworkTransfer::checkSilence()
{
    // The timer is not moved on every progress; it looks again when due.
    if (myQuestions > 0) {
        mySilenceTimer.start(myAnswer.silenceSeconds * 1000);
        return;
    }
    // With 60 seconds allowed and the last progress at second 50, the timer due at 60 finds 10
    // elapsed, waits the 50 left and ends the request at 110.
    const qint64 left = qint64(myAnswer.silenceSeconds) * 1000 - mySinceProgress.elapsed();
    if (left > 0) {
        mySilenceTimer.start(int(left));
        return;
    }
    // What of the answer came since the last progress, in the silence
    // time-out; the request's own bytes leaving make no trickle.
    myAnswer.trickleSeconds = myAnswer.silenceSeconds;
    myAnswer.trickleBytes = myReceived - myReceivedAtProgress;
    finish(stalledOutcome());
}

// Progress does not put this off: the time runs from startReply(), and the bytes reported are
// those of the whole answer so far.
void KXNetworkTransfer::checkWhole()
{
    myAnswer.trickleSeconds = myRequest.limits.wholeSeconds;
    myAnswer.trickleBytes = myReceived;
    finish(stalledOutcome());
}

// Relies on trickleBytes, which both callers set just before: 300 bytes make a trickle, 0 a
// silence.
KXNetworkAnswer::Outcome KXNetworkTransfer::stalledOutcome() const
{
    return myAnswer.trickleBytes > 0 ? KXNetworkAnswer::Outcome::Trickle : KXNetworkAnswer::Outcome::Silent;
}

void KXNetworkTransfer::takeEnd()
{
    // Takes in what no readyRead has delivered yet. This can itself end the request, at the cap or
    // on a failed write, hence the check after it.
    readAvailable();
    if (myFinished)
        return;
    const QVariant status = myReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = myReply->error();
    if (status.isValid()) {
        myAnswer.httpStatus = status.toInt();
        myAnswer.contentType = myReply->rawHeader("Content-Type");
        const bool login = myAnswer.httpStatus == 401 || myAnswer.httpStatus == 407;
        if (login && !myWithheldLoginAddress.isEmpty()) {
            myAnswer.refusedAddress = myWithheldLoginAddress;
            myAnswer.loginWithheld = true;
            finish(KXNetworkAnswer::Outcome::Refused);
            return;
        }
        // A status proves only that the head arrived. If the connection failed after it, the
        // answer is broken; a 404 is an error to Qt as well, but no connection fault, so it stays
        // complete.
        finish(isConnectionFault(error) ? KXNetworkAnswer::Outcome::Broken : KXNetworkAnswer::Outcome::Complete);
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        finish(KXNetworkAnswer::Outcome::Untrusted);
    } else if (isProxyFault(error)) {
        finish(KXNetworkAnswer::Outcome::ProxyFault);
    } else {
        finish(isProtocolFault(error) ? KXNetworkAnswer::Outcome::Broken : KXNetworkAnswer::Outcome::NotReachable);
    }
}

void KXNetworkTransfer::abort()
{
    finish(KXNetworkAnswer::Outcome::Cancelled);
}

void KXNetworkTransfer::finishLater(KXNetworkAnswer::Outcome outcome)
{
    // The caller learns the end only after start() returned.
    QMetaObject::invokeMethod(this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
}

void KXNetworkTransfer::finish(KXNetworkAnswer::Outcome outcome)
{
    if (myFinished)
        return;
    // Set before the teardown and the callback, so that an abort() called from done returns at
    // once.
    myFinished = true;
    mySilenceTimer.stop();
    myWholeTimer.stop();
    if (myReply) {
        // Disconnected first, because aborting a running reply emits finished, which would lead
        // back into takeEnd().
        myReply->disconnect(this);
        if (myReply->isRunning())
            myReply->abort();
        // Deletion has to wait, as finish() often runs inside one of this reply's own signals.
        myReply->deleteLater();
        myReply = nullptr;
    }
    // A certificate accepted with its errors counts for this request only:
    // the next one shakes hands anew, and is asked anew.
    if (myCertificateAccepted && myNetwork)
        myNetwork->clearConnectionCache();
    if (myDownload) {
        // A complete 404 discards the written data, so an error page never replaces the target
        // file.
        if (outcome == KXNetworkAnswer::Outcome::Complete && myAnswer.httpStatus == 200) {
            if (!myDownload->commit())
                outcome = KXNetworkAnswer::Outcome::FileError;
        } else {
            myDownload->cancelWriting();
        }
        myDownload.reset();
    }
    // Tested after the commit, which may have changed the outcome; a partial body is not handed
    // out.
    if (outcome != KXNetworkAnswer::Outcome::Complete)
        myAnswer.body.clear();
    myAnswer.outcome = outcome;
    const KXNetworkDone done = std::move(myDone);
    myDone = nullptr;
    // Carried out only once control is back in the event loop, so the members used below still
    // exist.
    deleteLater();
    if (done && (!myHasContext || myContext))
        done(myAnswer);
    // Whatever the caller kept of the body is its own now.
    myAnswer.body.clear();
}
