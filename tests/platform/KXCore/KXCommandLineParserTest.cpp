#include "KXBasisSettings.h"
#include "KXCommandLineOptionHandlers.h"
#include "KXCommandLineParserAbstract.h"
#include "KXCoreInitializer.h"

#include <gtest/gtest.h>

namespace {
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

    const QStringList files = parser.processCommandLine(
        {QStringLiteral("tav"), QStringLiteral("--proposalSourcePath"), QStringLiteral("/a"), QStringLiteral("-easy"),
         QStringLiteral("book.vbk"), QStringLiteral("--proposalSourcePath=/b")});

    EXPECT_EQ(parser.evaluations, 1);
    EXPECT_EQ(files, QStringList{QStringLiteral("book.vbk")});
    EXPECT_EQ(sources.sourcePaths(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_TRUE(parser.isOptionUsed(0));
    EXPECT_FALSE(parser.isOptionUsed(5));
}

TEST(KXCommandLineParserAbstract, UnknownOptionsDoNotStopTheStart)
{
    RecordingParser parser;
    const QStringList files =
        parser.processCommandLine({QStringLiteral("tav"), QStringLiteral("--bogus"), QStringLiteral("x.vbk")});
    EXPECT_EQ(parser.evaluations, 1);
    EXPECT_TRUE(files.contains(QStringLiteral("x.vbk")));
}

struct RunOptionCase
{
    QStringList arguments;
    int runOption;
};

class KXCoreInitializerOptions : public ::testing::TestWithParam<RunOptionCase> {};

TEST_P(KXCoreInitializerOptions, RunOptionComesFromTheCommandLine)
{
    KXBasisSettings::instance()->setRunOption(0);
    RecordingParser parser;
    KXCoreInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processCommandLine(QStringList{QStringLiteral("tav")} + GetParam().arguments);
    EXPECT_EQ(KXBasisSettings::instance()->runOption(), GetParam().runOption);
}

INSTANTIATE_TEST_SUITE_P(Cases, KXCoreInitializerOptions,
                         ::testing::Values(RunOptionCase{{}, 0}, RunOptionCase{{"-Z"}, 4},
                                           RunOptionCase{{"--runoption", "9"}, 9},
                                           RunOptionCase{{"--runoption", "x"}, 0}));
