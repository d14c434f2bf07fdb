#include "KXInstanceChannel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <gtest/gtest.h>

namespace instancechannel {
// A later start's hand-over from another thread, while this thread's
// events (the running program's) go on.
bool handOverWhileRunning(const QString& folder, const QStringList& arguments)
{
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([folder, arguments] { return KXInstanceChannel::handOver(folder, arguments); }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}
}

using namespace instancechannel;

TEST(KXInstanceChannel, ALaterStartHandsItsArgumentsOverWithAbsolutePaths)
{
    QTemporaryDir folder;
    KXInstanceChannel channel;
    ASSERT_TRUE(channel.listen(folder.path()));
    QSignalSpy arrived(&channel, &KXInstanceChannel::argumentsArrived);

    ASSERT_TRUE(handOverWhileRunning(folder.path(), {QStringLiteral("urlaub/buch.vbk"), QStringLiteral("tav-open:?projectID=7")}));

    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived.first().first().toStringList(),
              (QStringList{QDir::current().absoluteFilePath(QStringLiteral("urlaub/buch.vbk")),
                           QStringLiteral("tav-open:?projectID=7")}));
    // A plain start hands over no arguments, and is answered as well.
    ASSERT_TRUE(handOverWhileRunning(folder.path(), {}));
    ASSERT_EQ(arrived.size(), 2);
    EXPECT_TRUE(arrived.last().first().toStringList().isEmpty());
}

// The running program hung while a later start waited: the later start
// gave up and told its user so; when the program goes on, it does not take
// the arguments late (no window comes forward, no file opens).
TEST(KXInstanceChannel, ALaterStartThatGaveUpIsNotTakenLate)
{
    QTemporaryDir folder;
    KXInstanceChannel channel;
    ASSERT_TRUE(channel.listen(folder.path()));
    QSignalSpy arrived(&channel, &KXInstanceChannel::argumentsArrived);

    // This thread runs no events meanwhile: the running program hangs.
    EXPECT_FALSE(KXInstanceChannel::handOver(folder.path(), {QStringLiteral("buch.vbk")}, 300));

    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_TRUE(arrived.isEmpty());
    // The next later start is taken as usual.
    ASSERT_TRUE(handOverWhileRunning(folder.path(), {}));
    EXPECT_EQ(arrived.size(), 1);
}

TEST(KXInstanceChannel, WithoutARunningProgramTheHandOverFailsAtOnce)
{
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(KXInstanceChannel::handOver(folder.path(), {QStringLiteral("a.vbk")}));
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(KXInstanceChannel, ASocketLeftByAProgramThatIsGoneIsReplaced)
{
    QTemporaryDir folder;
    {
        QFile left(KXInstanceChannel::socketName(folder.path()));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    KXInstanceChannel channel;
    EXPECT_TRUE(channel.listen(folder.path()));
    EXPECT_TRUE(handOverWhileRunning(folder.path(), {}));
}

TEST(KXInstanceChannel, WhatIsNoLaterStartsMessageIsDroppedUnanswered)
{
    QTemporaryDir folder;
    KXInstanceChannel channel;
    ASSERT_TRUE(channel.listen(folder.path()));
    QSignalSpy arrived(&channel, &KXInstanceChannel::argumentsArrived);
    QLocalSocket socket;
    socket.connectToServer(KXInstanceChannel::socketName(folder.path()));
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("GET / HTTP/1.0\r\n\r\n");
    socket.flush();

    QSignalSpy closed(&socket, &QLocalSocket::disconnected);
    EXPECT_TRUE(closed.wait(5000));
    EXPECT_EQ(socket.bytesAvailable(), 0);
    EXPECT_TRUE(arrived.isEmpty());
}

TEST(KXInstanceChannel, AFolderWithALongPathGetsASocketOfAShortName)
{
    const QString longFolder = QStringLiteral("/tmp/") + QString(120, QLatin1Char('d'));
    const QString name = KXInstanceChannel::socketName(longFolder);
    EXPECT_LE(name.toLocal8Bit().size(), 107);
    EXPECT_NE(name, KXInstanceChannel::socketName(longFolder + QLatin1Char('2')));
    EXPECT_EQ(KXInstanceChannel::socketName(QStringLiteral("/tmp/kurz")), QStringLiteral("/tmp/kurz/tav.socket"));
}
