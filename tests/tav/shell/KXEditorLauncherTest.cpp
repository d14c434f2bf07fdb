/*
 * Checks how the launcher turns a start parameter into a model and an open editor: variant text,
 * templates, add-ons, the loading caption and custom page sizes. Most tests call a single launcher
 * step on a model they own, while one goes through enterEditorMode and reads the result back from
 * the controllers. The launcher, catalogue and template registry are singletons shared by the
 * whole process, so the fixture puts them into a known state before each test. Tests then add the
 * articles and templates they need on top of that state.
 */
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXDialogController.h"
#include "KXDirectoryConfig.h"
#include "KXEditorLauncher.h"
#include "KXModel.h"
#include "KXModelDeco.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXTemplateController.h"
#include "KXTemplateRegistry.h"
#include "KXTestMainWindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

class EditorLauncher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        // With no bundled templates left, a test that looks for a template can only find the ones
        // it added itself.
        KXTemplateRegistry::instance()->clear();
        // The bundled catalogue, also when an earlier test emptied it.
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
    }
    // The bundled templates again for the tests after this one.
    void TearDown() override { KXTemplateRegistry::instance()->reload(); }
    KXEditorLauncher* launcher = KXEditorLauncher::instance();
};

namespace {
// One variant text and what must be read from it: the name of the spot colour and the article
// variants joined by ";". An empty string stands for "none found".
struct VariantCase
{
    const char* variant;
    const char* spotColor;
    const char* variants;
};
} // namespace

class ProductVariant : public EditorLauncher, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ProductVariant, SpotColoursAndArticleVariantsAreReadFromTheParts)
{
    std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(KXArticle::createFromArticleId(1001), false));
    launcher->applyProductVariant(model.get(), QString::fromUtf8(GetParam().variant));
    EXPECT_EQ(model->spotColor().name(), QString::fromUtf8(GetParam().spotColor));
    // Compared with the colour's validity instead of a table column: the flag has to be set
    // exactly when a spot colour was recognised.
    EXPECT_EQ(model->spotColorOnTextAreas(), model->spotColor().isValid());
    EXPECT_EQ(model->productVariant().toString(), QString::fromUtf8(GetParam().variants));
}

// The text is split at commas and each part is judged alone. In "gold,,silver" the empty part is
// skipped and the later colour replaces the earlier one. "color=red,,size=a4" has two key=value
// parts, which come back as "color=red;size=a4". A part that is neither, such as "nonsense",
// leaves the model without colour or variants.
INSTANTIATE_TEST_SUITE_P(Cases, ProductVariant,
                         ::testing::Values(VariantCase{"", "", ""}, VariantCase{"gold", "gold", ""},
                                           VariantCase{"gold,,silver", "silver", ""},
                                           VariantCase{"color=red,gold", "gold", "color=red"},
                                           VariantCase{"color=red,,size=a4", "", "color=red;size=a4"},
                                           VariantCase{"nonsense", "", ""}));

TEST_F(EditorLauncher, CheapestRequiredAddOnTemplateWinsAndTheFirstOnTies)
{
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    // The price class is the text that a template names, so it links an add-on to its template.
    // Prices are in cents.
    auto addOn = [catalogue](int id, const QString& priceClass, qint64 cents) {
        KXArticle article(id, priceClass, KXArticleClass(0x4000), 1, KXMoney(cents));
        article.setPriceClass(priceClass);
        catalogue->add(article);
    };
    addOn(9001, QStringLiteral("box-a"), 500);
    addOn(9002, QStringLiteral("box-b"), 300);
    addOn(9003, QStringLiteral("box-c"), 300);
    addOn(9004, QStringLiteral("box-d"), 100);
    KXArticle book(9100, QStringLiteral("Buch"), KXArticleClass(1), 1, KXMoney(2000));
    // Box-d is the cheapest at 100 but has no template, so it drops out. Box-b and box-c tie at
    // 300 and beat box-a at 500. Box-b comes first in this list, so t-b is the expected template.
    book.setRequiredAddOns({9001, 9002, 9003, 9004});
    catalogue->add(book);
    KXTemplateRegistry* templates = KXTemplateRegistry::instance();
    templates->addTemplate(KXConfiguredTemplate(QStringLiteral("t-a"), QStringLiteral("box-a")));
    templates->addTemplate(KXConfiguredTemplate(QStringLiteral("t-b"), QStringLiteral("box-b")));
    templates->addTemplate(KXConfiguredTemplate(QStringLiteral("t-c"), QStringLiteral("box-c")));

    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(book);
    std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(book, false));
    // The spy has to exist before applyTemplates runs, since it records only signals emitted after
    // it was connected.
    QSignalSpy added(KXPhotoFunController::instance()->templateController(),
                     &KXTemplateController::templatesAddedToAllPages);
    launcher->applyTemplates(model.get(), parameter);
    ASSERT_EQ(added.count(), 1);
    // The first argument of the first emission carries the template list.
    const KXTemplateList list = added.at(0).at(0).value<KXTemplateList>();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().id(), QStringLiteral("t-b"));
}

TEST_F(EditorLauncher, AddOnsOfOtherClassesAreSkippedAndMissingVariantsGetTheDefault)
{
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    // The slipcase has the same class, 0x4000, as the add-ons of the template test. The poster
    // below is set up alike but has class 0x20000, and this alone must keep it out of the model.
    KXArticle slipcase(9200, QStringLiteral("Schuber"), KXArticleClass(0x4000), 1, KXMoney(900));
    slipcase.setPriceClass(QStringLiteral("slipcase"));
    slipcase.setPossibleVariants({KXArticleVariants(QStringLiteral("color=blue")), KXArticleVariants(QStringLiteral("color=red"))});
    catalogue->add(slipcase);
    KXArticle poster(9201, QStringLiteral("Poster"), KXArticleClass(0x20000), 1, KXMoney(900));
    poster.setPriceClass(QStringLiteral("poster"));
    catalogue->add(poster);

    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(KXArticle::createFromArticleId(1001));
    // Both add-ons are requested by price class without a variant. For the slipcase the first
    // possible variant, "color=blue", is therefore expected, not "color=red".
    parameter.setAddOns({KXAbstractAddOn(QStringLiteral("slipcase")), KXAbstractAddOn(QStringLiteral("poster"))});
    std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(parameter.selectedArticle(), false));
    launcher->applySelectedAddOns(model.get(), parameter);
    ASSERT_EQ(model->addOns().size(), 1);
    EXPECT_EQ(model->addOns().first().selectedVariants().toString(), QStringLiteral("color=blue"));
}

TEST_F(EditorLauncher, ProgressTitleSaysWhatIsLoaded)
{
    KXEditorStartParameter parameter;
    EXPECT_EQ(launcher->modeLoadingCaption(parameter), QStringLiteral("Lade Editor"));
    parameter.setUseAssistant(true);
    EXPECT_EQ(launcher->modeLoadingCaption(parameter), QStringLiteral("Lade Assistenten"));
}

TEST_F(EditorLauncher, NewPhotoBookOpensTheEditorAndTheDesignSelection)
{
    // The main window has to stand before the launcher switches the program to editor mode.
    KXTestMainWindow::build();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    QSignalSpy designSelection(editor->dialogController(), &KXDialogController::startFotoBookTemplateSelection);
    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(KXArticle::createFromArticleId(1001));
    parameter.setVariant(QStringLiteral("gold"));
    launcher->enterEditorMode(parameter);

    EXPECT_EQ(KXApplicationController::instance()->currentModeID(), KXProgramModeEditor);
    ASSERT_TRUE(editor->hasProduct());
    EXPECT_EQ(editor->model()->articleId(), 1001);
    EXPECT_EQ(editor->model()->allScenes().size(), 13);
    // Applying the variant "gold" while opening must not count as a change by the user.
    EXPECT_FALSE(editor->model()->isModified());
    ASSERT_EQ(designSelection.count(), 1);
    EXPECT_EQ(designSelection.at(0).at(0).value<KXSpotColor>().name(), QStringLiteral("gold"));
    // the editor starts on the first inner double page of a book with cover
    EXPECT_EQ(editor->currentScene(), editor->model()->allScenes().at(1));
}

// An article class with the size chosen for it. Sizes follow Qt's notion of validity: a width of 0
// is valid, -1 is not.
struct CustomSizeCase
{
    const char* name;
    qint64 articleClass;
    QSize chosen;
    // The size of the product's page afterwards; invalid: left as created.
    QSizeF expectedPage;
};

class CustomSize : public EditorLauncher, public ::testing::WithParamInterface<CustomSizeCase> {};

TEST_P(CustomSize, OnlyWallDecorTakesAChosenSize)
{
    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(KXArticle(9101, QStringLiteral("Wandbild"), KXArticleClass(GetParam().articleClass), 1));
    parameter.setEffectiveCustomSize(GetParam().chosen);
    // A second model, made by the factory without a chosen size, supplies the page size that the
    // cases with an invalid expectedPage are compared with.
    const std::unique_ptr<KXModel> created(KXModelFactory::createFullModel(parameter.selectedArticle(), false));
    const QSizeF asCreated = created->pages().first()->size();

    const std::unique_ptr<KXModel> model(launcher->createModel(parameter));
    ASSERT_EQ(model->pages().size(), 1);
    EXPECT_EQ(model->pages().first()->size(), GetParam().expectedPage.isValid() ? GetParam().expectedPage : asCreated);
    EXPECT_EQ(model->articleId(), 9101);
}

// Class 16 takes the size, even 0 x 200, because Qt calls a size valid from zero upwards. With -1
// x -1 nothing was chosen and the page stays as created. Class 0x20000 keeps its page although a
// valid 300 x 200 was passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomSize,
    ::testing::Values(CustomSizeCase{"WallDecorWithASize", 16, QSize(300, 200), QSizeF(300, 200)},
                      CustomSizeCase{"WallDecorOfZeroWidth", 16, QSize(0, 200), QSizeF(0, 200)},
                      CustomSizeCase{"WallDecorWithoutASize", 16, QSize(-1, -1), QSizeF()},
                      CustomSizeCase{"PosterIgnoresTheSize", 0x20000, QSize(300, 200), QSizeF()}),
    [](const ::testing::TestParamInfo<CustomSizeCase>& info) { return info.param.name; });
