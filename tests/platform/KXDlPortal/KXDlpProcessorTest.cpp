#include "KXDlpProcessor.h"
#include "KXTemplateRegistry.h"

#include <gtest/gtest.h>

struct SiblingCase
{
    const char* server;
    const char* design;
    QList<int> articles;
    const char* siblingForA4;
};

void PrintTo(const SiblingCase& c, std::ostream* os)
{
    *os << c.design << (*c.server ? " with a server" : " without a server");
}

// The bundled calendar design "Botanik" comes for the A3 (2001) and the
// A4 calendar (4201); its siblings are asked of the portal.
class DesignSiblings : public ::testing::TestWithParam<SiblingCase>
{
protected:
    void SetUp() override
    {
        myServer = qgetenv("TAV_SERVER_URL");
        qputenv("TAV_SERVER_URL", GetParam().server);
        KXTemplateRegistry::instance()->reload();
    }
    void TearDown() override { qputenv("TAV_SERVER_URL", myServer); }

private:
    QByteArray myServer;
};

TEST_P(DesignSiblings, AreTheDesignsOfItsGroupForOtherArticles)
{
    const SiblingCase& c = GetParam();
    KXDlpProcessor portal;
    const KXDesignElementID design(QString::fromLatin1(c.design));
    const KXDesignElementMetaDataList siblings = portal.downloadDesignSiblingsMetaData(design);
    QList<int> articles;
    for (const KXArticle& article : siblings.articles())
        articles << article.articleId();
    const KXArticle a4 = KXArticle::createFromArticleId(4201);

    EXPECT_EQ(articles, c.articles);
    EXPECT_EQ(portal.downloadDesignSibling(design, siblings, a4, nullptr).toString(),
              QString::fromLatin1(c.siblingForA4));
}

INSTANTIATE_TEST_SUITE_P(
    Portal, DesignSiblings,
    ::testing::Values(SiblingCase{"http://127.0.0.1:9/", "310202", {2001, 4201}, "310212"},
                      // The title page has a sibling of its own page type.
                      SiblingCase{"http://127.0.0.1:9/", "310201", {2001, 4201}, "310211"},
                      SiblingCase{"", "310202", {}, ""},
                      // A design for every calendar has no siblings.
                      SiblingCase{"http://127.0.0.1:9/", "300201", {}, ""}));
