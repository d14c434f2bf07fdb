// Helper program of the order crash test: puts a small photo book of the
// bundled catalogue (article 1001, "Fotobuch A4 Hochformat", its least
// number of pages) into the cart of the data folder in TAV_DATA_HOME, with
// one photo area per photo given on the first inner pages, as the editor's
// "In den Warenkorb" does: the project is saved as a file of the cart
// folder and the cart file is written. Exit code 0 once the cart file is
// written, 1 when a step failed, 2 without photos.
//   tav_order_book_helper <photo>...
#include "KXAreaFotoAbstract.h"
#include "KXAreaType.h"
#include "KXCartPreviewWriter.h"
#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPhotoBookFixture.h"
#include "KXUniqueFilenameMaker.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <memory>

namespace {
const int BOOK = 1001;
// Twelve double pages: the 24 pages the article asks for at least.
const int INNER_DOUBLE_PAGES = 12;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: tav_order_book_helper <photo>...\n";
        return 2;
    }
    std::shared_ptr<KXModel> book(createPhotoBook(BOOK, INNER_DOUBLE_PAGES));
    for (int i = 1; i < argc; ++i) {
        KXPage* page = pageNumbered(book.get(), i);
        auto* area = page ? qobject_cast<KXAreaFotoAbstract*>(page->addArea(KXAreaTypePhoto)) : nullptr;
        if (!area)
            return 1;
        area->setRect(QRectF(20, 20, 160, 120));
        area->setFoto(KXFoto(QString::fromLocal8Bit(argv[i])));
    }
    const QDir cartFolder(KXDirectoryConfig::shopCartPath());
    cartFolder.mkpath(QStringLiteral("."));
    const QFileInfo file =
        KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(cartFolder.filePath(QStringLiteral("part.vbk"))), true);
    auto* item = new KXItemPrintFun(book);
    KXErrorHistory errors;
    if (!item->saveModel(&errors, file)) {
        QTextStream(stderr) << "tav_order_book_helper: cannot save " << file.absoluteFilePath() << "\n";
        return 1;
    }
    book->setFile(file.absoluteFilePath());
    item->setSaveFile(file);
    KXOrderItem* position = KXOrderGroup::instance()->addItem(item, item->article(), 1);
    if (!position) {
        delete item;
        return 1;
    }
    item->setParent(position);
    // The preview is written in the background: complete before the end.
    KXCartPreviewWriter::instance()->finishAll();
    return KXOrderSaver::instance()->saveAll() ? 0 : 1;
}
