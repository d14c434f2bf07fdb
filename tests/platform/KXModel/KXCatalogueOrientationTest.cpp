// Every designed product of the bundled catalogue is made in its
// orientation: its pages, the layouts offered for them and the layouts a
// design style puts on them stand upright or lie as the catalogue says.
#include "KXArticle.h"
#include "KXDesignStyleRegistry.h"
#include "KXFittingLayouts.h"
#include "KXMacroApplyStyle.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateContext.h"
#include "KXTemplateRegistry.h"
#include "KXTestPaths.h"
#include "KXUndoController.h"

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace {
struct CatalogueProduct
{
    int id = 0;
    std::string name;
    // As the catalogue writes it: 1 upright, 2 lying, 0 none given.
    int orientation = 0;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of CatalogueProduct.
void PrintTo(const CatalogueProduct& product, std::ostream* os)
{
    *os << product.name;
}

// Books, calendars, cards and wall decor: what the start page offers to design.
const qint64 DESIGNED_CLASSES = 0x1 | 0x2 | 0x8 | 0x10 | 0x20;

// Called while the tests are being registered, before any fixture exists, so it cannot rely on
// SetUp(). A file that cannot be opened or parsed gives an empty list.
std::vector<CatalogueProduct> designedProducts()
{
    std::vector<CatalogueProduct> products;
    QFile file(KXTestPaths::source(QStringLiteral("data/catalogue.xml")));
    QDomDocument catalogue;
    if (!file.open(QIODevice::ReadOnly) || !catalogue.setContent(&file))
        return products;
    const QDomNodeList articles = catalogue.documentElement().elementsByTagName(QStringLiteral("article"));
    for (int i = 0; i < articles.size(); ++i) {
        const QDomElement article = articles.at(i).toElement();
        bool ok = false;
        // Base 0 accepts C notation, so "0x10" and "16" both give 16. Text that is no number gives
        // 0, which shares no bit with the mask, and the article is skipped.
        const qint64 articleClass = article.attribute(QStringLiteral("class")).toLongLong(&ok, 0);
        if (!(articleClass & DESIGNED_CLASSES) || article.hasAttribute(QStringLiteral("addonfor")))
            continue;
        // A missing orientation attribute reads as an empty string, which toInt() turns into 0,
        // the value for none given.
        products.push_back({article.attribute(QStringLiteral("id")).toInt(),
                            article.attribute(QStringLiteral("name")).toStdString(),
                            article.attribute(QStringLiteral("orientation")).toInt()});
    }
    return products;
}

// Any value other than 1 and 2 leaves the orientation open.
KXOrientation orientationOf(int catalogueOrientation)
{
    return catalogueOrientation == 1   ? KXOrientation::Portrait
           : catalogueOrientation == 2 ? KXOrientation::Landscape
                                       : KXOrientation::Any;
}

// A square has neither orientation and gives Any, which does not equal Portrait or Landscape when
// a page is compared with the wanted one.
KXOrientation shapeOf(const QSizeF& size)
{
    return size.width() > size.height()   ? KXOrientation::Landscape
           : size.width() < size.height() ? KXOrientation::Portrait
                                          : KXOrientation::Any;
}

KXFotoList photos(int count)
{
    KXFotoList result;
    for (int i = 0; i < count; ++i)
        result << KXFoto(QStringLiteral("/photos/%1.jpg").arg(i));
    return result;
}

// Picks the books by the class of the created article, not by the catalogue's attribute.
std::vector<CatalogueProduct> books()
{
    std::vector<CatalogueProduct> found;
    for (const CatalogueProduct& product : designedProducts()) {
        if (KXArticle::createFromArticleId(product.id).hasArticleClass(KXArticleClass(1)))
            found.push_back(product);
    }
    return found;
}

class CatalogueOrientation : public ::testing::TestWithParam<CatalogueProduct>
{
protected:
    // BookOrientation inherits this, so the templates are loaded again before each case of both
    // suites.
    void SetUp() override { KXTemplateRegistry::instance()->reload(); }
};

// A suite of its own, so that its test can be instantiated with the books alone and does not run
// for the other products.
class BookOrientation : public CatalogueOrientation
{
};
} // namespace

TEST(CatalogueProducts, AreReadFromTheBundledCatalogue)
{
    // An empty or short list would leave the parameterised tests with little or nothing to run on,
    // so this is checked by a test that needs no parameter.
    EXPECT_GE(designedProducts().size(), 7u);
}

TEST_P(CatalogueOrientation, PagesAndTheirLayoutsFollowTheProductsOrientation)
{
    const CatalogueProduct& product = GetParam();
    const KXArticle article = KXArticle::createFromArticleId(product.id);
    ASSERT_TRUE(article.isValid());
    EXPECT_EQ(article.orientation(), product.orientation);
    const KXOrientation wanted = orientationOf(product.orientation);

    const std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(article, false));
    ASSERT_FALSE(model->pages().isEmpty());
    // Comes before the page loop and before last() is read, so the added pages are measured too
    // and the inner page type is taken from the extended book.
    if (article.hasArticleClass(KXArticleClass(1)))
        model->appendDoublePage();
    for (const KXPage* page : model->pages()) {
        const KXOrientation shape = shapeOf(page->size());
        // A product without a given orientation accepts every shape; otherwise the match must be
        // exact, and a square page fails.
        EXPECT_TRUE(wanted.isAny() || shape == wanted)
            << "page of type " << page->pageType() << ": " << page->size().width() << " x " << page->size().height();
    }

    // The layouts offered for an inner page, by count of photos.
    const int innerPageType = model->pages().last()->pageType();
    for (int count = 1; count <= 6; ++count) {
        for (const KXConfiguredTemplate& layout :
             KXFittingLayouts::candidates(KXTemplateContext(article, innerPageType, {}), count)) {
            // Uses fits() and not equality, as the wanted orientation may be Any.
            EXPECT_TRUE(wanted.fits(layout.unconfiguredTemplate().orientation())) << layout.name().toStdString();
        }
    }
}

// The many-photos distribution: a design style with photos per page puts
// layouts of the book's orientation on its pages.
TEST_P(BookOrientation, ADesignStyleWithPhotosPutsLayoutsOfTheOrientation)
{
    const CatalogueProduct& product = GetParam();
    const KXArticle article = KXArticle::createFromArticleId(product.id);
    const QList<KXDesignStyle> styles = KXDesignStyleRegistry::instance()->styles();
    ASSERT_FALSE(styles.isEmpty());
    const KXOrientation wanted = orientationOf(product.orientation);
    for (const KXDesignStyle& style : styles) {
        // Each style gets a fresh model, so layouts put there by one style cannot be counted for
        // the next.
        const std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(article, false));
        QList<KXFotoList> groups;
        // Four groups of 1, 2, 3 and 4 photos, 10 in all. Each group starts again at
        // /photos/0.jpg, so paths repeat between groups.
        for (int count = 1; count <= 4; ++count)
            groups << photos(count);
        // A failing style ends the test for this book at once; the remaining styles are not tried.
        ASSERT_TRUE(KXMacroApplyStyle(style, model.get(), nullptr, KXIntRange(1, 4), -1,
                                      KXFotosForScenePack(groups, true), 0)
                        .execute());
        int laidOut = 0;
        for (const KXPage* page : model->pages()) {
            const KXConfiguredTemplate layout = page->layoutTemplate();
            // Pages without a layout have no orientation to compare and are left out of the count.
            if (!layout.isValid())
                continue;
            ++laidOut;
            EXPECT_TRUE(wanted.fits(layout.unconfiguredTemplate().orientation()))
                << style.designElementID().toString().toStdString() << ": " << layout.name().toStdString();
            // Looks at the name as well, independently of the orientation the template reports:
            // "Hochformat" is German for portrait.
            if (wanted == KXOrientation::Landscape)
                EXPECT_FALSE(layout.name().contains(QStringLiteral("Hochformat"))) << layout.name().toStdString();
        }
        // Without this, a style that lays out no page would pass, because the loop would have
        // compared nothing.
        EXPECT_GT(laidOut, 0) << style.designElementID().toString().toStdString();
    }
}

// GoogleTest wants unique test names of letters, digits and underscores, which a product name need
// not satisfy. The id does: 123 gives "Article123".
std::string articleName(const ::testing::TestParamInfo<CatalogueProduct>& info)
{
    return "Article" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Products, CatalogueOrientation, ::testing::ValuesIn(designedProducts()), articleName);
// A book runs in both suites, here and among all products above.
INSTANTIATE_TEST_SUITE_P(Books, BookOrientation, ::testing::ValuesIn(books()), articleName);
