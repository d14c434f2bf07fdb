/*
 * Checks the help pages a loopback server offers, from two directions. A parameterized test
 * requests a list of known addresses and compares each page's heading, language and style sheet; a
 * second test starts at the index page and follows the links found there. Both read the heading
 * through the same small pattern, and each test runs against its own server.
 */
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
struct HelpAddress
{
    const char* name;
    // An address the program opens for help.
    const char* path;
    // Words of the page's German heading.
    const char* heading;
};

// Yields an empty string when there is no h1 or when it holds nested tags, so a missing heading
// fails the comparison instead of passing unseen.
QString headingOf(const QByteArray& page)
{
    static const QRegularExpression heading(QStringLiteral("<h1>([^<]*)</h1>"));
    return heading.match(QString::fromUtf8(page)).captured(1);
}
}

class LoopbackHelpPage : public ::testing::TestWithParam<HelpAddress>
{
protected:
    LoopbackHelpPage() : client(server.baseUrl()) {}
    // Declared before the client, whose constructor takes the server's base URL.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

// Every help address of the program answers a German page, never the
// request's own parameters.
TEST_P(LoopbackHelpPage, AnswersItsGermanPage)
{
    const KXLoopbackTestClient::Reply page = client.get(GetParam().path);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html")) << page.contentType.constData();
    EXPECT_TRUE(page.body.contains("<html lang=\"de\">")) << page.body.constData();
    // The whole heading must match, not just a part. The expected text is read as UTF-8 because of
    // its umlauts.
    EXPECT_EQ(headingOf(page.body), QString::fromUtf8(GetParam().heading));
    // Guards against echoing the query, as in the video help address, which carries language=C and
    // still expects the German page.
    EXPECT_FALSE(page.body.contains("language=")) << page.body.constData();
    // Their style sheet lies beside each of them.
    const QByteArray path(GetParam().path);
    // The query is cut off first so that a slash inside it cannot shift the folder.
    // /videohelp/?country=... leads to /videohelp/style.css, and /help/index to /help/style.css.
    const QByteArray folder = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
    const KXLoopbackTestClient::Reply style = client.get(folder.left(folder.lastIndexOf('/') + 1) + "style.css");
    EXPECT_EQ(style.status, 200);
    EXPECT_TRUE(style.contentType.startsWith("text/css"));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LoopbackHelpPage,
    ::testing::Values(HelpAddress{"Index", "/help/index", "Hilfe"},
                      HelpAddress{"PhotoBookAssistant", "/help/assistant_photobook", "Der Fotobuch-Assistent"},
                      HelpAddress{"Calendar", "/help/producteditor_calendar", "Kalender gestalten"},
                      HelpAddress{"Importer", "/help/assistant_vistrola", "Fotos importieren"},
                      HelpAddress{"Examples", "/help/ov-examples", "Beispiele und Ideen"},
                      HelpAddress{"PrivacyStatement", "/help/datenschutz", "Datenschutzerklärung"},
                      HelpAddress{"Terms", "/help/agb", "Allgemeine Geschäftsbedingungen"},
                      HelpAddress{"Imprint", "/help/impressum", "Impressum"},
                      HelpAddress{"News", "/help/neuigkeiten", "Neuigkeiten"},
                      HelpAddress{"ShippingCosts", "/help/versandkosten", "Versandkosten"},
                      HelpAddress{"VideoHelp", "/videohelp/?country=&id=startpage&language=C", "Videohilfe"},
                      HelpAddress{"ProductHelp", "/producthelp/?id=buch", "Produktdetails"}),
    [](const ::testing::TestParamInfo<HelpAddress>& info) { return std::string(info.param.name); });

TEST(LoopbackHelpIndex, EveryTopicItLinksHasItsPageAndAnUnknownOneLinksBack)
{
    KXLoopbackServer server;
    KXLoopbackTestClient client(server.baseUrl());
    const KXLoopbackTestClient::Reply index = client.get("/help/index");
    // Matches only bare topic names of lower-case letters, _ and -. A target with a slash or a
    // dot, such as style.css or /help/index, is passed over.
    static const QRegularExpression link(QStringLiteral("href=\"([a-z_-]+)\""));
    int topics = 0;
    for (auto it = link.globalMatch(QString::fromUtf8(index.body)); it.hasNext();) {
        const QByteArray topic = it.next().captured(1).toUtf8();
        // EXPECT lets the loop go on, so one run reports every missing topic.
        EXPECT_EQ(client.get("/help/" + topic).status, 200) << topic.constData();
        ++topics;
    }
    // Without this the test would pass when the pattern found no link at all.
    EXPECT_GT(topics, 0);
    const KXLoopbackTestClient::Reply unknown = client.get("/help/gibt_es_nicht");
    EXPECT_EQ(unknown.status, 404);
    // Even the 404 answer is a full page with a heading and a way back to the index.
    EXPECT_EQ(headingOf(unknown.body), QStringLiteral("Seite nicht gefunden"));
    EXPECT_TRUE(unknown.body.contains("href=\"/help/index\""));
    // A path with .. steps gets the same 404 as an unknown topic.
    EXPECT_EQ(client.get("/help/../../etc/passwd").status, 404);
}
