// Child process of the autosave kill test: starts a run like the program
// does, then autosaves a product again and again, each time with the next
// version number as its title. It prints "saving <version>" when the job
// is made and the version once its copy is written; the test kills it at a
// random moment after a "saving" line, mostly during the write.
#include "KXAreaAbstract.h"
#include "KXAreaText.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXCrashDetector.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    KXCrashDetector::instance()->start();
    KXModel product;
    product.setArticleId(1001);
    // Large enough that a write takes a moment.
    const QString text(1000, QLatin1Char('t'));
    for (int i = 0; i < 40; ++i) {
        KXPage* page = product.addScene()->addPage(1);
        for (int j = 0; j < 10; ++j)
            page->addArea<KXAreaText>(KXAreaTypeText)->setText(text);
    }
    std::printf("%s\n", qPrintable(KXModelLoadController::autoRestoreFile(product)));
    std::fflush(stdout);
    for (int version = 1;; ++version) {
        product.setTitle(QStringLiteral("v%1").arg(version));
        const KXBackgroundJobSavePhotoFunModel job(&product);
        std::printf("saving %d\n", version);
        std::fflush(stdout);
        if (!job.doStuff())
            return 1;
        std::printf("%d\n", version);
        std::fflush(stdout);
    }
}
