/*
 * Wraps QCommandLineParser so that options are addressed by a type number instead of by name.
 * Registration fills the Qt parser and the maps by type together; processing then parses, answers
 * a help request, calls the handlers and hands over to evaluateCommandLine(). The help text is
 * composed from the same registrations, and the static helpers work on plain argument lists,
 * before any parsing.
 */
#include "KXCommandLineParserAbstract.h"

#include "KXCommandLineHelp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

KXCommandLineParserAbstract::KXCommandLineParserAbstract()
{
    // Makes "-help" mean "--help"; by default Qt would read it as the short options h, e, l and p.
    myParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // This takes the names "h" and "help", so an option registered later under either of them is
    // rejected.
    myParser.addHelpOption();
}

KXCommandLineParserAbstract::~KXCommandLineParserAbstract() = default;

void KXCommandLineParserAbstract::addOption(int type, const QStringList& names, const QString& description,
                                            const QString& valueName, const QString& defaultValue)
{
    addOption(type, nullptr, names, description, valueName, defaultValue);
}

void KXCommandLineParserAbstract::addOption(int type, KXCommandLineOptionHandlerAbstract* handler,
                                            const QStringList& names, const QString& description,
                                            const QString& valueName, const QString& defaultValue)
{
    QCommandLineOption option(names, description, valueName, defaultValue);
    // Fails when a name is already taken. Returning before the maps are touched leaves the type
    // unknown here, so queries for it do not reach the parser.
    if (!myParser.addOption(option)) {
        qWarning() << "command line option could not be added:" << names;
        return;
    }
    // A type registered again keeps its first place in the order, while its option is replaced
    // below.
    if (!myOptions.contains(type))
        myOrder.append(type);
    myOptions.insert(type, option);
    if (handler)
        myHandlers.insert(type, handler);
}

void KXCommandLineParserAbstract::setHelpDescription(int type, const QString& description, const QString& valueName)
{
    myHelpTexts.insert(type, {description, valueName});
}

void KXCommandLineParserAbstract::addHelpArgument(const QString& name, const QString& description)
{
    myHelpArguments.append({name, description});
}

QString KXCommandLineParserAbstract::helpText(const QString& program) const
{
    KXCommandLineHelp help(program);
    help.setIntro(myHelpIntro);
    help.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString(), QStringLiteral("Zeigt diese Hilfe an.")});
    for (int type : myOrder) {
        if (!myHelpTypes.isEmpty() && !myHelpTypes.contains(type))
            continue;
        const QCommandLineOption registered = option(type);
        const HelpText own = myHelpTexts.value(type);
        // Value name and description fall back separately, so a help text may replace just one of
        // them.
        help.addOption({registered.names(), own.valueName.isEmpty() ? registered.valueName() : own.valueName,
                        own.description.isEmpty() ? registered.description() : own.description});
    }
    for (const auto& argument : myHelpArguments)
        help.addArgument(argument.first, argument.second);
    return help.text();
}

QStringList KXCommandLineParserAbstract::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    // Stops at a null entry as well, should argc promise more than argv holds.
    for (int i = 0; i < argc && argv[i]; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool KXCommandLineParserAbstract::asksForHelp(const QStringList& arguments)
{
    // Options end at "--"; single-dash words read as long options.
    for (const QString& argument : arguments.mid(1)) {
        // What follows "--" is positional: "prog -- -h" does not ask for help.
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")
            || argument == QLatin1String("-help"))
            return true;
    }
    return false;
}

bool KXCommandLineParserAbstract::printHelpWhenAsked(const QStringList& arguments) const
{
    if (!asksForHelp(arguments))
        return false;
    // value(0) gives an empty string for an empty list, where at(0) would not be allowed.
    printHelp(arguments.value(0));
    return true;
}

void KXCommandLineParserAbstract::printHelp(const QString& programPath) const
{
    // The call line shows the bare program name: "/usr/bin/prog" becomes "prog".
    const QString help = helpText(QFileInfo(programPath).fileName());
    std::fputs(help.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

bool KXCommandLineParserAbstract::isOptionUsed(int type) const
{
    // Meaningful once the command line has been parsed; an unregistered type counts as not used.
    return myOptions.contains(type) && myParser.isSet(option(type));
}

QCommandLineOption KXCommandLineParserAbstract::option(int type) const
{
    // QCommandLineOption has no default constructor, so the map lookup needs an explicit fallback.
    return myOptions.value(type, QCommandLineOption(QStringLiteral("__unknown__")));
}

QString KXCommandLineParserAbstract::value(int type) const
{
    // Gives the last value when the option was repeated and its default when it was not given.
    return myOptions.contains(type) ? myParser.value(option(type)) : QString();
}

QStringList KXCommandLineParserAbstract::processCommandLine()
{
    return processCommandLine(QCoreApplication::arguments());
}

QStringList KXCommandLineParserAbstract::processCommandLine(const QStringList& arguments)
{
    // parse() returns false on an error, where process() would end the program; what was
    // understood is still used.
    if (!myParser.parse(arguments))
        qWarning() << "command line:" << myParser.errorText();
    // Comes before the handlers, so a help request triggers none of their effects. std::exit()
    // does not destroy the local objects of the callers.
    if (myParser.isSet(QStringLiteral("help"))) {
        printHelp(arguments.value(0));
        std::exit(0);
    }
    for (int type : qAsConst(myOrder)) {
        KXCommandLineOptionHandlerAbstract* handler = myHandlers.value(type);
        if (handler && isOptionUsed(type)) {
            const QCommandLineOption option = myOptions.value(type, QCommandLineOption(QStringLiteral("__unknown__")));
            // A switch, registered without a value name, reaches its handler with an empty list;
            // other options pass the values of all their occurrences.
            handler->handle(option.valueName().isEmpty() ? QStringList() : myParser.values(option));
        }
    }
    return evaluateCommandLine();
}

QStringList KXCommandLineParserAbstract::evaluateCommandLine()
{
    // The default result is what belongs to no option; an override runs after the handlers and can
    // rely on what they stored.
    return myParser.positionalArguments();
}
