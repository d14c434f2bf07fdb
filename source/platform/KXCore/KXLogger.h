#pragma once

#include "KXSingleton.h"

#include <QFile>
#include <QMutex>
#include <QFileInfo>
#include <QObject>
#include <QStringList>

// The program's log file. Every line carries a time stamp; usage lines
// (legacyLog) and plain log lines (log) are also announced through
// newLoggedLine, verbatim, so that tests and diagnostics can follow them.
// The file is opened on the first line and appended to.
class KXLogger : public QObject, public KXSingleton<KXLogger>
{
    Q_OBJECT
    friend class KXSingleton<KXLogger>;

public:
    void legacyLog(const QString& line);
    void log(const QString& line);
    // A usage line naming the action of that type ("A106").
    void logAction(int actionType) { legacyLog(QStringLiteral("A%1").arg(actionType)); }
    // A line of the map and track panels; marked "OSM " in the file,
    // announced verbatim.
    void logOSM(const QString& line);
    // The cart listing of one shipping group: a bracket of lines around
    // one line per shown position.
    void beginCart() { log(QStringLiteral("CART BEGIN")); }
    void logCartPosition(const QString& position) { log(QStringLiteral("CART POSITION:%1").arg(position)); }
    void endCart() { log(QStringLiteral("CART END")); }
    // A line from the message handler, already formatted; not announced.
    void writeRaw(const QString& line);
    void setLogFile(const QString& path);
    QString logFile() const;
    // Switches the usage log: usage lines (legacyLog) are written only
    // while it is on (the user's consent to their evaluation); plain log
    // lines always are. Announced lines go on either way.
    void setLogging(bool enabled);
    bool isLogging() const;
    void closeFile();
    // Removes the log file; the next line starts a new one.
    void deleteLog();
    // Writes a readable copy of a log file beside it ("<name>.txt"): one
    // line per entry, time stamps in local time. Returns the copy's path.
    QString decodeLogFile(const QString& path) const;
    // A copy of the log file as it stands now (an order sends it along);
    // false when there is no log yet or it cannot be copied there.
    bool copyLogTo(const QFileInfo& target);
    // The settings changed in this run are named in the log (names only,
    // never values), once each, before a copy is sent.
    void noteOptionChange(const QString& name);
    void logOptionChanges();

signals:
    void newLoggedLine(const QString& line);

private:
    KXLogger() = default;
    void write(const QString& line);

    mutable QMutex myMutex;
    QFile myFile;
    QString myPath;
    bool myUsageLogging = true;
    QStringList myChangedOptions;
};
