// Child process of the cart kill test: fills the cart with photo prints of
// the photo given, then saves the cart again and again, each time with the
// next version as the first position's amount. It prints "saving <version>"
// before a save and the version once the file is written; the test kills
// it at a random moment after a "saving" line, mostly during the write.
#include "KXArticle.h"
#include "KXFoto.h"
#include "KXItemFoto.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const KXFoto photo(QString::fromLocal8Bit(argv[1]));
    KXOrderGroup* cart = KXOrderGroup::instance();
    const KXArticle print = KXArticle::createFromArticleId(5001);
    // Large enough that a write takes a moment.
    KXOrderItem* first = nullptr;
    for (int i = 0; i < 400; ++i) {
        KXOrderItem* position = cart->addItem(new KXItemFoto(photo), print, 1);
        if (!position)
            return 3;
        if (!first)
            first = position;
    }
    for (unsigned version = 1;; ++version) {
        first->setAmount(version);
        std::printf("saving %u\n", version);
        std::fflush(stdout);
        if (!KXOrderSaver::instance()->saveAll())
            return 1;
        std::printf("%u\n", version);
        std::fflush(stdout);
    }
}
