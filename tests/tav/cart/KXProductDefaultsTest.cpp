/*
 * Checks which article is offered by default for a class of articles, with and without an item
 * that has a say in it. A small catalogue and a configuration written to a temporary folder are
 * set up for each test, and the defaults singleton is then dropped so that it starts afresh with
 * both. The tables ask it for articles, compare the warnings, and store a new default print from a
 * text. The last test reaches the same defaults indirectly, through an order position whose item
 * refuses its article.
 */
#include "KXApplicationConfig.h"
#include "KXArticleCatalogue.h"
#include "KXItemFoto.h"
#include "KXOrderItem.h"
#include "KXProductDefaults.h"
#include "KXWarningCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A stand-in for a designed product: accepts every article, or none.
class AnyItem : public KXOrderableItem
{
public:
    AnyItem(bool acceptsAll, const QString& description) : KXOrderableItem(description), myAcceptsAll(acceptsAll) {}
    // The article is ignored, so one class serves both as a designed product that takes the first
    // article offered and as an item for which nothing fits.
    bool acceptArticle(const KXArticle&) const override { return myAcceptsAll; }
    void buildXTCI(QDomElement&, int, const KXArticle&, int, int, const KXOCRBillPosition&) const override {}
    void buildXTCIOrderPositionForOrderCalculation(QDomElement&, int, const KXArticle&, int, const KXAPMStatus&) override {}
    KXFotoList fotos() const override { return {}; }
    double qualityRatio(const KXArticle&) const override { return 1.0; }

private:
    bool myAcceptsAll;
};

// A catalogue of a book, two standard prints, one premium print and two
// posters; the configuration names the second standard print and, for
// premium prints, an id the catalogue does not know.
class ProductDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        // The catalogue is a singleton, and the tests depend on which article comes first in it,
        // so it has to start out empty.
        catalogue->clear();
        catalogue->addShippingGroup(1, QStringLiteral("Fotoprodukte"));
        catalogue->addShippingGroup(2, QStringLiteral("Fotoabzüge"));
        catalogue->add(KXArticle(1001, QStringLiteral("Fotobuch"), KXArticleClass(0x1), 1));
        KXArticle small(5101, QStringLiteral("Fotoabzug 10x15"), KXArticleClass(0x8000), 2);
        // This name lets the print be found by text as well as by its id.
        small.setOrderTxtName(QStringLiteral("FOTO10X15"));
        catalogue->add(small);
        catalogue->add(KXArticle(5102, QStringLiteral("Fotoabzug 13x18"), KXArticleClass(0x8000), 2));
        catalogue->add(KXArticle(5201, QStringLiteral("Premiumabzug 10x15"), KXArticleClass(0x10000), 2));
        catalogue->add(KXArticle(5301, QStringLiteral("Poster 50x70"), KXArticleClass(0x20000), 2));
        catalogue->add(KXArticle(5302, QStringLiteral("Poster 60x90"), KXArticleClass(0x20000), 2));

        const QString config = myFolder.filePath(QStringLiteral("default.xml"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The configured print 5102 is deliberately not the first of its class. A result of 5102
        // thus shows that the configuration was used, and 5101 that the first match was taken.
        file.write("<tav><defaultImageSize>5102</defaultImageSize>"
                   "<defaultImageSizePremium>9999</defaultImageSizePremium></tav>");
        // Closing flushes the buffered text; the configuration would otherwise read an incomplete
        // file.
        file.close();
        ASSERT_TRUE(KXApplicationConfig::instance()->loadFrom(config));
        // Comes after the catalogue and the configuration, so that the next access creates an
        // instance that carries no default over from an earlier test.
        KXProductDefaults::deleteInstance();
    }
    void TearDown() override
    {
        // Configuration and catalogue are process-wide too, so the temporary settings are taken
        // back as well.
        KXProductDefaults::deleteInstance();
        KXApplicationConfig::instance()->reload();
        KXArticleCatalogue::deleteInstance();
    }
    static KXProductDefaults* defaults() { return KXProductDefaults::instance(); }
    QTemporaryDir myFolder;
};

// Nobody selects the query without an item; the others name the kind of item that is passed along.
enum class Asker { Nobody, PhotoPrint, DesignedProduct, RefusingItem };

// An empty warning means that none at all may be issued.
struct DefaultCase
{
    const char* name;
    qint64 articleClass;
    Asker asker;
    int articleId; // 0: the null article
    QString warning;
};

class ProductDefaultsTable : public ProductDefaults, public ::testing::WithParamInterface<DefaultCase>
{
};
}

TEST_P(ProductDefaultsTable, TheDefaultArticleOfAClass)
{
    const DefaultCase& c = GetParam();
    std::unique_ptr<KXOrderableItem> item;
    if (c.asker == Asker::PhotoPrint)
        item.reset(new KXItemFoto(KXFoto(myFolder.filePath(QStringLiteral("foto.jpg")))));
    else if (c.asker != Asker::Nobody)
        item.reset(new AnyItem(c.asker == Asker::DesignedProduct, QStringLiteral("Nichts")));
    // Starts after the item has been built, so that only warnings from the query itself are
    // compared.
    KXWarningCapture capture;
    // The query takes the item as a raw pointer while the test keeps ownership, and the item lives
    // to the end of the test.
    const KXArticle article = item ? defaults()->defaultArticle(item.get(), KXArticleClass(c.articleClass))
                                   : defaults()->defaultArticle(KXArticleClass(c.articleClass));
    EXPECT_EQ(article.articleId(), c.articleId);
    EXPECT_EQ(capture.warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
}

// The mask 0x3ffff is 262143 in decimal, the number in the warning, and covers every class in this
// catalogue. A photo asking with it gets 5101: the book 1001 comes first but is refused, and the
// configured 5102 is not used for a combined mask. With the single class 0x8000 the same photo
// does get 5102.
INSTANTIATE_TEST_SUITE_P(
    Classes, ProductDefaultsTable,
    ::testing::Values(
        DefaultCase{"PostersTakeTheFirstPoster", 0x20000, Asker::Nobody, 5301, QString()},
        DefaultCase{"StandardPrintsTakeTheConfiguredOne", 0x8000, Asker::Nobody, 5102, QString()},
        DefaultCase{"AnIdNamingNoArticleFallsBackToTheFirst", 0x10000, Asker::Nobody, 5201, QString()},
        DefaultCase{"AClassWithoutArticlesHasNone", 0x4000, Asker::Nobody, 0, QString()},
        DefaultCase{"APhotoPrintTakesTheConfiguredOne", 0x8000, Asker::PhotoPrint, 5102, QString()},
        DefaultCase{"APhotoPrintOfCombinedClassesTakesTheFirstAccepted", 0x3ffff, Asker::PhotoPrint, 5101, QString()},
        DefaultCase{"ADesignedProductNeverTakesTheConfiguredOne", 0x8000, Asker::DesignedProduct, 5101, QString()},
        DefaultCase{"NoAcceptedArticleIsWarnedWithTheDecimalClass", 0x3ffff, Asker::RefusingItem, 0,
                    QStringLiteral("(Nichts, 262143): kein passender Artikel gefunden!!")}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

struct FotoArticleTextCase
{
    const char* name;
    const char* text;
    int storedId;
};

class ProductDefaultsFotoText : public ProductDefaults, public ::testing::WithParamInterface<FotoArticleTextCase>
{
};

// A text that doesn't name a standard print leaves the configured 5102 in force. That holds for an
// unknown word and also for 5201, which exists in the catalogue but belongs to the premium class
// 0x10000.
TEST_P(ProductDefaultsFotoText, AStandardPrintNamedByIdOrOrderNameBecomesTheDefault)
{
    defaults()->setDefaultFotoArticle(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(defaults()->defaultArticle(KXArticleClass(0x8000)).articleId(), GetParam().storedId);
}

INSTANTIATE_TEST_SUITE_P(Texts, ProductDefaultsFotoText,
                         ::testing::Values(FotoArticleTextCase{"DecimalId", "5101", 5101},
                                           FotoArticleTextCase{"OrderName", "FOTO10X15", 5101},
                                           FotoArticleTextCase{"IdOfAPremiumPrint", "5201", 5102},
                                           FotoArticleTextCase{"Unknown", "Riesenposter", 5102}),
                         [](const ::testing::TestParamInfo<FotoArticleTextCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProductDefaults, APositionWhoseItemRefusesItsArticleAsksTheDefaults)
{
    // The set-up writes no such picture; that the item is a photo is all that counts here.
    KXItemFoto photo(KXFoto(myFolder.filePath(QStringLiteral("foto.jpg"))));
    // A photo can't be ordered as a book, so the position replaces 1001 with the first article
    // that the photo accepts.
    EXPECT_EQ(KXOrderItem(&photo, KXArticle::createFromArticleId(1001), 1).article().articleId(), 5101);

    AnyItem refusing(false, QStringLiteral("Nichts"));
    KXWarningCapture capture;
    // Even an existing article is dropped if the item refuses it. As no other one is accepted
    // either, the position ends up with an invalid article, and the 262143 in the warning shows
    // that it asked with the combined mask 0x3ffff.
    EXPECT_FALSE(KXOrderItem(&refusing, KXArticle::createFromArticleId(5101), 1).article().isValid());
    EXPECT_EQ(capture.warnings(), QStringList{QStringLiteral("(Nichts, 262143): kein passender Artikel gefunden!!")});
}
