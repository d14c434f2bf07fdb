/*
 * Feeds argument lists to the program's command line parser and checks what comes out: the
 * returned start files, the settings and start handler it changes, the warnings and the help text.
 * The options act on process-wide singletons, so the fixture discards or resets several of them
 * around each test. Handlers from the initializers must be added to a parser before it processes
 * arguments or prints help, which parse and the help test both do.
 */
#include "KXBasisSettings.h"
#include "KXCommandLineParserTAV.h"
#include "KXFontTester.h"
#include "KXFotoSettings.h"
#include "KXGeneralSettings.h"
#include "KXInitializer.h"
#include "KXProgramStartHandler.h"
#include "KXStartScreenConfig.h"
#include "KXWarningCapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class CommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Dropping the instances makes the next instance() call build new ones, so options parsed
        // by an earlier test do not show through.
        KXProgramStartHandler::deleteInstance();
        KXStartScreenConfig::deleteInstance();
        // An empty home lets the test with a missing folder prove that the option left it
        // untouched.
        KXFotoSettings::instance()->setPicturesHome(QString());
    }
    void TearDown() override
    {
        // "-easy" must not leave the easy start page to later tests.
        KXStartScreenConfig::deleteInstance();
        KXBasisSettings::instance()->setRunInInstallUpdateMode(false);
    }

    // Parses like main: the program's options, then those of every initializer.
    QStringList parse(const QStringList& arguments)
    {
        KXCommandLineParserTAV parser;
        KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
        // The program's name goes first, as in argv, so the tests pass just the real arguments.
        return parser.processCommandLine(QStringList{QStringLiteral("tav")} + arguments);
    }

    KXWarningCapture capture;
};

TEST_F(CommandLine, ProjectComesFirstAndTheRelativeStartFolderLastMadeAbsolute)
{
    QTemporaryDir base;
    QDir().mkpath(base.filePath(QStringLiteral("photos")));
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. It is changed only around the parse and
    // restored before the checks, so a failed expectation cannot leave later tests in a folder
    // that is about to be deleted.
    QDir::setCurrent(base.path());
    const QStringList files = parse({QStringLiteral("--startfolder"), QStringLiteral("photos"), QStringLiteral("book.vbk")});
    QDir::setCurrent(previous);

    // The folder was given first and as a relative name, yet it is expected last and resolved
    // against the folder that was current while parsing.
    const QString absolute = QDir(base.path()).absoluteFilePath(QStringLiteral("photos"));
    EXPECT_EQ(files, (QStringList{QStringLiteral("book.vbk"), absolute}));
    EXPECT_EQ(KXFotoSettings::instance()->picturesHome(), absolute);
}

TEST_F(CommandLine, MissingStartFolderGivesNoStartupFileAndAWarning)
{
    QTemporaryDir base;
    const QString missing = base.filePath(QStringLiteral("gone"));
    const QStringList files = parse({QStringLiteral("--startfolder"), missing});
    EXPECT_TRUE(files.isEmpty());
    const QStringList warnings = capture.warnings();
    EXPECT_TRUE(warnings.contains(QStringLiteral("startfolder \"%1\" does not exists.").arg(missing))) << warnings.join('\n').toStdString();
    EXPECT_TRUE(KXFotoSettings::instance()->picturesHome().isEmpty());
}

// One command line and what the start handler should report after it. An empty target stands for
// no target path.
struct ProposalCase
{
    QStringList arguments;
    bool requested;
    QStringList sources;
    QString target;
};

// Joins the fixture's reset and parse with the parameters, so each case starts with a new start
// handler.
class BookProposalOptions : public CommandLine, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(BookProposalOptions, ReachTheStartHandler)
{
    parse(GetParam().arguments);
    KXProgramStartHandler* handler = KXProgramStartHandler::instance();
    EXPECT_EQ(handler->isBookProposalRequested(), GetParam().requested);
    EXPECT_EQ(handler->bookProposalSourcePaths(), GetParam().sources);
    EXPECT_EQ(handler->bookProposalTargetPath(), GetParam().target);
}

// The last two cases differ on purpose: without -createProposal a target path is still kept,
// whereas a source path is not reported, and neither one requests a proposal by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookProposalOptions,
    ::testing::Values(ProposalCase{{"-createProposal"}, true, {}, {}},
                      ProposalCase{{"-createProposal", "-proposalSourcePath", "/in", "-proposalTargetPath", "/out"},
                                   true, {"/in"}, "/out"},
                      ProposalCase{{"-proposalTargetPath", "/out"}, false, {}, "/out"},
                      ProposalCase{{"-proposalSourcePath", "/in"}, false, {}, {}}));

TEST_F(CommandLine, FlagsSwitchTheirSettings)
{
    // Both flags start out false, so the expectations below can hold only if the options switched
    // them on.
    KXGeneralSettings::instance()->setSuppressLoadWarnings(false);
    KXBasisSettings::instance()->setRunInInstallUpdateMode(false);
    // Option -x takes the argument after it as its value, so the font name with its space is one
    // list element.
    parse({QStringLiteral("-easy"), QStringLiteral("-I"), QStringLiteral("-x"), QStringLiteral("Broken Sans"),
           QStringLiteral("-suppressLoadWarnings")});
    EXPECT_EQ(KXStartScreenConfig::instance()->type(), KXStartScreenEasy);
    EXPECT_TRUE(KXBasisSettings::instance()->runInInstallUpdateMode());
    EXPECT_TRUE(KXFontTester::instance()->isBad(QStringLiteral("Broken Sans")));
    EXPECT_TRUE(KXGeneralSettings::instance()->suppressLoadWarnings());
}

TEST_F(CommandLine, WithoutOptionsTheRegularStartPageStays)
{
    // The easy page is chosen first to show that the config can hold it. Deleting the instance
    // then discards that choice, and parsing an empty list must leave the HTML page of a new
    // config.
    parse({QStringLiteral("-0")});
    EXPECT_EQ(KXStartScreenConfig::instance()->type(), KXStartScreenEasy);
    KXStartScreenConfig::deleteInstance();
    parse({});
    EXPECT_EQ(KXStartScreenConfig::instance()->type(), KXStartScreenHtml);
}

TEST_F(CommandLine, HelpIsGermanAndNamesEveryOptionWithItsValue)
{
    KXCommandLineParserTAV parser;
    // Without this the help would lack the options that the initializers contribute.
    KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
    const QString help = parser.helpText(QStringLiteral("tav"));

    EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: tav [Optionen] [Datei] [Ordner]\n"))) << help.toStdString();
    for (const char* line : {"-h, --help", "-0, --easy", "-i, -I, --install update", "-x, -X, --markbadfonts <Schrift>",
                             "--createProposal", "--proposalSourcePath <Fotoordner>", "--suppressLoadWarnings",
                             "--proposalTargetPath <Datei>", "--runoption <Nummer>", "-Z", "--verbose",
                             "--startfolder <Ordner>", "Optionen:", "Argumente:", "Datei", "Ordner"})
        EXPECT_TRUE(help.contains(QLatin1String(line))) << line;
    // The registered English descriptions stay out of the help.
    for (const char* english : {"startscreen", "VELM", "Mark font", "Suppress warnings", "Run option", "Clear all", "debug lines"})
        EXPECT_FALSE(help.contains(QLatin1String(english), Qt::CaseInsensitive)) << english;
    // Each help line, including wrapped descriptions, must fit a terminal 80 columns wide with one
    // column to spare.
    for (const QString& line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 79) << line.toStdString();
}
