// Child process of the save kill test: saves a large book to the given
// file again and again, each time with the next version number as its
// title. It prints "saving <version>" before each save and the version once
// it is saved; the test kills it at a random moment during a save.
#include "KXAreaText.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    KXModel product;
    product.setArticleId(1001);
    // Large enough that a save takes a moment.
    const QString text(1000, QLatin1Char('t'));
    for (int i = 0; i < 60; ++i) {
        KXPage* page = product.addScene()->addPage(8);
        for (int j = 0; j < 10; ++j)
            page->addArea<KXAreaText>(KXAreaTypeText)->setText(text);
    }
    for (int version = 1;; ++version) {
        product.setTitle(QStringLiteral("v%1").arg(version));
        std::printf("saving %d\n", version);
        std::fflush(stdout);
        if (!KXModelSaver::save(product, path))
            return 1;
        std::printf("%d\n", version);
        std::fflush(stdout);
    }
}
