// process-order ends every thread it started before main returns: after a
// failed pricing (no server at the address) a network thread and its
// connection's thread were still alive while the statics were destroyed,
// and about one run in ten died at its end (SIGSEGV in QMutex::unlock).
// The run is repeated, each time with a library preloaded that names the
// threads still alive after the statics went (KXThreadsAtExit.cpp): the
// fault shows in every run, not only in those that happen to crash.
#include "KXTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
const int RUNS = 12;
const int RUN_WAIT_MS = 120000;

void writeCart(const QString& dataFolder)
{
    ASSERT_TRUE(QDir().mkpath(dataFolder + QStringLiteral("/shopcart")));
    QFile cart(dataFolder + QStringLiteral("/shopcart/shopcart.vbk"));
    ASSERT_TRUE(cart.open(QIODevice::WriteOnly));
    cart.write(QStringLiteral("<shopcart version=\"2.0\" programversion=\"1.0.0\" count=\"1\" "
                              "papertype-standardfotos=\"glossy\" bordercolor-standardfotos=\"#ffffff\">\n"
                              "  <foto path=\"%1\" croptype=\"noCrop\" optimize=\"true\" count=\"2\" orderitemid=\"1\" "
                              "datetimeadded=\"2026-12-15T07:00:00\" bundledProjectId=\"\" articleid=\"5001\"/>\n"
                              "</shopcart>\n")
                   .arg(KXTestPaths::source(QStringLiteral("data/testfotos/foto10.jpg")))
                   .toUtf8());
}
}

TEST(ProcessOrderExit, AFailedPricingEndsEveryThreadBeforeMainReturns)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    writeCart(dataFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Nothing listens on the discard port of this machine.
    environment.insert(QStringLiteral("TAV_SERVER_URL"), QStringLiteral("http://127.0.0.1:9/"));
    environment.insert(QStringLiteral("TAV_ORDER_RETRY_BASE_MS"), QStringLiteral("50"));
    environment.remove(QStringLiteral("TAV_CRASH_AT"));
    environment.insert(QStringLiteral("LD_PRELOAD"), KXTestPaths::built(QStringLiteral("libkx_threads_at_exit.so")));
    // A sanitizer build's runtime then is not the first library loaded.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                           QStringLiteral("verify_asan_link_order=0"));

    const QRegularExpression threads(QStringLiteral("^threads at exit: (\\d+) \\((.*)\\)$"),
                                     QRegularExpression::MultilineOption);
    for (int run = 1; run <= RUNS; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(KXTestPaths::built(QStringLiteral("process-order")), {QStringLiteral("--quit"), dataFolder});
        ASSERT_TRUE(program.waitForFinished(RUN_WAIT_MS));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("Server nicht erreichbar"))) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("QMutex"))) << errors.toStdString();
        const QRegularExpressionMatch left = threads.match(errors);
        ASSERT_TRUE(left.hasMatch()) << "the preloaded library did not report: " << errors.toStdString();
        // Qt's own bearer thread, and the D-Bus connection thread its
        // connman and network-manager plugins start, end with Qt's statics, in an order
        // against the reporting library's that nothing fixes (in about one
        // run of seventy the D-Bus thread is still named); they hold none of
        // ours.
        QStringList alive = left.captured(2).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        alive.erase(std::remove_if(alive.begin(), alive.end(),
                                   [](const QString& name) {
                                       return name.startsWith(QLatin1String("Qt bearer")) ||
                                              name == QLatin1String("QDBusConnection");
                                   }),
                    alive.end());
        EXPECT_EQ(alive.size(), 1) << "still alive: " << left.captured(2).toStdString();
    }
}
