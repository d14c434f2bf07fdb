// The start page mode's factory: which start page it builds for the
// configured kind, which product checker it registers, and how it wires
// the page's requests.
#include "KXProductCheckerRegistry.h"
#include "KXStartPageFactory.h"
#include "KXStartScreenConfig.h"
#include "KXStartScreenControllerAbstract.h"
#include "KXStartScreenEasyFactory.h"
#include "KXStartScreenHtmlController.h"
#include "KXStartScreenHtmlFactory.h"

#include <QMetaMethod>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Checks the start page factory from two sides. A parameterised suite sets the configured kind,
// lets a fresh KXStartPageFactory create the page's factory and register its checker, and compares
// both results with the case's row. Configuration and checker registry are shared by the whole
// process, so the fixture saves them before each case and puts them back afterwards. A separate
// test wires one page twice and counts the connections per signal.
struct StartPageKindCase
{
    const char* name;
    // Cast to KXStartScreenMode in the test, so a row can also hold a number for which
    // createFactory() gives nothing, such as 3.
    int type;
    // What createFactory() gives: "easy", "html" or "" (none).
    const char* factory;
    bool checkerRegistered;
};

void PrintTo(const StartPageKindCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// Counts the connections made to its requests.
class CountingStartPage : public KXStartScreenControllerAbstract
{
public:
    int connectionsTo(void (KXStartScreenControllerAbstract::*signal)(const QUrl&)) const
    {
        return myConnections.value(QMetaMethod::fromSignal(signal).methodSignature());
    }
    int helpConnections() const
    {
        return myConnections.value(QMetaMethod::fromSignal(&KXStartScreenControllerAbstract::pleaseShowHelp).methodSignature());
    }

protected:
    // Qt calls this after a connection is made; a duplicate turned down under Qt::UniqueConnection
    // does not arrive here. Disconnecting does not lower the count.
    void connectNotify(const QMetaMethod& signal) override { ++myConnections[signal.methodSignature()]; }

private:
    QHash<QByteArray, int> myConnections;
};
}

class StartPageKind : public ::testing::TestWithParam<StartPageKindCase>
{
protected:
    void TearDown() override
    {
        KXStartScreenConfig::instance()->setType(typeBefore);
        // The registry as the tests before left it.
        KXProductCheckerRegistry::deleteInstance();
        for (KXProductChecker* checker : checkersBefore)
            KXProductCheckerRegistry::instance()->registerChecker(checker);
    }
    // Read while the fixture is constructed, hence before the test body changes the kind or
    // deletes the registry.
    KXStartScreenMode typeBefore = KXStartScreenConfig::instance()->type();
    QList<KXProductChecker*> checkersBefore = KXProductCheckerRegistry::instance()->checkers();
};

TEST_P(StartPageKind, GivesTheFactoryOfTheKindAndRegistersTheHtmlPageAsProductChecker)
{
    // Starts from a new registry, so that a checker registered earlier cannot satisfy the check at
    // the end.
    KXProductCheckerRegistry::deleteInstance();
    KXStartScreenConfig::instance()->setType(KXStartScreenMode(GetParam().type));
    KXStartPageFactory factory;

    // Null for the unknown kind; both casts below then give null too, and kind stays empty.
    const std::unique_ptr<KXStartScreenFactory> made(factory.createFactory());
    factory.registerProductChecker();

    const QString kind = dynamic_cast<KXStartScreenEasyFactory*>(made.get())   ? QStringLiteral("easy")
                         : dynamic_cast<KXStartScreenHtmlFactory*>(made.get()) ? QStringLiteral("html")
                                                                               : QString();
    EXPECT_EQ(kind, QString::fromLatin1(GetParam().factory));
    EXPECT_EQ(KXProductCheckerRegistry::instance()->checkers().contains(KXStartScreenHtmlController::instance()),
              GetParam().checkerRegistered);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartPageKind,
                         ::testing::Values(StartPageKindCase{"Easy", 2, "easy", false},
                                           StartPageKindCase{"Html", 4, "html", true},
                                           StartPageKindCase{"Unknown", 3, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wired twice, the page opens an external address once; its other requests
// would be carried out twice.
TEST(StartPageWiring, ExternalAddressesAreConnectedOnceHoweverOftenThePageIsWired)
{
    CountingStartPage page;
    KXStartPageFactory factory;
    factory.connectController(&page);
    factory.connectController(&page);
    // After two wirings, 1 shows that the second connection was recognised as a duplicate, while
    // the 2s below show plain connections that add up.
    EXPECT_EQ(page.connectionsTo(&KXStartScreenControllerAbstract::pleaseOpenExternalUrl), 1);
    EXPECT_EQ(page.connectionsTo(&KXStartScreenControllerAbstract::pleaseOpenExternalUrlInSystemBrowser), 2);
    EXPECT_EQ(page.helpConnections(), 2);
}
