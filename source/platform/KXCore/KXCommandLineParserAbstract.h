#pragma once

#include "KXCommandLineOptionHandlerAbstract.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMap>

// Base of a program's command line. Options are registered by type, some
// with a handler that receives the option's values during processing.
// processCommandLine() parses, runs the handlers of the options given (in
// registration order), then returns evaluateCommandLine(). Unknown options
// are reported as a warning and otherwise ignored, so a start is never
// refused for a stray argument.
class KXCommandLineParserAbstract
{
public:
    KXCommandLineParserAbstract();
    virtual ~KXCommandLineParserAbstract();

    void addOption(int type, const QStringList& names, const QString& description,
                   const QString& valueName = QString(), const QString& defaultValue = QString());
    // The handler is not owned by the parser; it must outlive processing.
    void addOption(int type, KXCommandLineOptionHandlerAbstract* handler, const QStringList& names,
                   const QString& description, const QString& valueName = QString(),
                   const QString& defaultValue = QString());

    bool isOptionUsed(int type) const;
    QCommandLineOption option(int type) const;
    QString value(int type) const;
    QCommandLineParser& parser() { return myParser; }
    const QCommandLineParser& parser() const { return myParser; }

    QStringList processCommandLine();
    // The same with explicit arguments (the first is the program name).
    QStringList processCommandLine(const QStringList& arguments);

protected:
    virtual QStringList evaluateCommandLine();

private:
    QCommandLineParser myParser;
    QList<int> myOrder;
    QMap<int, QCommandLineOption> myOptions;
    QMap<int, KXCommandLineOptionHandlerAbstract*> myHandlers;
};
