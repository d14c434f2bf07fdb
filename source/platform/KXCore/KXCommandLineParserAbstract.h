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
// refused for a stray argument. "--help" prints helpText() and ends the
// process with 0: German, whatever the registered descriptions say, where
// the program gives its options a help description.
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

    // What --help says of the option (and its value) instead of the
    // registered description, in the user's language.
    void setHelpDescription(int type, const QString& description, const QString& valueName = QString());
    // What --help says the program does, and its arguments after the
    // options, as the call shows them (e.g. "Datei").
    void setHelpIntro(const QString& intro) { myHelpIntro = intro; }
    void addHelpArgument(const QString& name, const QString& description);
    // Only these options appear in --help (all of them when never called);
    // the others are still understood.
    void showOnlyInHelp(const QList<int>& types) { myHelpTypes = types; }
    // The text of --help for the program called so.
    QString helpText(const QString& program) const;
    // A program answers --help before its application object exists, so
    // that it needs no display for it: the process's arguments as given,
    // whether they ask for help, and printing the help text (true when
    // the arguments asked for it).
    static QStringList argumentsOf(int argc, char** argv);
    static bool asksForHelp(const QStringList& arguments);
    bool printHelpWhenAsked(const QStringList& arguments) const;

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
    void printHelp(const QString& programPath) const;

    QCommandLineParser myParser;
    QList<int> myOrder;
    QMap<int, QCommandLineOption> myOptions;
    QMap<int, KXCommandLineOptionHandlerAbstract*> myHandlers;
    struct HelpText
    {
        QString description;
        QString valueName;
    };
    QMap<int, HelpText> myHelpTexts;
    QString myHelpIntro;
    QList<QPair<QString, QString>> myHelpArguments;
    QList<int> myHelpTypes;
};
