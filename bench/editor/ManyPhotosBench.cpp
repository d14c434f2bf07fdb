// The many-photos benchmark: 400 photos dropped beside the areas of a photo
// book of 100 inner pages and spread over all of them, against a fill of
// the same photos into 400 empty photo areas of one page, measured in the
// same run, five times. Three figures: the distribution after the user's OK
// (the one macro) with every content pane counting as shown, the same with
// the panes behind the left dock's one shown tab (they look at their offer
// when shown), and the whole drop with its photo checks and the dialog
// (answered at once). A run takes the fastest of five tries of each,
// taken in turn, so that a try the scheduler interrupted does not count.
//
//   many_photos_bench [--repetitions <n>] [--check]
//
// --check is the short mode of ./test.sh: three runs (a few seconds); it exits
// with 1 only when the distribution takes more than three times its goal
// (20 times the fill), so that noise passes and a regression of that size
// does not. It fails too when a content pane looks at its offer more than
// three times in the one macro (once is the goal).

#include "BenchClock.h"
#include "BenchOptions.h"
#include "ManyPhotosAnswer.h"
#include "Samples.h"

#include "KXAreaFoto.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXArticleCatalogue.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXMacroFillEmptyFotoAreas.h"
#include "KXMacroListOfCommands.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
const int PHOTOS = 400;
const int INNER_PAGES = 100;
const int BOOK_ARTICLE = 1001;
// The distribution after OK, as a multiple of the fill. Each page gets the
// bundled layout whose frames fit its photos, which weighs every layout for
// the photo count against the photos' shapes: about 2.5 ms for the 400
// photos, some 20 fills.
const double DISTRIBUTION_GOAL = 20.0;

KXModel* book()
{
    auto* model = new KXModel();
    model->setArticleId(BOOK_ARTICLE);
    model->addScene()->addPage(1);
    for (int i = 0; i < INNER_PAGES / 2; ++i) {
        KXScene* scene = model->addScene();
        scene->addPage(2);
        scene->addPage(4);
    }
    return model;
}

// What the drop is measured against: the photos into as many empty areas.
double fillMs(const KXFotoList& fotos)
{
    const std::unique_ptr<KXModel> model(new KXModel());
    KXPage* page = model->addScene()->addPage(8);
    for (int i = 0; i < fotos.size(); ++i)
        page->addArea(KXAreaTypePhoto)->setRect(QRectF(i % 20 * 100, i / 20 * 100, 90, 90));
    QElapsedTimer clock;
    clock.start();
    KXMacroFillEmptyFotoAreas(true, page, page->areas().first(), fotos).execute();
    const double ms = msSince(clock);
    if (model->fotos(KXAreaTypePhoto).size() != fotos.size())
        fprintf(stderr, "The fill placed %d photos.\n", model->fotos(KXAreaTypePhoto).size());
    return ms;
}

// The photos arrived, in one undo step.
void check(KXModel* model, int photos)
{
    if (model->fotos(KXAreaTypePhoto).size() != photos || model->undoController()->steps() != 1)
        fprintf(stderr, "The drop placed %d photos in %d steps.\n", model->fotos(KXAreaTypePhoto).size(),
                model->undoController()->steps());
}

double dropMs(const KXFotoList& fotos)
{
    KXModel* model = book();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    editor->setModel(model);
    KXPage* first = model->pages().filterPageNumbers(KXIntRange(1, 1)).first();
    QElapsedTimer clock;
    clock.start();
    KXFotoListDropControllerOffArea(fotos, KXPhotoFunPosition(first, {50, 50})).run();
    const double ms = msSince(clock);
    check(model, fotos.size());
    editor->setModel(nullptr);
    return ms;
}

// How often the content panes looked at their offer during the last
// distribution, at most per pane: once, after the macro, is the goal.
int paneRefreshes = 0;
// How many panes looked at their offer at all in the last distribution.
int panesLooking = 0;

// The program's left dock shows one content tab at a time: here the
// layouts' (the pane with the most to look at); the other panes' pages lie
// hidden behind it. While it lives, the panes have these pages as views.
class Dock
{
public:
    Dock()
    {
        for (KXContentController* pane : KXContentControllerRegistry::instance()->selectionControllerList()) {
            auto* page = new QWidget();
            myPages.emplace_back(page);
            pane->addView(page);
            if (pane->objectName() == QLatin1String("layoutSelectionController"))
                page->show();
        }
    }

private:
    std::vector<std::unique_ptr<QWidget>> myPages;
};

// After OK on the dialog: what the drop does in its one macro; with the
// dock, or with every pane counting as shown (panes without pages).
double distributeMs(const KXFotoList& fotos, bool withDock)
{
    const std::unique_ptr<Dock> dock(withDock ? new Dock() : nullptr);
    QObject counting;
    QHash<KXContentController*, int> refreshes;
    for (KXContentController* pane : KXContentControllerRegistry::instance()->selectionControllerList())
        QObject::connect(pane, &KXContentController::availableCategoriesChanged, &counting,
                         [&refreshes, pane] { ++refreshes[pane]; });
    KXModel* model = book();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    editor->setModel(model);
    KXPage* first = model->pages().filterPageNumbers(KXIntRange(1, 1)).first();
    KXFotoListDropControllerOffArea drop(fotos, KXPhotoFunPosition(first, {50, 50}));
    KXManyFotosTargetSelectionDialog dialog(nullptr, first, fotos.size());
    qobject_cast<KXPageTargetChoiceBook*>(dialog.pageTargetChoice())->setInnerPages(KXIntRange(1, INNER_PAGES));
    refreshes.clear();
    QElapsedTimer clock;
    clock.start();
    KXMacroListOfCommands macro(model);
    macro.beginMacro();
    drop.putFotosOnInnerPages(dialog);
    macro.endMacro();
    const double ms = msSince(clock);
    check(model, fotos.size());
    paneRefreshes = 0;
    panesLooking = refreshes.size();
    for (int count : qAsConst(refreshes))
        paneRefreshes = qMax(paneRefreshes, count);
    editor->setModel(nullptr);
    return ms;
}
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    BenchOptions shared(&options);
    shared.addRepetitions();
    shared.addCheck();
    options.process(application);
    const bool checking = shared.checking();
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    const QString loadBefore = loadAverage();

    KXArticleCatalogue::instance()->add(KXArticle(BOOK_ARTICLE, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    QTemporaryDir folder;
    KXFotoList fotos;
    for (int i = 0; i < PHOTOS; ++i) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("foto-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        // Small but real: the drop leaves out files that cannot be shown.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i % 360, 200, 200));
        image.save(path, "JPG");
        fotos << KXFoto(path);
    }
    answerManyPhotosWithInnerPages(INNER_PAGES);

    Samples distribute;
    Samples distributeRatio;
    Samples docked;
    Samples dockedRatio;
    Samples drop;
    Samples dropRatio;
    Samples fill;
    const int repetitions = shared.repetitions();
    // The first drop reads when each photo was taken; later ones know it.
    dropMs(fotos);
    const int tries = 5;
    for (int run = 0; run < repetitions; ++run) {
        double floor = 1e9;
        double distributed = 1e9;
        double distributedDocked = 1e9;
        double dropped = 1e9;
        int refreshes = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            floor = qMin(floor, fillMs(fotos));
            distributed = qMin(distributed, distributeMs(fotos, false));
            refreshes = qMax(refreshes, paneRefreshes);
            distributedDocked = qMin(distributedDocked, distributeMs(fotos, true));
            dropped = qMin(dropped, dropMs(fotos));
        }
        paneRefreshes = refreshes;
        docked.add(distributedDocked);
        dockedRatio.add(distributedDocked / floor);
        fill.add(floor);
        distribute.add(distributed);
        distributeRatio.add(distributed / floor);
        drop.add(dropped);
        dropRatio.add(dropped / floor);
    }
    out << "Machine: " << QThread::idealThreadCount() << " cores, load " << loadBefore << " before and " << loadAverage()
        << " after the run\n";
    out << QStringLiteral("Median (min–max) of %1 runs\n\n").arg(repetitions);
    out << "| Figure | Value | Floor | Floor is | Ratio to floor |\n|---|---|---|---|---|\n";
    const QString floorName = QStringLiteral(" ms | fill 400 empty photo areas with them | ");
    out << "| 400 photos spread over 100 chosen inner pages (after OK, one macro) | " << distribute.summary(1)
        << " ms | " << fill.summary(1) << floorName << distributeRatio.summary(1) << " |\n";
    out << "| the same with the dock's layouts tab shown, the other panes hidden | " << docked.summary(1) << " ms | "
        << fill.summary(1) << floorName << dockedRatio.summary(1) << " |\n";
    out << "| the whole drop (photo checks, dialog answered at once, macro) | " << drop.summary(1) << " ms | "
        << fill.summary(1) << floorName << dropRatio.summary(1) << " |\n";
    out << QStringLiteral("Content panes: %1, each looked at its offer at most %2 times in the distribution, every pane "
                          "shown (goal 1)\n")
               .arg(KXContentControllerRegistry::instance()->selectionControllerList().size())
               .arg(paneRefreshes);
    out << QStringLiteral("With the dock: %1 of them looked at their offer in the distribution\n").arg(panesLooking);
    if (!checking)
        return 0;
    const double ratio = distributeRatio.median();
    const bool passed = ratio <= 3 * DISTRIBUTION_GOAL && paneRefreshes <= 3;
    out << QStringLiteral("Check: distribution %1 times the fill, goal %2, fails beyond %3; pane refreshes %5, "
                          "fails beyond 3: %4\n")
               .arg(ratio, 0, 'f', 1)
               .arg(DISTRIBUTION_GOAL, 0, 'f', 0)
               .arg(3 * DISTRIBUTION_GOAL, 0, 'f', 0)
               .arg(passed ? QStringLiteral("passed") : QStringLiteral("FAILED"))
               .arg(paneRefreshes);
    return passed ? 0 : 1;
}
