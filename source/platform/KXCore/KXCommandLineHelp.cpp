/*
 * Collects options and arguments and assembles the help text from them on request. text() writes
 * the call line and the intro, then runs both lists through one section routine that aligns names
 * in a left column and wraps descriptions beside them. The order of adding is the order shown.
 */
#include "KXCommandLineHelp.h"

namespace {
const int LINE_WIDTH = 79;
const int INDENT = 2;
// Names longer than this put their description on the next line.
const int MAXIMUM_NAMES_WIDTH = 32;
}

KXCommandLineHelp::KXCommandLineHelp(const QString& program) : myProgram(program) {}

void KXCommandLineHelp::addArgument(const QString& name, const QString& description, bool optional)
{
    // The brackets of an optional argument belong to the call line; the list of arguments shows
    // the bare name.
    myArguments.append({{name}, QString(), description});
    myCall << (optional ? QStringLiteral("[%1]").arg(name) : name);
}

// The names "h" and "help" give "-h, --help"; a value name follows once, after the last name, as
// in "--ziel <Ordner>".
QString KXCommandLineHelp::namesOf(const Entry& entry)
{
    QStringList names;
    for (const QString& name : entry.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!entry.valueName.isEmpty())
        text += QStringLiteral(" <%1>").arg(entry.valueName);
    return text;
}

// Fills lines greedily word by word. Runs of spaces collapse to one, a word longer than the width
// stays whole on its own line, and an empty text gives no lines.
QStringList KXCommandLineHelp::wrapped(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space: at width 10, "alpha beta" has 5 + 1 + 4 characters and stays
        // on one line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString KXCommandLineHelp::text() const
{
    QStringList call{myProgram};
    if (!myOptions.isEmpty())
        call << QStringLiteral("[Optionen]");
    call << myCall;
    QStringList out{QStringLiteral("Aufruf: ") + call.join(QLatin1Char(' '))};
    if (!myIntro.isEmpty())
        out << wrapped(myIntro, LINE_WIDTH);

    // nameOf is generic because options pass a static method and arguments a lambda. An empty list
    // prints no title either.
    const auto section = [&out](const QString& title, const QList<Entry>& entries, auto nameOf) {
        if (entries.isEmpty())
            return;
        int column = 0;
        for (const Entry& entry : entries)
            column = qMax(column, int(nameOf(entry).size()));
        // The column holds indent, names and two spaces: a longest name of 10 gives 14 and leaves
        // 65 for descriptions; the cap of 32 gives 36 and leaves 43.
        column = qMin(column, MAXIMUM_NAMES_WIDTH) + INDENT + 2;
        out << QString() << title;
        for (const Entry& entry : entries) {
            const QString names = QString(INDENT, QLatin1Char(' ')) + nameOf(entry);
            QStringList lines = wrapped(entry.description, LINE_WIDTH - column);
            // Names of 32 characters just fit (2 + 32 + 2 = 36); with 33 they stand alone and the
            // description starts below. The check for no lines also keeps takeFirst() off an empty
            // list.
            if (names.size() + 2 > column || lines.isEmpty())
                out << names;
            else
                out << names.leftJustified(column, QLatin1Char(' ')) + lines.takeFirst();
            for (const QString& line : lines)
                out << QString(column, QLatin1Char(' ')) + line;
        }
    };
    section(QStringLiteral("Optionen:"), myOptions, &KXCommandLineHelp::namesOf);
    section(QStringLiteral("Argumente:"), myArguments, [](const Entry& entry) { return entry.names.value(0); });
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
