// kx-loopback-server [--scenario <json>] [--journal <jsonl>]
//                    [--upload-delay-ms <ms>] [--payment success|failure|ask]
//                    [--cloud-copies <folder>] [--state-dir <folder>]
//                    [--port <port>]
// The loopback order server as a program for journeys: listens on
// 127.0.0.1 at the port (a free one by default or for 0), prints the port
// as its first line and runs until SIGTERM or SIGINT. With a state folder
// it keeps its accounts, orders, uploaded files and request keys there and
// carries on with them when started again on the same folder; without one
// it forgets everything when it ends.
#include "KXLoopbackServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int theSignalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop reads the pipe.
    [[maybe_unused]] const ssize_t written = ::write(theSignalPipe[0], &byte, 1);
}
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback order server on 127.0.0.1"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("scenario"), QStringLiteral("Scenario (JSON)."), QStringLiteral("json")});
    parser.addOption({QStringLiteral("journal"), QStringLiteral("Journal, one JSON line per request."), QStringLiteral("jsonl")});
    parser.addOption({QStringLiteral("upload-delay-ms"), QStringLiteral("Holds back every upload's answer."),
                      QStringLiteral("ms")});
    parser.addOption({QStringLiteral("payment"), QStringLiteral("The payment form answers at once: success or failure."),
                      QStringLiteral("outcome")});
    parser.addOption({QStringLiteral("cloud-copies"), QStringLiteral("Keeps a copy of each cloud upload in the folder."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("state-dir"),
                      QStringLiteral("Keeps accounts, orders with their files, request keys and id counters in the folder "
                                     "(state.json, orders/<order id>/) and carries on with what it holds."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("Listens on this port of 127.0.0.1 (0: a free one, the default)."),
                      QStringLiteral("port")});
    parser.process(application);

    KXLoopbackServer server;
    QString error;
    if (parser.isSet(QStringLiteral("scenario")) && !server.loadScenario(parser.value(QStringLiteral("scenario")), &error)) {
        std::fprintf(stderr, "kx-loopback-server: %s\n", qPrintable(error));
        return 2;
    }
    if (parser.isSet(QStringLiteral("journal")) && !server.setJournalFile(parser.value(QStringLiteral("journal")))) {
        std::fprintf(stderr, "kx-loopback-server: cannot write %s\n", qPrintable(parser.value(QStringLiteral("journal"))));
        return 2;
    }
    if (parser.isSet(QStringLiteral("state-dir")) && !server.setStateFolder(parser.value(QStringLiteral("state-dir")), &error)) {
        std::fprintf(stderr, "kx-loopback-server: %s\n", qPrintable(error));
        return 2;
    }
    bool portIsNumber = true;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portIsNumber);
    if (parser.isSet(QStringLiteral("port")) && (!portIsNumber || port > 65535)) {
        std::fprintf(stderr, "kx-loopback-server: %s is no port\n", qPrintable(parser.value(QStringLiteral("port"))));
        return 2;
    }
    if (parser.isSet(QStringLiteral("port")) && port != 0)
        server.listenOn(quint16(port));
    if (parser.isSet(QStringLiteral("upload-delay-ms")))
        server.setUploadDelay(parser.value(QStringLiteral("upload-delay-ms")).toInt());
    if (parser.isSet(QStringLiteral("cloud-copies")))
        server.setCloudCopyFolder(parser.value(QStringLiteral("cloud-copies")));
    const QString payment = parser.value(QStringLiteral("payment"));
    if (payment == QLatin1String("success"))
        server.setPaymentOutcome(KXLoopbackPayments::Outcome::Success);
    else if (payment == QLatin1String("failure"))
        server.setPaymentOutcome(KXLoopbackPayments::Outcome::Failure);
    if (!server.isListening()) {
        std::fprintf(stderr, "kx-loopback-server: cannot listen on 127.0.0.1: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, theSignalPipe) != 0)
        return 1;
    QSocketNotifier notifier(theSignalPipe[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    std::printf("%d\n", int(server.serverPort()));
    std::fflush(stdout);
    return application.exec();
}
