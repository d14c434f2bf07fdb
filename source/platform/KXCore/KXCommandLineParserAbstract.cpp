#include "KXCommandLineParserAbstract.h"

#include <QCoreApplication>
#include <QDebug>

KXCommandLineParserAbstract::KXCommandLineParserAbstract()
{
    myParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    if (!myParser.addOption(option)) {
        qWarning() << "command line option could not be added:" << names;
        return;
    }
    if (!myOptions.contains(type))
        myOrder.append(type);
    myOptions.insert(type, option);
    if (handler)
        myHandlers.insert(type, handler);
}

bool KXCommandLineParserAbstract::isOptionUsed(int type) const
{
    return myOptions.contains(type) && myParser.isSet(option(type));
}

QCommandLineOption KXCommandLineParserAbstract::option(int type) const
{
    return myOptions.value(type, QCommandLineOption(QStringLiteral("__unknown__")));
}

QString KXCommandLineParserAbstract::value(int type) const
{
    return myOptions.contains(type) ? myParser.value(option(type)) : QString();
}

QStringList KXCommandLineParserAbstract::processCommandLine()
{
    return processCommandLine(QCoreApplication::arguments());
}

QStringList KXCommandLineParserAbstract::processCommandLine(const QStringList& arguments)
{
    if (!myParser.parse(arguments))
        qWarning() << "command line:" << myParser.errorText();
    if (myParser.isSet(QStringLiteral("help")))
        myParser.showHelp(0);
    for (int type : qAsConst(myOrder)) {
        KXCommandLineOptionHandlerAbstract* handler = myHandlers.value(type);
        if (handler && isOptionUsed(type)) {
            const QCommandLineOption option = myOptions.value(type, QCommandLineOption(QStringLiteral("__unknown__")));
            handler->handle(option.valueName().isEmpty() ? QStringList() : myParser.values(option));
        }
    }
    return evaluateCommandLine();
}

QStringList KXCommandLineParserAbstract::evaluateCommandLine()
{
    return myParser.positionalArguments();
}
