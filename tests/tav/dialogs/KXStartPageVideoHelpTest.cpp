/*
 * Checks that the start page offers its help video exactly when the configuration has video help,
 * both for the HTML page and for the one built from widgets. The fixture puts a retriever of its
 * own into the global help configuration and restores the previous one afterwards. The test looks
 * for the offer, triggers it and then reads the address from the emitted signal.
 */
#include "KXOnlineHelpConfig.h"
#include "KXStartScreenEasyController.h"
#include "KXStartScreenEasyFactory.h"
#include "KXStartScreenHtmlController.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWidget>
#include <memory>
#include <gtest/gtest.h>

namespace {
// Help addresses on a fixed base; video help can be switched off as a
// program's configuration does.
class VideoHelpRetriever : public KXOnlineHelpConfigRetriever
{
public:
    explicit VideoHelpRetriever(bool enabled) : myEnabled(enabled) {}
    QUrl helpUrl(const QString&) const override { return QUrl(); }
    // An empty id has no video even when the switch is on.
    bool hasVideoHelp(const QString& id) const override { return myEnabled && !id.isEmpty(); }
    QUrl videoHelpBaseUrl() const override { return QUrl(QStringLiteral("http://127.0.0.1:9/videohelp/")); }

private:
    bool myEnabled;
};

enum class Page { Html, Easy };

struct VideoHelpCase
{
    Page page;
    bool enabled;
};

void PrintTo(const VideoHelpCase& c, std::ostream* os)
{
    *os << (c.page == Page::Html ? "html" : "easy") << (c.enabled ? " with" : " without") << " video help";
}
}

class StartPageVideoHelp : public ::testing::TestWithParam<VideoHelpCase>
{
protected:
    void SetUp() override
    {
        previous = KXOnlineHelpConfig::instance()->retriever();
        KXOnlineHelpConfig::instance()->setRetriever(&retriever);
    }
    void TearDown() override { KXOnlineHelpConfig::instance()->setRetriever(previous); }

    // Built from the parameter before SetUp() installs its address, and destroyed only after
    // TearDown() has put the previous retriever back.
    VideoHelpRetriever retriever{GetParam().enabled};
    KXOnlineHelpConfigRetriever* previous = nullptr;
};

TEST_P(StartPageVideoHelp, OffersTheStartPagesVideoOnlyWhenTheProgramHasVideoHelp)
{
    const VideoHelpCase& c = GetParam();
    KXStartScreenControllerAbstract* controller = nullptr;
    // Stays null for the HTML page, where the controller's own text is searched instead of a
    // widget.
    std::unique_ptr<QWidget> page;
    bool offered = false;
    if (c.page == Page::Html) {
        controller = KXStartScreenHtmlController::instance();
        offered = KXStartScreenHtmlController::instance()->pageHtml().contains(QStringLiteral("tav-start:videohelp"));
    } else {
        KXStartScreenEasyFactory factory;
        controller = factory.startScreenController();
        page.reset(factory.createStartScreenWidget(nullptr));
        offered = page->findChild<QPushButton*>(QStringLiteral("videoHelp")) != nullptr;
    }
    EXPECT_EQ(offered, c.enabled);

    // Has to be connected before the action, because the signal comes during the call.
    QSignalSpy opened(controller, &KXStartScreenControllerAbstract::pleaseOpenVideoHelpBrowser);
    // Without video help the request is made all the same, by following the link or calling the
    // controller directly. This shows that nothing opens even when the page did not offer it.
    if (c.page == Page::Html)
        KXStartScreenHtmlController::instance()->startAction(QUrl(QStringLiteral("tav-start:videohelp")));
    else if (offered)
        page->findChild<QPushButton*>(QStringLiteral("videoHelp"))->click();
    else
        controller->openVideoHelp();

    // Stops on a wrong count, since the lines below read the first signal.
    ASSERT_EQ(opened.count(), c.enabled ? 1 : 0);
    if (c.enabled) {
        const QUrl url = opened.first().first().toUrl();
        EXPECT_EQ(url.path(), QStringLiteral("/videohelp/"));
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("id")), QStringLiteral("startpage"));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StartPageVideoHelp,
                         ::testing::Values(VideoHelpCase{Page::Html, true}, VideoHelpCase{Page::Html, false},
                                           VideoHelpCase{Page::Easy, true}, VideoHelpCase{Page::Easy, false}));
