/*
 * Sets up a small, known catalogue and an empty cart for a test, and restores the shared state
 * when the test ends. The constructor replaces the contents of the process-wide catalogue; the add
 * methods then look articles up there by id and put items into the KXOrderGroup singleton. The
 * cart is handed plain pointers, while the fixture keeps the items in its own vectors, so the cart
 * has to be deleted before those vectors go. The test item and its job answer with values that the
 * test has set.
 */
#include "KXCartFixture.h"

#include "KXArticleCatalogue.h"
#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXFileHandler.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOCRBillPosition.h"
#include "KXOrderBundleIdRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderingDetails.h"
#include "KXPhotoBookFixture.h"
#include "KXProjectIdentifier.h"
#include "KXUniqueFilenameMaker.h"

#include <QDir>
#include <QImage>

KXTestOrderableItem::KXTestOrderableItem(const QString& description) : KXOrderableItem(description) {}

// Leaves creating and filling the element to the helpers inherited from KXOrderableItem, so a test
// item writes its order position through the base class's code.
void KXTestOrderableItem::buildXTCI(QDomElement& element, int quantity, const KXArticle& article, int position,
                                    int referencePosition, const KXOCRBillPosition& billPosition) const
{
    QDomElement orderPosition = buildOrderPositionElement(element);
    fillXTCIOrderPosition(orderPosition, quantity, article, position, referencePosition, billPosition, nullptr);
}

// The status is left unnamed because this item's position does not depend on it.
void KXTestOrderableItem::buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity,
                                                                    const KXArticle& article, int position,
                                                                    const KXAPMStatus&)
{
    QDomElement orderPosition = buildOrderPositionElement(parent);
    fillXTCIOrderPositionForOrderCalculation(orderPosition, quantity, article, position);
}

// Makes a new job on each call, with the default result and costs, so a job's preparation counter
// starts at 0 every time.
KXOptimizeJobPtr KXTestOrderableItem::optimizeJob() const
{
    return jobLines.isEmpty() ? KXOptimizeJobPtr() : KXOptimizeJobPtr(new KXTestOptimizeJob(jobLines));
}

namespace {
// The price is given in cents: 2995 stands for 29.95.
KXArticle catalogueArticle(int id, const QString& name, qint64 articleClass, int group, qint64 cents)
{
    return KXArticle(id, name, KXArticleClass(articleClass), group, KXMoney(cents));
}
}

KXCartFixture::KXCartFixture()
{
    // Drops whatever cart an earlier test left behind; the next call of instance() starts a new
    // one.
    KXOrderGroup::deleteInstance();
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    catalogue->clear();
    catalogue->addShippingGroup(1, QStringLiteral("Fotoprodukte"));
    catalogue->addShippingGroup(2, QStringLiteral("Fotoabzüge"));
    catalogue->addShippingGroup(3, QStringLiteral("Wanddeko"), true, {2});
    catalogue->add(catalogueArticle(1001, QStringLiteral("Fotobuch A4"), 0x1, 1, 2995));
    KXArticle slipcase = catalogueArticle(4001, QStringLiteral("Schuber A4"), 0x4000, 1, 995);
    slipcase.setPriceClass(QStringLiteral("slipcase"));
    catalogue->add(slipcase);
    KXArticle retired = catalogueArticle(1009, QStringLiteral("Fotobuch alt"), 0x1, 1, 1995);
    // Makes this the article that is no longer offered, while it can still be looked up by its id.
    retired.setOrderingAbilities(false, true, true);
    catalogue->add(retired);
    // The bundled catalogue uses the id 9801 for the package of extra pages, so this entry must
    // not outlast the fixture.
    catalogue->add(catalogueArticle(9801, QStringLiteral("Versand Fotoprodukte"), 0x80000, 1, 500));
    catalogue->add(catalogueArticle(5001, QStringLiteral("Fotoabzug 10x15 Standard"), 0x8000, 2, 12));
    KXArticle variable = catalogueArticle(5011, QStringLiteral("Fotoabzug 10x13 Standard"), 0x8000, 2, 11);
    variable.setAllowsVariableWidth(true);
    catalogue->add(variable);
    catalogue->add(catalogueArticle(5002, QStringLiteral("Fotoabzug 10x15 Premium"), 0x10000, 2, 19));
    catalogue->add(catalogueArticle(5003, QStringLiteral("Poster 50x70"), 0x20000, 2, 1495));
    catalogue->add(catalogueArticle(9802, QStringLiteral("Versand Fotoabzüge"), 0x80000, 2, 700));
    catalogue->add(catalogueArticle(6001, QStringLiteral("Leinwand 40x30"), 0x40, 3, 3995));
    KXArticle express = catalogueArticle(9902, QStringLiteral("Expresszuschlag"), 0x0, 3, 990);
    express.setPriceClass(QStringLiteral("express-2"));
    catalogue->add(express);
    // Group 9 is deliberately absent from the shipping groups added above; the name, class and
    // price match article 5002, which leaves the group as the difference.
    catalogue->add(catalogueArticle(5099, QStringLiteral("Fotoabzug 10x15 Premium"), 0x10000, 9, 19));
    KXOrderingDetails::instance()->setTransferRule(true, false);
}

// The body runs before the members are destroyed, so the cart goes while the items it points to
// still exist. The transfer rule is put back to the constructor's values in case a test changed
// it, and the bundled catalogue is loaded again for tests that run without this fixture.
KXCartFixture::~KXCartFixture()
{
    KXOrderGroup::deleteInstance();
    KXOrderBundleIdRegistry::deleteInstance();
    KXOrderingDetails::instance()->setTransferRule(true, false);
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    catalogue->clear();
    catalogue->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
}

KXOrderGroup* KXCartFixture::cart()
{
    return KXOrderGroup::instance();
}

// The fixture keeps ownership. The vector holds pointers, so an address returned earlier stays
// valid when further items are added.
KXTestOrderableItem* KXCartFixture::item(const KXArticleClass& accepted)
{
    myItems.push_back(std::make_unique<KXTestOrderableItem>());
    myItems.back()->acceptedClasses = accepted;
    return myItems.back().get();
}

KXOrderItem* KXCartFixture::add(int articleId, unsigned amount)
{
    return add(item(), articleId, amount);
}

// Takes no ownership: an item passed in by a test must outlive its position in the cart. The id is
// looked up in the catalogue as it stands at the time of the call.
KXOrderItem* KXCartFixture::add(KXOrderableItem* orderable, int articleId, unsigned amount)
{
    return cart()->addItem(orderable, article(articleId), amount);
}

KXOrderItem* KXCartFixture::addPrint(const QString& photo, int articleId, unsigned amount)
{
    myCartItems.push_back(std::make_unique<KXItemFoto>(KXFoto(photo)));
    return add(myCartItems.back().get(), articleId, amount);
}

// Returns null, with nothing added to the cart, when the project file cannot be written. A project
// that is added has amount 1, the default of add.
KXOrderItem* KXCartFixture::addProject(int articleId, const QString& projectId, const QString& partnerId)
{
    std::shared_ptr<KXModel> model(createPhotoBook(articleId, 1));
    // Both ids are set before the save below, so the model is written with its identity and its
    // partner already in place.
    model->setProjectIdentifier(KXProjectIdentifier(projectId));
    if (!partnerId.isEmpty())
        model->setBundledProjectIdentifier(KXProjectIdentifier(partnerId), nullptr);
    const QDir folder(KXDirectoryConfig::shopCartPath());
    // Creates the cart folder itself if it is missing; otherwise there would be no place to save
    // the file.
    folder.mkpath(QStringLiteral("."));
    // Several projects can share the cart folder, so each gets a file name of its own derived from
    // part.vbk and does not overwrite the one before.
    const QFileInfo file =
        KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(folder.filePath(QStringLiteral("part.vbk"))), true);
    KXErrorHistory errors;
    if (!KXModelLoadController::saveToFile(model.get(), file, 1, &errors))
        return nullptr;
    // Model and item both learn the file, and only after the save has succeeded.
    model->setFile(file.absoluteFilePath());
    auto item = std::make_unique<KXItemPrintFun>(model);
    item->setSaveFile(file);
    myCartItems.push_back(std::move(item));
    return add(myCartItems.back().get(), articleId);
}

QString KXCartFixture::writePhoto(const QString& path, const QColor& color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // 24 by 16 pixels is a ratio of 3:2, the same as a 10x15 print.
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(color);
    // Naming the format keeps Qt from choosing it by the file's suffix.
    image.save(path, "PNG");
    return QFileInfo(path).absoluteFilePath();
}

// Needs no fixture object, so tests that work on the bundled catalogue can call it too.
void KXCartFixture::clearCartFolders()
{
    for (const QString& folder : {KXDirectoryConfig::shopCartPath(), KXDirectoryConfig::fotoOrderPath()})
        KXFileHandler::recursiveRemove(folder, false);
}
