#pragma once

#include "KXSingleton.h"

#include <QFileInfo>
#include <atomic>

// Replaces Qt's message handler: warnings and errors always reach the log
// file, debug and info lines only in verbose mode. Every line carries the
// source file and function where the context has them.
class KXLogMessageHandler : public KXSingleton<KXLogMessageHandler>
{
    friend class KXSingleton<KXLogMessageHandler>;

public:
    void setVerbose(bool verbose, const QFileInfo& logFile);
    bool verbose() const { return myVerbose; }
    static QString format(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    KXLogMessageHandler() = default;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    std::atomic<bool> myVerbose{false};
};
