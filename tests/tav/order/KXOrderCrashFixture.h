#pragma once

// The fixture of the order crash tests: a data folder with a cart of one
// kind, the order server program on a state folder, and the runs of
// process-order on them, each in a fresh temporary folder; with the
// checks of what the server holds afterwards.
#include "KXLoopbackTestClient.h"
#include "KXOrderServerRelay.h"
#include "KXTestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>


// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace ordercrash {
// Generous for slow, loaded machines and sanitizer builds.
const int CHILD_WAIT_MS = 60000;
// The pause before a scripted run's second attempt of a step, doubled for
// each further one: short, so that a retry does not hold up the test.
const char* const RETRY_BASE_MS = "100";

enum class CartKind { Book, Prints };

// The shipping group of each article the carts hold (the bundled catalogue).
inline int shippingGroupOf(int articleId)
{
    switch (articleId) {
    case 1001: // "Fotobuch A4 Hochformat"
        return 1;
    case 5001: // "Fotoabzug 10x15 Standard"
        return 2;
    case 5031: // "Poster 60x90"
        return 3;
    default:
        return 0;
    }
}

// The files each group's order holds: one per photo of the prints; of the
// book its two photos, the project file and the program's log.
inline QMap<int, int> filesPerGroup(CartKind kind)
{
    if (kind == CartKind::Book)
        return {{1, 4}};
    return {{2, 2}, {3, 1}};
}

inline const char* cartName(CartKind kind)
{
    return kind == CartKind::Book ? "Book" : "Prints";
}

// The gtest name of a case: letters, digits and underscores.
inline std::string caseName(CartKind kind, const char* moment)
{
    QString name = QString::fromLatin1(cartName(kind)) + QLatin1Char('_') + QString::fromLatin1(moment);
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

// Waits while the events of this thread go on (the relay lives on them).
inline bool waitForEnd(QProcess* process, int milliseconds)
{
    if (process->state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(milliseconds);
        loop.exec();
    }
    return process->state() == QProcess::NotRunning;
}

inline QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writePhoto(const QString& path, const QSize& size, const QColor& top, const QColor& bottom)
{
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    photo.save(path, "JPG", 90);
}

// How a run of process-order ended.
struct OrderRun
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString output;
    QString errors;

    bool killed() const { return ended && status == QProcess::CrashExit && code == SIGKILL; }
    bool succeeded() const { return ended && status == QProcess::NormalExit && code == 0; }
    // The shipping groups the run reported, each with "transmitted" or "open".
    QMap<int, QString> groups() const
    {
        QMap<int, QString> reported;
        const QRegularExpression line(QStringLiteral("^group (\\d+): (\\w+)$"), QRegularExpression::MultilineOption);
        for (auto match = line.globalMatch(output); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            reported.insert(found.captured(1).toInt(), found.captured(2));
        }
        return reported;
    }
    std::string describe() const
    {
        return QStringLiteral("ended %1, %2 %3\n--- output:\n%4--- errors:\n%5")
            .arg(ended)
            .arg(status == QProcess::CrashExit ? QStringLiteral("crashed with") : QStringLiteral("exit code"))
            .arg(code)
            .arg(output, errors.right(4000))
            .toStdString();
    }
};

// A data folder with a cart of one kind, the order server program on a
// state folder, and the runs of process-order on them; each in a fresh
// temporary folder.
class OrderCrashFixture : public ::testing::Test
{
protected:
    void TearDown() override { stopServer(); }

    QString path(const QString& name) const { return myRoot.filePath(name); }
    QString dataFolder() const { return path(QStringLiteral("data")); }
    QString cartFile() const { return path(QStringLiteral("data/shopcart/shopcart.vbk")); }
    // Where the worker produces the order's files: the preparation folder
    // of the data folder's temporary folder.
    QString preparationFolder() const { return path(QStringLiteral("data/tmp/preparation")); }
    // The files a run produced, kept by the test.
    QString producedFolder(int run) const { return path(QStringLiteral("produced-%1").arg(run)); }
    QUrl serverUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(myServerPort)); }

    // The photos and the cart file of the data folder.
    void fillCart(CartKind kind)
    {
        const QDir photos(path(QStringLiteral("photos")));
        ASSERT_TRUE(photos.mkpath(QStringLiteral(".")));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/shopcart"))));
        // The customer agreed to the usage data, so the program log goes
        // with a project's order.
        QFile settings(path(QStringLiteral("data/settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[%General]\nsendLogOnShutDownDecision=1\n");
        settings.close();
        if (kind == CartKind::Prints) {
            writePhoto(photos.filePath(QStringLiteral("rot.jpg")), {1200, 800}, QColor(192, 48, 48), QColor(90, 20, 20));
            writePhoto(photos.filePath(QStringLiteral("gruen.jpg")), {1200, 800}, QColor(48, 160, 64), Qt::yellow);
            writePhoto(photos.filePath(QStringLiteral("poster.jpg")), {1800, 1200}, QColor(160, 160, 48), Qt::blue);
            // Two 10x15 prints (one of them twice) of group 2, a poster of group 3.
            QString positions;
            const QList<QPair<QString, QPair<int, int>>> lines{{QStringLiteral("rot.jpg"), {5001, 2}},
                                                               {QStringLiteral("gruen.jpg"), {5001, 1}},
                                                               {QStringLiteral("poster.jpg"), {5031, 1}}};
            int number = 0;
            for (const auto& line : lines) {
                positions += QStringLiteral("  <foto path=\"%1\" croptype=\"noCrop\" optimize=\"true\" count=\"%2\" "
                                            "orderitemid=\"%3\" datetimeadded=\"2026-12-15T07:00:00\" "
                                            "bundledProjectId=\"\" articleid=\"%4\"/>\n")
                                 .arg(photos.filePath(line.first))
                                 .arg(line.second.second)
                                 .arg(++number)
                                 .arg(line.second.first);
            }
            QFile cart(cartFile());
            ASSERT_TRUE(cart.open(QIODevice::WriteOnly));
            cart.write(QStringLiteral("<shopcart version=\"2.0\" programversion=\"1.0.0\" count=\"3\" "
                                      "papertype-standardfotos=\"glossy\" bordercolor-standardfotos=\"#ffffff\">\n%1"
                                      "</shopcart>\n")
                           .arg(positions)
                           .toUtf8());
            return;
        }
        writePhoto(photos.filePath(QStringLiteral("strand.jpg")), {1200, 800}, QColor(250, 150, 60), QColor(30, 50, 140));
        writePhoto(photos.filePath(QStringLiteral("wald.jpg")), {1200, 800}, QColor(40, 120, 40), QColor(200, 230, 120));
        QProcess helper;
        helper.setProcessEnvironment(childEnvironment());
        helper.start(KXTestPaths::built(QStringLiteral("tav_order_book_helper")),
                     {photos.filePath(QStringLiteral("strand.jpg")), photos.filePath(QStringLiteral("wald.jpg"))});
        ASSERT_TRUE(helper.waitForFinished(CHILD_WAIT_MS)) << "the book helper did not end";
        ASSERT_EQ(helper.exitStatus(), QProcess::NormalExit) << helper.readAllStandardError().constData();
        ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().constData();
    }

    // The environment of the programs: home, data and cache folders of the
    // test's own, no display, quick retries, no crash point.
    QProcessEnvironment childEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("TAV_DATA_HOME"), dataFolder());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TAV_ORDER_RETRY_BASE_MS"), QString::fromLatin1(RETRY_BASE_MS));
        environment.remove(QStringLiteral("TAV_CRASH_AT"));
        return environment;
    }

    // Starts the order server on the state folder at the port (0: a free one).
    bool startServer(quint16 port, QString* error)
    {
        myServer = std::make_unique<QProcess>();
        myServer->start(KXTestPaths::built(QStringLiteral("kx-loopback-server")),
                        {QStringLiteral("--state-dir"), path(QStringLiteral("state")), QStringLiteral("--port"),
                         QString::number(port), QStringLiteral("--journal"), path(QStringLiteral("journal.jsonl"))});
        if (!myServer->waitForStarted(CHILD_WAIT_MS)) {
            *error = QStringLiteral("the order server did not start");
            return false;
        }
        while (!myServer->canReadLine() && myServer->waitForReadyRead(CHILD_WAIT_MS)) {
        }
        myServerPort = quint16(myServer->readLine().trimmed().toUInt());
        if (myServerPort == 0 || (port != 0 && myServerPort != port)) {
            *error = QStringLiteral("the order server did not listen on port %1: %2")
                         .arg(port)
                         .arg(QString::fromLocal8Bit(myServer->readAllStandardError()));
            return false;
        }
        return true;
    }

    // Kills the order server with SIGKILL and starts it on the same port
    // and state folder.
    bool restartServer()
    {
        const quint16 port = myServerPort;
        myServer->kill();
        myServer->waitForFinished(CHILD_WAIT_MS);
        QString error;
        if (!startServer(port, &error)) {
            ADD_FAILURE() << "restart: " << error.toStdString();
            return false;
        }
        return true;
    }

    void stopServer()
    {
        if (!myServer)
            return;
        myServer->terminate();
        if (!myServer->waitForFinished(CHILD_WAIT_MS))
            myServer->kill();
        myServer.reset();
    }

    // Starts process-order on the data folder against the address, to be
    // killed at the crash point when one is given; the files it produced
    // are kept in the folder when one is given.
    std::unique_ptr<QProcess> startOrder(const QUrl& server, const QString& crashPoint, const QString& keepProduction)
    {
        QProcessEnvironment environment = childEnvironment();
        environment.insert(QStringLiteral("TAV_SERVER_URL"), server.toString());
        if (!crashPoint.isEmpty())
            environment.insert(QStringLiteral("TAV_CRASH_AT"), crashPoint);
        QStringList arguments{QStringLiteral("--quit")};
        if (!keepProduction.isEmpty())
            arguments << QStringLiteral("--keep-production") << keepProduction;
        arguments << dataFolder();
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(KXTestPaths::built(QStringLiteral("process-order")), arguments);
        return program;
    }

    // How the started run ended (killed when it outlasts the wait).
    static OrderRun endOf(QProcess* program)
    {
        OrderRun run;
        // One that ended already has started.
        if (program->state() == QProcess::Starting)
            program->waitForStarted(CHILD_WAIT_MS);
        if (program->error() == QProcess::FailedToStart)
            return run;
        run.ended = waitForEnd(program, CHILD_WAIT_MS);
        if (!run.ended) {
            program->kill();
            program->waitForFinished(CHILD_WAIT_MS);
        }
        run.status = program->exitStatus();
        run.code = program->exitCode();
        run.output = QString::fromLocal8Bit(program->readAllStandardOutput());
        run.errors = QString::fromLocal8Bit(program->readAllStandardError());
        return run;
    }

    OrderRun runOrder(const QUrl& server, const QString& crashPoint, const QString& keepProduction)
    {
        const std::unique_ptr<QProcess> program = startOrder(server, crashPoint, keepProduction);
        return endOf(program.get());
    }

    // Copies what the killed run left in the preparation folder.
    void keepLeftProduction(int run)
    {
        QDirIterator files(preparationFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = QDir(producedFolder(run)).filePath(QDir(preparationFolder()).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(source, target);
        }
    }

    // The shipping groups of the positions in the cart file; none without it.
    QSet<int> groupsInCart() const
    {
        QSet<int> groups;
        QFile file(cartFile());
        QDomDocument cart;
        if (!file.open(QIODevice::ReadOnly) || !cart.setContent(&file))
            return groups;
        for (QDomElement position = cart.documentElement().firstChildElement(); !position.isNull();
             position = position.nextSiblingElement()) {
            if (position.tagName() == QLatin1String("foto") || position.tagName() == QLatin1String("printfun"))
                groups.insert(shippingGroupOf(position.attribute(QStringLiteral("articleid")).toInt()));
        }
        return groups;
    }

    // The last run reported each group it found in the cart transmitted, and
    // the cart holds no position any more.
    void expectCartOrdered(const OrderRun& lastRun, const QSet<int>& groupsBefore)
    {
        EXPECT_TRUE(lastRun.output.contains(QStringLiteral("run: success"))) << lastRun.describe();
        const QMap<int, QString> reported = lastRun.groups();
        EXPECT_EQ(QSet<int>(reported.keyBegin(), reported.keyEnd()), groupsBefore) << lastRun.describe();
        for (auto group = reported.cbegin(); group != reported.cend(); ++group)
            EXPECT_EQ(group.value(), QStringLiteral("transmitted")) << "group " << group.key();
        EXPECT_TRUE(groupsInCart().isEmpty()) << "positions left in " << contentOf(cartFile()).constData();
    }

    // At the server: exactly one finished order per group of the cart, none
    // only declared, each with the files of its group, each file stored
    // completely and equal to the file of its name that one of the runs
    // produced.
    void expectOrderedOnce(CartKind kind, const QStringList& producedFolders)
    {
        const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
        ASSERT_EQ(reply.status, 200) << reply.body.constData();
        const QJsonArray orders = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray();
        const QMap<int, int> expectedFiles = filesPerGroup(kind);
        QMap<int, int> finishedPerGroup;
        for (const QJsonValue& value : orders) {
            const QJsonObject order = value.toObject();
            const QString id = order.value(QStringLiteral("id")).toVariant().toString();
            const int group = order.value(QStringLiteral("group")).toVariant().toInt();
            SCOPED_TRACE("order " + id.toStdString() + " of group " + std::to_string(group));
            EXPECT_EQ(order.value(QStringLiteral("state")).toString(), QStringLiteral("finished"))
                << QJsonDocument(order).toJson().constData();
            if (order.value(QStringLiteral("state")).toString() != QLatin1String("finished"))
                continue;
            ++finishedPerGroup[group];
            const QJsonArray files = order.value(QStringLiteral("files")).toArray();
            EXPECT_EQ(files.size(), expectedFiles.value(group)) << QJsonDocument(order).toJson().constData();
            for (const QJsonValue& fileValue : files)
                expectProduced(id, fileValue.toObject(), producedFolders);
        }
        QMap<int, int> oncePerGroup;
        for (int group : expectedFiles.keys())
            oncePerGroup.insert(group, 1);
        EXPECT_EQ(finishedPerGroup, oncePerGroup) << reply.body.constData();
    }

    void expectProduced(const QString& orderId, const QJsonObject& file, const QStringList& producedFolders)
    {
        const QString name = QFileInfo(file.value(QStringLiteral("name")).toString()).fileName();
        SCOPED_TRACE("file " + name.toStdString());
        QString stored = file.value(QStringLiteral("path")).toString();
        if (QFileInfo(stored).isRelative())
            stored = QDir(path(QStringLiteral("state"))).filePath(stored);
        EXPECT_TRUE(QFileInfo(stored).absoluteFilePath().startsWith(
            QDir(path(QStringLiteral("state/orders/") + orderId)).absolutePath() + QLatin1Char('/')))
            << stored.toStdString();
        const QByteArray bytes = contentOf(stored);
        EXPECT_EQ(bytes.size(), file.value(QStringLiteral("size")).toVariant().toLongLong());
        EXPECT_EQ(sha256Of(bytes), file.value(QStringLiteral("sha256")).toString().toLatin1());
        QStringList candidates;
        bool identical = false;
        for (const QString& folder : producedFolders) {
            const QString produced = QDir(folder).filePath(name);
            if (!QFileInfo::exists(produced))
                continue;
            candidates << produced;
            identical = identical || contentOf(produced) == bytes;
        }
        EXPECT_FALSE(candidates.isEmpty()) << "no run produced a file of this name";
        EXPECT_TRUE(candidates.isEmpty() || identical)
            << "stored " << bytes.size() << " bytes differ from " << candidates.join(QStringLiteral(", ")).toStdString();
    }

    QTemporaryDir myRoot;
    std::unique_ptr<QProcess> myServer;
    quint16 myServerPort = 0;
};

// The photos of the print cart's parts, as the server's orders list them:
// copies per photo over all finished orders of the group.
inline QMap<QString, int> printedCopies(const QJsonArray& orders, int group, int* finishedOrders)
{
    QMap<QString, int> copies;
    *finishedOrders = 0;
    for (const QJsonValue& value : orders) {
        const QJsonObject order = value.toObject();
        if (order.value(QStringLiteral("group")).toInt() != group ||
            order.value(QStringLiteral("state")).toString() != QLatin1String("finished"))
            continue;
        ++*finishedOrders;
        for (const QJsonValue& position : order.value(QStringLiteral("positions")).toArray()) {
            for (const QJsonValue& part : position.toObject().value(QStringLiteral("parts")).toArray()) {
                const QString text = part.toObject().value(QStringLiteral("text")).toString();
                for (const char* photo : {"rot", "gruen", "blau", "poster"}) {
                    if (text.contains(QLatin1String(photo) + QStringLiteral(".jpg")))
                        copies[QLatin1String(photo)] += part.toObject().value(QStringLiteral("quantity")).toInt();
                }
            }
        }
    }
    return copies;
}
}
