// kx-loopback-server [--scenario <json>] [--journal <jsonl>]
//                    [--upload-delay-ms <ms>] [--payment success|failure|ask]
//                    [--cloud-copies <folder>] [--state-dir <folder>]
//                    [--port <port>]
// The loopback order server as a program, for ./run.sh, journeys and anyone
// who wants to see what tav sends: listens on 127.0.0.1 at the port (a free
// one by default or for 0), prints the port as its first line and runs
// until SIGTERM or SIGINT. With a state folder it keeps its accounts,
// orders, uploaded files and request keys there and carries on with them
// when started again on the same folder; without one it forgets everything
// when it ends. Its classes live in tests/support (KXLoopbackServer), where
// the tests start it in-process.
#include "KXCommandLineHelp.h"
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
    // Every option with what --help says of it, in German.
    const QList<KXCommandLineHelp::Entry> options = {
        {{QStringLiteral("port")}, QStringLiteral("Port"),
         QStringLiteral("Port auf 127.0.0.1, an dem der Server lauscht; 0 (Voreinstellung) nimmt einen freien. Der "
                        "Port steht in der ersten Zeile der Ausgabe.")},
        {{QStringLiteral("state-dir")}, QStringLiteral("Ordner"),
         QStringLiteral("Hält Konten, Sitzungen, Bestellungen mit ihren hochgeladenen Dateien, Anfrageschlüssel und "
                        "Zähler in diesem Ordner (state.json, orders/<Bestellnummer>/) und macht bei einem neuen "
                        "Start dort weiter. Ohne diesen Ordner vergisst der Server beim Beenden alles.")},
        {{QStringLiteral("scenario")}, QStringLiteral("Datei"),
         QStringLiteral("Szenario (JSON): bekannte Konten, Gutscheine, Preise, Expressarten, Registrierungscode. "
                        "Beispiel: docs/order-server-scenario.json, beschrieben in docs/order-server.md.")},
        {{QStringLiteral("journal")}, QStringLiteral("Datei"),
         QStringLiteral("Schreibt je Anfrage eine JSON-Zeile in diese Datei, ohne Passwörter, Codes und "
                        "Sitzungsnummern.")},
        {{QStringLiteral("upload-delay-ms")}, QStringLiteral("ms"),
         QStringLiteral("Hält die Antwort auf jeden Upload so lange zurück.")},
        {{QStringLiteral("payment")}, QStringLiteral("Ergebnis"),
         QStringLiteral("Das Zahlungsformular antwortet sofort: success oder failure.")},
        {{QStringLiteral("cloud-copies")}, QStringLiteral("Ordner"),
         QStringLiteral("Legt eine Kopie jeder Datei, die in den Online-Speicher geladen wird, in diesem Ordner ab.")},
    };
    QCommandLineParser parser;
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString()});
    for (const KXCommandLineHelp::Entry& option : options)
        parser.addOption({option.names, option.description, option.valueName});
    if (!parser.parse(application.arguments())) {
        std::fprintf(stderr, "kx-loopback-server: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        KXCommandLineHelp help(QStringLiteral("kx-loopback-server"));
        help.setIntro(QStringLiteral("Der lokale Bestellserver auf 127.0.0.1: nimmt Bestellungen von tav an wie der "
                                     "Server eines Shops, ohne dass etwas diesen Rechner verlässt. Läuft bis Strg+C."));
        help.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString(), QStringLiteral("Zeigt diese Hilfe an.")});
        for (const KXCommandLineHelp::Entry& option : options)
            help.addOption(option);
        std::fputs(help.text().toLocal8Bit().constData(), stdout);
        return 0;
    }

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
