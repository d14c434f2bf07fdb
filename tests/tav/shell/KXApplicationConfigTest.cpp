/*
 * Checks what the application configuration reports when its file is missing, when entries are
 * empty, odd or set, and when the delivered file is loaded. A fixture writes a piece of XML to a
 * temporary folder and loads it into the shared configuration object, whose getters the tests then
 * read. Because that object outlives a test, it is reloaded after each one. The article id cases
 * run through a parameterised subclass of the same fixture.
 */
#include "KXApplicationConfig.h"
#include "KXServerAddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class ApplicationConfig : public ::testing::Test
{
protected:
    // Runs even when an assertion ended the test early, so values loaded here do not stay in force
    // for later tests.
    void TearDown() override { config->reload(); }
    void load(const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("default.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // QFile buffers its writes, and loadFrom() is given only the path: without closing first
        // it could read a file that is still empty.
        file.close();
        config->loadFrom(path);
    }
    QTemporaryDir dir;
    KXApplicationConfig* config = KXApplicationConfig::instance();
};

TEST_F(ApplicationConfig, MissingFileGivesTheDefaults)
{
    // The help addresses follow the program's server address, which is shared by the whole
    // process. The test sets a known one and puts the previous one back at its end.
    const QUrl previousServer = KXServerAddress::baseUrl();
    KXServerAddress::setBaseUrl(QUrl(QStringLiteral("https://127.0.0.1:8443/shop")));
    EXPECT_FALSE(config->loadFrom(dir.filePath(QStringLiteral("missing.xml"))));
    EXPECT_EQ(config->allowableAccounts(), (QStringList{"6822", "10422", "2297", "11665"}));
    EXPECT_FALSE(config->allowLogOnShutdown());
    EXPECT_TRUE(config->hasVideoHelp());
    EXPECT_EQ(config->videoHelpBaseUrl(), QUrl(QStringLiteral("http://127.0.0.1:8443/shop/videohelp/")));
    EXPECT_FALSE(config->hasProductHelp());
    EXPECT_TRUE(config->productHelpBaseUrl().toString().endsWith(QStringLiteral("/producthelp/")));
    EXPECT_EQ(config->furtherProductInformationBaseUrl(), config->productHelpBaseUrl());
    EXPECT_EQ(config->cdromVolume(), QStringLiteral("Order CD"));
    EXPECT_EQ(config->cdromApplication(), QStringLiteral("BrIx Offline Client"));
    EXPECT_EQ(config->cdromPublisher(), QStringLiteral("BrIx Color"));
    EXPECT_TRUE(config->windowTitle().isEmpty());
    EXPECT_TRUE(config->hidePricesForCDOrders());
    EXPECT_FALSE(config->acceptNewsLetter());
    EXPECT_EQ(config->defaultCropType(), KXCropType(KXCropTypeEnum::NoCrop));
    EXPECT_EQ(config->defaultPriceListProductArtId(), 9141);
    EXPECT_EQ(config->defaultArticleIdStandardFoto(), 7926);
    EXPECT_EQ(config->defaultArticleIdPremiumFoto(), 7927);
    EXPECT_EQ(config->defaultArticleIdPoster(), 9632);
    KXServerAddress::setBaseUrl(QUrl());
    EXPECT_TRUE(config->videoHelpBaseUrl().isEmpty()) << "help goes nowhere but to the program's server";
    KXServerAddress::setBaseUrl(previousServer);
}

// One case: the file's content, the getter to ask and the number it must return. The getter is a
// function so that cases can also call defaultArticleId() with an argument.
struct ArticleIdCase
{
    const char* xml;
    std::function<int(KXApplicationConfig*)> read;
    int expected;
};

class ArticleIds : public ApplicationConfig, public ::testing::WithParamInterface<ArticleIdCase> {};

// An element without text counts as not set and gives the built-in id, while text that is no
// number gives 0: "" reads as 7926, "abc" as 0 and "5001" as 5001.
TEST_P(ArticleIds, EmptyTextIsTheDefaultAndNoNumberIsZero)
{
    load(GetParam().xml);
    EXPECT_EQ(GetParam().read(config), GetParam().expected);
}

const auto standard = [](KXApplicationConfig* c) { return c->defaultArticleIdStandardFoto(); };

// The last three cases go through defaultArticleId(): 0x10000 reads the premium element, 0x20000
// without an element gives 9632, the same as defaultArticleIdPoster() above, and 0x40000 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArticleIds,
    ::testing::Values(ArticleIdCase{"<c><defaultImageSize>abc</defaultImageSize></c>", standard, 0},
                      ArticleIdCase{"<c><defaultImageSize></defaultImageSize></c>", standard, 7926},
                      ArticleIdCase{"<c><defaultImageSize>5001</defaultImageSize></c>", standard, 5001},
                      ArticleIdCase{"<c><defaultImageSizePremium>77</defaultImageSizePremium></c>",
                                    [](KXApplicationConfig* c) { return c->defaultArticleId(0x10000); }, 77},
                      ArticleIdCase{"<c/>", [](KXApplicationConfig* c) { return c->defaultArticleId(0x20000); }, 9632},
                      ArticleIdCase{"<c/>", [](KXApplicationConfig* c) { return c->defaultArticleId(0x40000); }, 0}));

TEST_F(ApplicationConfig, ElementsAndAttributesOfTheFileWin)
{
    load("<tav><allowLogOnShutdown enabled=\"true\" allowableAccounts=\"1,,2\"/>"
         "<ordercd><volumename></volumename><publisher>P</publisher></ordercd>"
         "<windowtitle>Mein Titel</windowtitle><hidepricesforcdorders enabled=\"false\"/>"
         "<imageordering defaultCropping=\"crop\"/></tav>");
    EXPECT_TRUE(config->allowLogOnShutdown());
    // An empty part between two commas is kept as an entry, so "1,,2" gives three accounts and not
    // two.
    EXPECT_EQ(config->allowableAccounts(), (QStringList{"1", "", "2"}));
    // The empty volumename element falls back to the default, as an empty article id does, while
    // the publisher beside it is taken from the file.
    EXPECT_EQ(config->cdromVolume(), QStringLiteral("Order CD"));
    EXPECT_EQ(config->cdromPublisher(), QStringLiteral("P"));
    EXPECT_EQ(config->windowTitle(), QStringLiteral("Mein Titel"));
    EXPECT_FALSE(config->hidePricesForCDOrders());
    EXPECT_EQ(config->defaultCropType(), KXCropType(KXCropTypeEnum::Crop));
}

// The delivered configuration lets a first start ask for the consent to
// usage data, for the accounts of this delivery.
TEST_F(ApplicationConfig, TheShippedFileAllowsTheUsageDataQuestion)
{
    config->reload();
    // This is the check that shows a file was read: without one the value is false, whereas the
    // accounts below equal the built-in ones.
    EXPECT_TRUE(config->allowLogOnShutdown());
    EXPECT_EQ(config->allowableAccounts(), (QStringList{"6822", "10422", "2297", "11665"}));
}
