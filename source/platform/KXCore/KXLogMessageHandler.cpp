/*
 * Passes Qt's messages on to KXLogger, and those from warnings upwards to stderr as well.
 * setVerbose installs the handler, so Qt's own one stays in effect until its first call. Qt calls
 * handle() in the thread that logs, and the atomic flag can be read there while setVerbose changes
 * it.
 */
#include "KXLogMessageHandler.h"

#include "KXLogger.h"

#include <cstdio>

void KXLogMessageHandler::setVerbose(bool verbose, const QFileInfo& logFile)
{
    myVerbose = verbose;
    // Set before the handler is installed, so that the first line handled goes to this file. An
    // empty path leaves the logger's file as it is.
    if (!logFile.filePath().isEmpty())
        KXLogger::instance()->setLogFile(logFile.absoluteFilePath());
    qInstallMessageHandler(&KXLogMessageHandler::handle);
}

QString KXLogMessageHandler::format(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString level;
    switch (type) {
    case QtDebugMsg: level = QStringLiteral("D"); break;
    case QtInfoMsg: level = QStringLiteral("I"); break;
    case QtWarningMsg: level = QStringLiteral("W"); break;
    case QtCriticalMsg: level = QStringLiteral("C"); break;
    case QtFatalMsg: level = QStringLiteral("F"); break;
    }
    QString where;
    if (context.file)
        where = QStringLiteral(" %1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    if (context.function)
        where += QLatin1Char(' ') + QString::fromUtf8(context.function);
    // arg() with three texts fills all markers in one pass, so a "%2" inside the message stays as
    // it is. A warning reads "[W] a.cpp:12 f: text", or "[W]: text" without file and function.
    return QStringLiteral("[%1]%2: %3").arg(level, where, message);
}

void KXLogMessageHandler::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool verbose = instance()->myVerbose;
    if (!verbose && (type == QtDebugMsg || type == QtInfoMsg))
        return;
    const QString line = format(type, context, message);
    // writeRaw emits no signal, so a Qt message logged by a slot of newLoggedLine does not call
    // that slot again.
    KXLogger::instance()->writeRaw(line);
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (type == QtFatalMsg)
        std::abort();
}
