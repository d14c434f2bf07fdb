#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaCreationController.h"
#include "KXAreaFotoAbstract.h"
#include "KXArticleCatalogue.h"
#include "KXAutoLayoutController.h"
#include "KXConfiguredTemplate.h"
#include "KXFotoFiles.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
const int PLACEMENT_BOOK_ARTICLE = 9311;
// Least share of a photo's width and height that a frame may crop away
// from, when the frame's own shape does not force more.
const double LEAST_VISIBLE_SHARE = 0.6;

enum class PageBefore { Empty, HalfFilled, Full };

struct PlacementCase
{
    std::string name;
    int dropped;
    PageBefore before;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

// One, two, four, five and forty photos dropped on each page state.
std::vector<PlacementCase> everyCountOnEveryPage()
{
    const std::pair<const char*, int> counts[] = {{"One", 1}, {"Two", 2}, {"Four", 4}, {"Five", 5}, {"Forty", 40}};
    const std::pair<const char*, PageBefore> pages[] = {
        {"Empty", PageBefore::Empty}, {"HalfFilled", PageBefore::HalfFilled}, {"Full", PageBefore::Full}};
    std::vector<PlacementCase> cases;
    for (const auto& page : pages) {
        for (const auto& count : counts)
            cases.push_back({std::string(count.first) + "On" + page.first, count.second, page.second});
    }
    return cases;
}

// Overlap of two frames. Frames of a collage meet in a seam a few units
// wide (of 2000), so that no gap shows between them; that is no overlap.
const double SEAM = 10.0;
bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > SEAM && common.height() > SEAM;
}

// The share of the photo that a frame of the given shape shows at best.
QSizeF bestShareForFrame(const QSizeF& frame, const QSizeF& image)
{
    const double frameAspect = frame.width() / frame.height();
    const double imageAspect = image.width() / image.height();
    if (frameAspect > imageAspect)
        return QSizeF(1.0, imageAspect / frameAspect);
    return QSizeF(frameAspect / imageAspect, 1.0);
}

// A layout made on the spot for the photos (named by its time of making).
bool isGeneratedCollage(const KXConfiguredTemplate& layout)
{
    return layout.isValid() && QDateTime::fromString(layout.name(), Qt::ISODate).isValid();
}
}

class FotoDropPlacement : public ::testing::TestWithParam<PlacementCase>
{
protected:
    static void SetUpTestSuite()
    {
        qRegisterMetaType<KXPage*>();
        qRegisterMetaType<KXAreaAbstract*>();
        KXArticleCatalogue::instance()->add(
            KXArticle(PLACEMENT_BOOK_ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }

    void SetUp() override
    {
        KXTemplateRegistry::instance()->reload();
        KXPromptScript::reset();
        // The many-photos dialog: the user spreads the photos, about four
        // to a page, from the first page on.
        KXRequest::setAnswerer([this](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXManyFotosTargetSelectionDialog*>(prompt.dialog);
            auto* choice = dialog ? qobject_cast<KXPageTargetChoiceBook*>(dialog->pageTargetChoice()) : nullptr;
            if (!choice)
                return KXRequest::defaultAnswer(prompt);
            choice->setUseCover(false);
            choice->setUseInnerPages(true);
            choice->setInnerPages(KXIntRange(1, qMax(2, (dialog->countNewFotos() + photosBefore + 3) / 4)));
            return KXPromptAnswer::acceptedDialog();
        });
        if (!editor->subController("areaCreationController"))
            new KXAreaCreationController(editor);
        if (!editor->subController("autoLayoutController"))
            new KXAutoLayoutController(editor);
        qobject_cast<KXAutoLayoutController*>(editor->subController("autoLayoutController"))->setActive(true);
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // A photo book of twelve double pages of square pages; the page of the
    // drop is the left page of the first, holding photos in frames that
    // the user placed beside each other.
    KXModel* book(PageBefore before, KXFotoList& onPage)
    {
        auto* model = new KXModel();
        model->setArticleId(PLACEMENT_BOOK_ARTICLE);
        for (int i = 0; i < 12; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(2)->setSize(QSizeF(2000, 2000));
            scene->addPage(4)->setSize(QSizeF(2000, 2000));
        }
        const int filled = before == PageBefore::Empty ? 0 : before == PageBefore::HalfFilled ? 2 : 4;
        const int frames = before == PageBefore::Empty ? 0 : 4;
        onPage = makeFotoFiles(folder.path(), filled, QStringLiteral("before"));
        photosBefore = filled;
        KXPage* page = model->firstScene()->leftPage();
        for (int i = 0; i < frames; ++i) {
            KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
            area->setRect(QRectF(100 + (i % 2) * 950, 100 + (i / 2) * 950, 850, 566));
            if (i < filled)
                setShownContent(area, onPage.at(i).path());
        }
        editor->setModel(model);
        return model;
    }

    QTemporaryDir folder;
    int photosBefore = 0;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
};

TEST_P(FotoDropPlacement, PhotosLieSideBySideOnceEachAndMostlyVisible)
{
    const PlacementCase& c = GetParam();
    KXFotoList before;
    KXModel* model = book(c.before, before);
    const KXFotoList dropped = makeFotoFiles(folder.path(), c.dropped, QStringLiteral("dropped"));

    KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(model->firstScene()->leftPage(), {400, 400})).run();

    QStringList shown;
    for (KXPage* page : model->pages()) {
        const KXAreaAbstractList areas = page->areas().filter(KXAreaTypePhoto, true);
        const bool collage = isGeneratedCollage(page->currentTemplate(512));
        for (int i = 0; i < areas.size(); ++i) {
            KXAreaAbstract* area = areas.at(i);
            const QString path = shownContent(area);
            if (path.isEmpty())
                continue;
            shown << path;
            for (int j = i + 1; j < areas.size(); ++j) {
                if (!shownContent(areas.at(j)).isEmpty()) {
                    EXPECT_FALSE(overlap(area->rect(), areas.at(j)->rect()))
                        << path.toStdString() << " " << shownContent(areas.at(j)).toStdString();
                }
            }
            // A collage splits its space by the number of photos, whatever
            // their shapes: only the layouts chosen for the photos keep them visible.
            if (collage)
                continue;
            const auto* foto = qobject_cast<KXAreaFotoAbstract*>(area);
            ASSERT_NE(foto, nullptr);
            const QSizeF image = QImageReader(path).size();
            const QRectF visible = foto->visiblePart(image);
            const QSizeF best = bestShareForFrame(area->rect().size(), image);
            EXPECT_GE(visible.width() / image.width(), qMin(LEAST_VISIBLE_SHARE, best.width()) - 0.01)
                << path.toStdString();
            EXPECT_GE(visible.height() / image.height(), qMin(LEAST_VISIBLE_SHARE, best.height()) - 0.01)
                << path.toStdString();
        }
    }
    QStringList expected;
    for (const KXFoto& foto : dropped + before)
        expected << foto.path();
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FotoDropPlacement, ::testing::ValuesIn(everyCountOnEveryPage()),
                         [](const auto& info) { return std::string(info.param.name); });
