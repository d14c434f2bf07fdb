/*
 * Gives each test three one-coloured JPEGs in a temporary folder and a list model showing class
 * 0x8000, and puts prints into the cart by photo path. The photo status registry is a single
 * instance for the whole process, so it is cleared at the end to keep one test's decisions from
 * the next.
 */
#include "KXPrintsFixture.h"

#include "KXFotoStatusRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"

#include <QImage>

PrintsTest::PrintsTest()
{
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < colors.size(); ++i) {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(colors.at(i));
        const QString path = myFolder.filePath(QStringLiteral("foto%1.jpg").arg(i));
        image.save(path, "JPEG", 95);
        myJpegs << KXFoto(path);
    }
    myModel.setNewPrintSettings(&mySettings);
    myModel.setArticleClass(KXArticleClass(0x8000));
}

PrintsTest::~PrintsTest()
{
    KXFotoStatusRegistry::instance()->clear();
}

KXOrderItem* PrintsTest::addPrint(const KXFoto& foto, int articleId, unsigned amount)
{
    return myCart.addPrint(foto.path(), articleId, amount);
}

KXOrderItemList PrintsTest::addPrints(int count, int articleId, unsigned amount)
{
    KXOrderItemList positions;
    // The photos repeat after the third, so five prints show photos 0, 1, 2, 0 and 1.
    for (int i = 0; i < count; ++i)
        positions << addPrint(myJpegs.at(i % myJpegs.size()), articleId, amount);
    return positions;
}
