/*
 * Checks the command line from registered options to their effect, and the help text made from
 * them. Options are registered with a number, their names and, if needed, a handler; processing
 * then hands values to the handlers, marks options as used and returns the positional arguments.
 * The initializer's handlers write into settings shared by the process, so those cases reset them
 * first. The last two tests compare the help text, first in full and then by its line breaks.
 */
#include "KXBasisSettings.h"
#include "KXCommandLineHelp.h"
#include "KXCommandLineOptionHandlers.h"
#include "KXCommandLineParserAbstract.h"
#include "KXCoreInitializer.h"

#include <gtest/gtest.h>

namespace {
// Counts how often the evaluation step runs and otherwise leaves the work to the base class, so
// the tests can tell that it ran exactly once, even after an unknown option.
class RecordingParser : public KXCommandLineParserAbstract
{
public:
    int evaluations = 0;

protected:
    QStringList evaluateCommandLine() override
    {
        ++evaluations;
        return KXCommandLineParserAbstract::evaluateCommandLine();
    }
};
}

TEST(KXCommandLineParserAbstract, HandlersTakeValuesThenEvaluationReturnsPositionals)
{
    RecordingParser parser;
    KXCommandLineOptionHandlerCreateBookProposalSourcePath sources;
    parser.addOption(22, &sources, {QStringLiteral("proposalSourcePath")}, QStringLiteral("Sources"),
                     QStringLiteral("path"));
    parser.addOption(0, {QStringLiteral("0"), QStringLiteral("easy")}, QStringLiteral("Easy"));

    // Mixes the accepted spellings: a value as the next argument, a value after "=", and a long
    // name with a single dash. "-easy" must be read as one name, not as the letters e, a, s and y.
    // The positional file stands between options, so their order must not matter.
    const QStringList files = parser.processCommandLine(
        {QStringLiteral("tav"), QStringLiteral("--proposalSourcePath"), QStringLiteral("/a"), QStringLiteral("-easy"),
         QStringLiteral("book.vbk"), QStringLiteral("--proposalSourcePath=/b")});

    EXPECT_EQ(parser.evaluations, 1);
    // Neither the program's name nor an option's value may appear among the files.
    EXPECT_EQ(files, QStringList{QStringLiteral("book.vbk")});
    // A repeated option adds to the list instead of replacing it, in the order given.
    EXPECT_EQ(sources.sourcePaths(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_TRUE(parser.isOptionUsed(0));
    // Asking for a number that was not registered is allowed and gives false.
    EXPECT_FALSE(parser.isOptionUsed(5));
}

TEST(KXCommandLineParserAbstract, UnknownOptionsDoNotStopTheStart)
{
    RecordingParser parser;
    const QStringList files =
        parser.processCommandLine({QStringLiteral("tav"), QStringLiteral("--bogus"), QStringLiteral("x.vbk")});
    EXPECT_EQ(parser.evaluations, 1);
    // Asks only whether the file is among the results, and leaves open what else an unknown option
    // may put there.
    EXPECT_TRUE(files.contains(QStringLiteral("x.vbk")));
}

// Arguments after the program's name, and the run option they should lead to.
struct RunOptionCase
{
    QStringList arguments;
    int runOption;
};

class KXCoreInitializerOptions : public ::testing::TestWithParam<RunOptionCase> {};

TEST_P(KXCoreInitializerOptions, RunOptionComesFromTheCommandLine)
{
    // The settings outlive each case, so without this reset the value 4 or 9 of one case could
    // show up in a later one that expects 0.
    KXBasisSettings::instance()->setRunOption(0);
    RecordingParser parser;
    KXCoreInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processCommandLine(QStringList{QStringLiteral("tav")} + GetParam().arguments);
    EXPECT_EQ(KXBasisSettings::instance()->runOption(), GetParam().runOption);
}

// "-Z" is a short form that gives 4 without a value, while "--runoption" takes its number from the
// next argument. Text that is not a number leaves 0.
INSTANTIATE_TEST_SUITE_P(Cases, KXCoreInitializerOptions,
                         ::testing::Values(RunOptionCase{{}, 0}, RunOptionCase{{"-Z"}, 4},
                                           RunOptionCase{{"--runoption", "9"}, 9},
                                           RunOptionCase{{"--runoption", "x"}, 0}));

TEST(KXCommandLineParserAbstract, HelpGivesOwnDescriptionsAndOnlyTheOptionsAskedForWhichAllStillWork)
{
    RecordingParser parser;
    KXCommandLineOptionHandlerCreateBookProposalSourcePath sources;
    parser.addOption(22, &sources, {QStringLiteral("s"), QStringLiteral("source")}, QStringLiteral("Source folder."),
                     QStringLiteral("folder"));
    parser.addOption(0, {QStringLiteral("easy")}, QStringLiteral("Easy."));
    parser.addOption(5, {QStringLiteral("Z")}, QStringLiteral("Hidden."));
    // Replaces both the description and the name of the value given at registration, so the help
    // shows "<Ordner>" instead of "<folder>".
    parser.setHelpDescription(22, QStringLiteral("Quellordner der Fotos."), QStringLiteral("Ordner"));
    parser.setHelpIntro(QStringLiteral("Kopiert Fotos."));
    parser.addHelpArgument(QStringLiteral("Datei"), QStringLiteral("Eine Datei."));
    // Limits what the help lists, not what the parser accepts. Option 5 disappears from the text
    // but is used successfully further down.
    parser.showOnlyInHelp({22, 0});

    const QString help = parser.helpText(QStringLiteral("prog"));
    // Compared as a whole, so spacing counts too: descriptions begin two spaces after the longest
    // entry, "-s, --source <Ordner>". The line for "--help" appears although the test did not
    // register it or list it as shown.
    EXPECT_EQ(help, QStringLiteral("Aufruf: prog [Optionen] [Datei]\n"
                                   "Kopiert Fotos.\n"
                                   "\n"
                                   "Optionen:\n"
                                   "  -h, --help             Zeigt diese Hilfe an.\n"
                                   "  -s, --source <Ordner>  Quellordner der Fotos.\n"
                                   "  --easy                 Easy.\n"
                                   "\n"
                                   "Argumente:\n"
                                   "  Datei  Eine Datei.\n"));
    parser.processCommandLine({QStringLiteral("prog"), QStringLiteral("-Z"), QStringLiteral("-s"), QStringLiteral("/a")});
    EXPECT_TRUE(parser.isOptionUsed(5));
    EXPECT_EQ(sources.sourcePaths(), QStringList{QStringLiteral("/a")});
}

TEST(KXCommandLineHelp, LongDescriptionsWrapBesideTheNamesAndLongNamesStandAbove)
{
    KXCommandLineHelp help(QStringLiteral("prog"));
    // Each description holds "Wort" 20 times, so the two together must give 40, whatever the line
    // breaks.
    const QString words = QStringLiteral("Ein Wort ").repeated(20).trimmed();
    help.addOption({{QStringLiteral("kurz")}, QString(), words});
    help.addOption({{QStringLiteral("ein-sehr-langer-optionsname-ohne-ende")}, QStringLiteral("Wert"), words});
    // Empty lines are dropped, which leaves the usage line at 0, the heading of the options at 1
    // and the first option at 2.
    const QStringList lines = help.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QString joined;
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 79) << line.toStdString();
        // Continuation lines are indented by at least four spaces and option lines by two. This
        // gathers the wrapped text but not the part of the short option's description that stands
        // beside its name, which the last check counts separately.
        if (line.startsWith(QLatin1String("    ")))
            joined += line.trimmed() + QLatin1Char(' ');
    }
    // Matches the line as a whole, so the overlong name must stand there without any description.
    // Its text begins on the next line, at column 36.
    const int longName = lines.indexOf(QStringLiteral("  --ein-sehr-langer-optionsname-ohne-ende <Wert>"));
    ASSERT_GT(longName, 0) << help.text().toStdString();
    EXPECT_TRUE(lines.value(longName + 1).startsWith(QString(36, QLatin1Char(' ')) + QStringLiteral("Ein Wort")));
    EXPECT_TRUE(lines.value(2).startsWith(QLatin1String("  --kurz")));
    // Every word of both descriptions is there, none lost at a break.
    EXPECT_EQ(joined.count(QStringLiteral("Wort")) + lines.value(2).count(QStringLiteral("Wort")), 40);
}
