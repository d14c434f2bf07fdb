/*
 * Checks the declaration that places one bill of a calculated order, from the built XML to the
 * server's answer and the log kept of it. The tests fill the cart with projects, store a hand-made
 * calculation result, and build or send the request for one of its bills to a local HTTP server.
 * Where the log matters, they write it, decode it again and compare it with the request. Server
 * address, resource folder setting and shipping type are shared by the whole process, so the
 * fixture restores them afterwards. A calculation result has to be stored before its bill is
 * taken.
 */
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXCustomer.h"
#include "KXDirectoryConfig.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXNetworkingResult.h"
#include "KXOptimizeJobFotos.h"
#include "KXOptimizer.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPlatformIndependent.h"
#include "KXProjectIdentifier.h"
#include "KXServerAddress.h"
#include "KXStoreList.h"
#include "KXTestHttpServer.h"
#include "KXWarningCapture.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {
const int GROUP_PRINT = 5501;
const QByteArray DECLARATION_ANSWER_TYPE = "text/xml; charset=utf-8";

// The static document keeps the parsed tree alive after the call. rootOf has a document of its
// own, so parsing a request does not replace the tree a calculation result was built from.
QDomElement contentOf(const QByteArray& xml)
{
    static QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

// A calculation result of bills for the groups, each pricing one position
// of the article with that quantity and sum.
KXOrderCalculationResult calculation(const KXAPMStatus& status, const QList<int>& groups, const QByteArray& extra = {})
{
    QByteArray xml = "<content>";
    // The bills differ only in their group, so the totals over several bills are plain multiples
    // of quantity 2 and sum 59.90. The extra XML, such as coupons, goes into every bill.
    for (int group : groups)
        xml += "<bill group=\"" + QByteArray::number(group) + "\" total=\"10.00\" transfer_model=\"1\">"
               "<position pos=\"0\" artid=\"1001\" quantity=\"2\" price=\"29.95\" sum=\"59.90\"/>" + extra + "</bill>";
    xml += "</content>";
    return KXOrderCalculationResult(status, contentOf(xml));
}

QStringList declarationChildNames(const QDomElement& root)
{
    QStringList names;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

QDomElement rootOf(const QString& text)
{
    static QDomDocument document;
    document.setContent(text);
    return document.documentElement();
}
}

class OrderDeclaration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXArticleCatalogue::instance()->add(
            KXArticle(GROUP_PRINT, QStringLiteral("Fotoabzug Fotoprodukte"), KXArticleClass(0x8000), 1, KXMoney(12)));
        KXServerAddress::setBaseUrl(server.baseUrl());
        myWritableResources = KXDirectoryConfig::useWriteableResourceDir();
        KXDirectoryConfig::setUseWriteableResourceDir(true);
        // A directory and a plain file of that name are removed separately: one test puts a file
        // where the folder belongs, and each call handles just one of the two.
        QDir(logFolder()).removeRecursively();
        QFile::remove(logFolder());
    }
    void TearDown() override
    {
        // The folder may have been left read-only, and entries cannot be deleted from a directory
        // without write permission, so the permissions come first.
        QFile(logFolder()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(logFolder()).removeRecursively();
        QFile::remove(logFolder());
        KXDirectoryConfig::setUseWriteableResourceDir(myWritableResources);
        KXServerAddress::setBaseUrl(QUrl());
        KXCustomer::instance()->setShippingTypeSelection(1);
    }

    static QString logFolder() { return KXDirectoryConfig::resource(QStringLiteral("orderlog"), true); }
    static QStringList logFiles() { return QDir(logFolder()).entryList(QDir::Files, QDir::Name); }

    // A product of article 1001 with the given project id, kept in projects and put into the cart.
    // The order entry it returns lets a test change the amount later.
    KXOrderItem* addProject(const QString& id, unsigned amount)
    {
        auto model = std::make_shared<KXModel>();
        model->setArticleId(1001);
        model->setProjectIdentifier(KXProjectIdentifier(id));
        projects.push_back(std::make_unique<KXItemPrintFun>(model));
        return cart->addItem(projects.back().get(), projects.back()->article(), amount);
    }

    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    // Holds the items whose raw pointers went to the cart. Growing the vector moves the
    // unique_ptrs and not the items, so those pointers stay valid.
    std::vector<std::unique_ptr<KXItemPrintFun>> projects;
    KXTestHttpServer server;
    KXXTCIOrderDeclarationHandler handler;
    KXAPMStatus status;
    bool myWritableResources = false;
};

struct FamilyCase
{
    const char* name;
    int bills;
    QString familyId;
    int declaredBefore;
    bool hasFamily;
    QString currentPart;
};

class OrderFamily : public OrderDeclaration, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(OrderFamily, FamilyElementOnlyForSeveralBills)
{
    addProject(QStringLiteral("P1"), 2);
    // mid keeps the first groups: 1 bill gives group 1, 3 bills give 1, 2 and 3. Bill 1 is
    // declared in each case, and the part number comes from the cart's count of declared bills,
    // not from the group.
    const QList<int> groups = QList<int>{1, 2, 3}.mid(0, GetParam().bills);
    cart->setOrderCalculationResult(calculation(status, groups));
    cart->setOrderFamilyId(GetParam().familyId);
    for (int i = 0; i < GetParam().declaredBefore; ++i)
        cart->increaseCurrentBillId();

    const QDomElement root = rootOf(handler.buildOrderDeclarationRequest(nullptr, cart->orderCalculationResult().bill(1),
                                                                         status, false));
    const QDomElement family = root.firstChildElement(QStringLiteral("family"));
    ASSERT_EQ(!family.isNull(), GetParam().hasFamily);
    if (!GetParam().hasFamily)
        return;
    EXPECT_EQ(declarationChildNames(root).indexOf(QStringLiteral("family")), 1);
    EXPECT_EQ(family.attribute(QStringLiteral("total_parts")), QString::number(GetParam().bills));
    EXPECT_EQ(family.attribute(QStringLiteral("current_part")), GetParam().currentPart);
    // Every bill counts 2 products for 59.90, so three bills give 6 products and 5990 times 3,
    // 17970 cents. The totals cover the whole family and not just the declared bill.
    EXPECT_EQ(family.attribute(QStringLiteral("total_products_quantity")), QString::number(2 * GetParam().bills));
    EXPECT_EQ(family.attribute(QStringLiteral("total_products_sum")),
              KXMoney(5990 * GetParam().bills).toXmlText());
    EXPECT_EQ(family.hasAttribute(QStringLiteral("id")), !GetParam().familyId.isEmpty());
    EXPECT_EQ(family.attribute(QStringLiteral("id")), GetParam().familyId);
}

INSTANTIATE_TEST_SUITE_P(
    Bills, OrderFamily,
    ::testing::Values(FamilyCase{"OneBill", 1, QString(), 0, false, QString()},
                      FamilyCase{"FirstOfThree", 3, QString(), 0, true, QStringLiteral("1")},
                      FamilyCase{"SecondOfThree", 3, QStringLiteral("FAM-1"), 1, true, QStringLiteral("2")}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

TEST_F(OrderDeclaration, ElementsFollowTheDeclaredOrder)
{
    // Two statuses are in play: the calculated one is stored with the result and supplies payment,
    // account holder and shipment values, while the one passed to the request gets another payment
    // method.
    KXAPMStatus calculated;
    calculated.setPaymentMethod(1);
    calculated.setShipmentMethod(3);
    calculated.setShipmentMethodValues({{QStringLiteral("postnumber"), QStringLiteral("12345678")}});
    calculated.setPaymentAuthorization(QStringLiteral("account_holder"), QStringLiteral("Erika Muster"));
    // Two groups make the family element appear. Of the two coupons only WINTER is to be declared,
    // since the list below has a single coupon_campaign; ZERO is worth nothing.
    cart->setOrderCalculationResult(calculation(calculated, {1, 2}, "<coupon code=\"WINTER\" value=\"5.00\"/>"
                                                                    "<coupon code=\"ZERO\" value=\"0.00\"/>"));
    KXCustomer::instance()->setShippingTypeSelection(2);
    QTemporaryDir photos;
    KXOrderItem* prints = fixture.addPrint(
        KXCartFixture::writePhoto(photos.filePath(QStringLiteral("strand.png")), Qt::yellow), GROUP_PRINT, 3);
    addProject(QStringLiteral("P1"), 1);
    KXOptimizer optimizer(status);
    optimizer.recordFotoJob(prints);
    // The caller's status decides only the web-form payment.
    status.setPaymentMethod(3);

    const QDomElement root =
        rootOf(handler.buildOrderDeclarationRequest(&optimizer, cart->orderCalculationResult().bill(1), status, true));

    EXPECT_EQ(root.attribute(QStringLiteral("form_based_payment")), QStringLiteral("1"));
    EXPECT_EQ(root.attribute(QStringLiteral("check_for_duplicates")), QStringLiteral("1"));
    // The whole sequence is compared, so an element that is new, missing or moved fails the test.
    // One orderposition is the photo print and the other the product.
    EXPECT_EQ(declarationChildNames(root),
              (QStringList{"session", "family", "group", "input_source", "delivery_type", "payment", "location",
                           "shipment_method", "currency", "billing_address", "shipping_address", "transfer", "express",
                           "payment_fee", "shipment_fee", "sales_tax", "coupon_campaign", "orderposition",
                           "orderposition", "extended_payment_info"}));
    const QDomElement payment = root.firstChildElement(QStringLiteral("payment"));
    EXPECT_EQ(payment.attribute(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(payment.attribute(QStringLiteral("account_holder")), QStringLiteral("Erika Muster"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("shipment_method")).attribute(QStringLiteral("postnumber")),
              QStringLiteral("12345678"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("coupon_campaign")).attribute(QStringLiteral("code")),
              QStringLiteral("WINTER"));
    // The photo prints come first; the products are numbered after them.
    const QDomElement print = root.firstChildElement(QStringLiteral("orderposition"));
    EXPECT_EQ(print.attribute(QStringLiteral("artid")), QString::number(GROUP_PRINT));
    EXPECT_EQ(print.attribute(QStringLiteral("pos")), QStringLiteral("0"));
    const QDomElement product = print.nextSiblingElement(QStringLiteral("orderposition"));
    EXPECT_EQ(product.attribute(QStringLiteral("artid")), QStringLiteral("1001"));
    EXPECT_EQ(product.attribute(QStringLiteral("pos")), QStringLiteral("1"));
}

TEST_F(OrderDeclaration, WithoutShipmentMethodOrOwnShippingAddressTheirElementsAreLeftOut)
{
    cart->setOrderCalculationResult(calculation(status, {1}));
    addProject(QStringLiteral("P1"), 1);
    const QStringList names = declarationChildNames(
        rootOf(handler.buildOrderDeclarationRequest(nullptr, cart->orderCalculationResult().bill(1), status, false)));
    EXPECT_FALSE(names.contains(QStringLiteral("shipment_method")));
    EXPECT_FALSE(names.contains(QStringLiteral("shipping_address")));
    EXPECT_TRUE(names.contains(QStringLiteral("billing_address")));
}

TEST_F(OrderDeclaration, AtAPointOfSaleTheStoreNamesLocationAndPickupPoint)
{
    // The current store has only its number, 17. The pickup point PP-0815 can therefore only come
    // from the store list entry with that number.
    KXStoreList::instance()->setContent({KXStore(17, QStringLiteral("PP-0815"), QStringLiteral("Markt Mitte"))});
    KXStore::setCurrentStore(KXStore(17, QString(), QString()));
    KXAPMStatus pointOfSale(KXOrderSource(0, 0));
    pointOfSale.setShipmentMethod(2);
    // The point of sale status goes into the calculation while the request below gets the plain
    // one, so the expected delivery type pos comes from the calculation's status.
    cart->setOrderCalculationResult(calculation(pointOfSale, {1}));
    addProject(QStringLiteral("P1"), 1);

    const QDomElement root =
        rootOf(handler.buildOrderDeclarationRequest(nullptr, cart->orderCalculationResult().bill(1), status, false));
    // Store and list are shared by the whole process and TearDown does not touch them, so the test
    // resets them itself once the request is built.
    KXStore::setCurrentStore(KXStore());
    KXStoreList::instance()->setContent({});

    EXPECT_EQ(root.firstChildElement(QStringLiteral("location")).attribute(QStringLiteral("id")), QStringLiteral("17"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("delivery_type")).attribute(QStringLiteral("id")), QStringLiteral("pos"));
    const QDomElement shipment = root.firstChildElement(QStringLiteral("shipment_method"));
    EXPECT_EQ(shipment.attribute(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_EQ(shipment.attribute(QStringLiteral("pickup_point_id")), QStringLiteral("PP-0815"));
}

TEST_F(OrderDeclaration, ProductWithAmountZeroGetsNoPosition)
{
    cart->setOrderCalculationResult(calculation(status, {1}));
    // Added with amount 1 and then set to 0, so the item itself remains in the cart. It must not
    // use up a number either: the next product gets pos 0.
    addProject(QStringLiteral("P0"), 1)->setAmount(0);
    addProject(QStringLiteral("P2"), 2);
    const QDomElement root =
        rootOf(handler.buildOrderDeclarationRequest(nullptr, cart->orderCalculationResult().bill(1), status, false));
    const QDomElement first = root.firstChildElement(QStringLiteral("orderposition"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.attribute(QStringLiteral("pos")), QStringLiteral("0"));
    EXPECT_EQ(first.attribute(QStringLiteral("quantity")), QStringLiteral("2"));
    EXPECT_TRUE(first.nextSiblingElement(QStringLiteral("orderposition")).isNull());
}

TEST_F(OrderDeclaration, RetryDeclaresTheSameQuantitiesAgain)
{
    cart->setOrderCalculationResult(calculation(status, {1}));
    addProject(QStringLiteral("P2"), 2);
    // One bill is used for both calls, as in a repeated attempt. If building used up the bill's
    // quantities, the second text would differ or the stored free quantity would drop below 2.
    const KXOCRBill bill = cart->orderCalculationResult().bill(1);
    const QString first = handler.buildOrderDeclarationRequest(nullptr, bill, status, false);
    EXPECT_EQ(handler.buildOrderDeclarationRequest(nullptr, bill, status, false), first);
    EXPECT_EQ(cart->orderCalculationResult().bill(1).positions().first().freeQuantity(), 2);
}

TEST_F(OrderDeclaration, InvalidBillFailsWithoutSendingOrLogging)
{
    addProject(QStringLiteral("P1"), 1);
    // The server could answer, so the failure can only come from the handler's own check of the
    // bill, and the empty request list shows that nothing was sent.
    server.setResponse("/xtci", "<xtci_response request=\"orderdeclaration_request\"><content/></xtci_response>",
                       DECLARATION_ANSWER_TYPE);
    const KXNetworkingResult result = handler.transmitOrder(nullptr, KXOCRBill(), status, false);
    EXPECT_FALSE(result.isSuccess());
    EXPECT_EQ(result.errorCode(), KXXTCIOrderDeclarationHandler::INVALID_BILL_ERROR);
    EXPECT_EQ(result.error().severity(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(logFiles().isEmpty());
}

struct DeclarationAnswer
{
    const char* name;
    // False leaves the path without a prepared answer; the caller then sees code 22 with severity
    // 0.
    bool known;
    QByteArray body;
    int code;
    int severity;
};

class DeclarationAnswers : public OrderDeclaration, public ::testing::WithParamInterface<DeclarationAnswer>
{
};

TEST_P(DeclarationAnswers, RequestGoesWithItsKeyAndTheAnswerComesBack)
{
    cart->setOrderCalculationResult(calculation(status, {1}));
    addProject(QStringLiteral("P-SECRET-MARK"), 1);
    if (GetParam().known)
        server.setResponse("/xtci", GetParam().body, DECLARATION_ANSWER_TYPE);
    handler.setRequestKey(QStringLiteral("order-7f3a"));
    QSignalSpy started(&handler, &KXXTCIOrderDeclarationHandler::slideShowStarted);
    KXWarningCapture warnings;

    const KXNetworkingResult result =
        handler.transmitOrder(nullptr, cart->orderCalculationResult().bill(1), status, false);

    EXPECT_EQ(result.errorCode(), GetParam().code);
    EXPECT_EQ(result.error().severity(), GetParam().severity);
    ASSERT_EQ(server.requests().size(), 1);
    const KXTestHttpServer::Request request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.pathWithoutQuery(), QByteArray("/xtci"));
    EXPECT_EQ(request.header("x-request-key"), QByteArray("order-7f3a"));
    EXPECT_EQ(request.header("content-type"), QByteArray("text/xml; charset=utf-8"));
    EXPECT_TRUE(request.body.contains("<orderdeclaration_request"));
    // One log is written whatever the server answers, also when it rejects the order or does not
    // know the path.
    EXPECT_EQ(logFiles().size(), 1);
    for (const QString& line : warnings.warnings())
        EXPECT_FALSE(line.contains(QStringLiteral("orderdeclaration_request")) || line.contains(QStringLiteral("SECRET")))
            << line.toStdString();
    // The slideshow's start reaches the handler's listeners queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 1);
    // Accepted is the only case whose answer has a family id, so the duplicate with severity 0
    // must not count as a success, or this check would fail.
    if (result.isSuccess()) {
        EXPECT_EQ(result.contentNode().firstChildElement(QStringLiteral("family_id")).text(), QStringLiteral("FAM-9"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeclarationAnswers,
    ::testing::Values(
        DeclarationAnswer{"Accepted", true,
                          "<xtci_response request=\"orderdeclaration_request\"><content><late_payment>0</late_payment>"
                          "<family_id>FAM-9</family_id><order_id>O-1</order_id></content></xtci_response>",
                          0, 0},
        DeclarationAnswer{"Duplicate", true,
                          "<xtci_response request=\"orderdeclaration_request\"><error code=\"10\" severity=\"0\" "
                          "message=\"Diese Bestellung wurde bereits übermittelt.\"/></xtci_response>",
                          10, 0},
        DeclarationAnswer{"Rejected", true,
                          "<xtci_response request=\"orderdeclaration_request\"><error code=\"95\" severity=\"1\" "
                          "message=\"family fehlt\"/></xtci_response>",
                          95, 1},
        // The server knows no such address.
        DeclarationAnswer{"NotFound", false, QByteArray(), 22, 0}),
    [](const ::testing::TestParamInfo<DeclarationAnswer>& info) { return std::string(info.param.name); });

TEST_F(OrderDeclaration, WithoutKeyNoKeyHeaderIsSent)
{
    cart->setOrderCalculationResult(calculation(status, {1}));
    addProject(QStringLiteral("P1"), 1);
    server.setResponse("/xtci", "<xtci_response request=\"orderdeclaration_request\"><content/></xtci_response>",
                       DECLARATION_ANSWER_TYPE);
    handler.transmitOrder(nullptr, cart->orderCalculationResult().bill(1), status, false);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests().first().headers.contains("x-request-key"));
}

namespace {
// Reads four bytes, highest first. They are taken as unsigned because a byte of 0x80 or more read
// as a signed char would spread its sign over the higher bits. The bytes 00 00 01 2C give 300. The
// caller must make sure that four bytes are there.
quint32 bigEndianAt(const QByteArray& data, int offset)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData() + offset);
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

// adler32 with Z_NULL gives the start value, which is then carried over the data; empty data
// therefore gives 1.
quint32 adlerOf(const QByteArray& data)
{
    return quint32(adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

// The request as the order log holds it; a null array when the layout is broken.
QByteArray decodeOrderLog(const QByteArray& file)
{
    // Twenty bytes are fixed: the mark, the packed length z at 4, and after the packed data its
    // checksum at 8 + z, the request's length at 12 + z and the request's checksum at 16 + z. For
    // z = 30 the file has 50 bytes and the last three fields lie at 38, 42 and 46.
    if (file.size() < 20 || !file.startsWith("ODCC"))
        return QByteArray();
    const int z = int(bigEndianAt(file, 4));
    // The exact size is checked before anything behind the data is read, since those offsets
    // depend on z.
    if (file.size() != 20 + z)
        return QByteArray();
    const QByteArray compressed = file.mid(8, z);
    if (bigEndianAt(file, 8 + z) != adlerOf(compressed))
        return QByteArray();
    QByteArray request(int(bigEndianAt(file, 12 + z)), '\0');
    // uncompress takes the available room in length and returns there the bytes it wrote, so the
    // stored length has to match exactly and not just be large enough.
    uLongf length = uLongf(request.size());
    if (uncompress(reinterpret_cast<Bytef*>(request.data()), &length, reinterpret_cast<const Bytef*>(compressed.constData()),
                   uLong(z)) != Z_OK || int(length) != request.size())
        return QByteArray();
    if (bigEndianAt(file, 16 + z) != adlerOf(request))
        return QByteArray();
    return request;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST_F(OrderDeclaration, OrderLogHoldsTheRequestInLatin1WithLengthsAndChecksums)
{
    const QString request = QStringLiteral("<orderdeclaration_request name=\"Jürgen Bäcker\" sum=\"12 €\"/>");
    ASSERT_TRUE(handler.printOrderDeclaration(request));
    ASSERT_EQ(logFiles().size(), 1);
    const QString name = logFiles().first();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^order_\\d{14}$")).match(name).hasMatch()) << name.toStdString();
    const QString path = logFolder() + QLatin1Char('/') + name;
    const QByteArray file = readAll(path);
    ASSERT_GE(file.size(), 20);
    EXPECT_EQ(file.left(4), QByteArray("ODCC"));
    EXPECT_EQ(file.size(), 20 + int(bigEndianAt(file, 4)));
    // The two umlauts become one byte each, and the euro sign, which Latin-1 lacks, becomes a
    // question mark. The literal is split after \xe4 because the c that follows is a hex digit and
    // would be read as part of the escape.
    const QByteArray expected("<orderdeclaration_request name=\"J\xfcrgen B\xe4" "cker\" sum=\"12 ?\"/>");
    // Latin-1 uses one byte for each character here, so the stored length equals the length of the
    // QString.
    EXPECT_EQ(int(bigEndianAt(file, 12 + int(bigEndianAt(file, 4)))), request.size());
    EXPECT_EQ(decodeOrderLog(file), expected);
    // Owner access only. Qt reports the current user's rights besides the owner's, so both pairs
    // appear for a file of one's own.
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(KXPlatformIndependent::instance()->lastNewlyWrittenFile().absoluteFilePath(), QFileInfo(path).absoluteFilePath());
}

TEST_F(OrderDeclaration, EveryAttemptKeepsItsOwnOrderLog)
{
    ASSERT_TRUE(handler.printOrderDeclaration(QStringLiteral("<first/>")));
    // Two logs written within one second would share a time stamp, so the names must differ in
    // some other way; without a key nothing is replaced.
    ASSERT_TRUE(handler.printOrderDeclaration(QStringLiteral("<second/>")));
    ASSERT_EQ(logFiles().size(), 2);
    QList<QByteArray> requests;
    for (const QString& name : logFiles())
        requests << decodeOrderLog(readAll(logFolder() + QLatin1Char('/') + name));
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (QList<QByteArray>{"<first/>", "<second/>"}));
}

// With a key, each attempt's log replaces the one before of the same key;
// the folder keeps only its newest few logs.
TEST_F(OrderDeclaration, OneLogPerKeyAndOnlyTheNewestFewKept)
{
    handler.setRequestKey(QStringLiteral("key-one"));
    ASSERT_TRUE(handler.printOrderDeclaration(QStringLiteral("<first/>")));
    ASSERT_TRUE(handler.printOrderDeclaration(QStringLiteral("<second/>")));
    ASSERT_EQ(logFiles().size(), 1);
    const QString keyed = logFiles().first();
    // The name has the 14-digit stamp, then twelve hex digits and optionally a number. The key
    // itself must not be readable there, as the next check asks.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^order_\\d{14}_[0-9a-f]{12}(_\\d+)?$")).match(keyed).hasMatch())
        << keyed.toStdString();
    EXPECT_FALSE(keyed.contains(QStringLiteral("key-one")));
    EXPECT_EQ(decodeOrderLog(readAll(logFolder() + QLatin1Char('/') + keyed)), QByteArray("<second/>"));

    KXXTCIOrderDeclarationHandler unkeyed;
    // With ORDER_LOGS_KEPT at 10 the loop writes attempts 0 to 12. Together with the keyed log
    // that makes 14 files, of which the 10 newest stay, attempts 3 to 12; the keyed one is the
    // oldest and goes.
    for (int i = 0; i < KXXTCIOrderDeclarationHandler::ORDER_LOGS_KEPT + 3; ++i)
        ASSERT_TRUE(unkeyed.printOrderDeclaration(QStringLiteral("<attempt n=\"%1\"/>").arg(i)));
    QList<QByteArray> requests;
    for (const QString& name : logFiles())
        requests << decodeOrderLog(readAll(logFolder() + QLatin1Char('/') + name));
    EXPECT_EQ(requests.size(), KXXTCIOrderDeclarationHandler::ORDER_LOGS_KEPT);
    EXPECT_TRUE(requests.contains("<attempt n=\"12\"/>"));
    EXPECT_FALSE(requests.contains("<second/>"));
}

struct SessionCase
{
    const char* name;
    const char* session;
    // What the log holds instead of the id: four characters and three dots for the long one, only
    // the dots for ab12 and for an empty id.
    const char* logged;
};

class OrderLogSession : public OrderDeclaration, public ::testing::WithParamInterface<SessionCase>
{
};

// The order log names the session only by its first characters.
TEST_P(OrderLogSession, KeepsNoSessionId)
{
    const QString request =
        QStringLiteral("<orderdeclaration_request><session id=\"%1\"/><group shippinggroup=\"2\"/></orderdeclaration_request>")
            .arg(QString::fromLatin1(GetParam().session));
    ASSERT_TRUE(handler.printOrderDeclaration(request));
    ASSERT_EQ(logFiles().size(), 1);
    const QByteArray logged = decodeOrderLog(readAll(logFolder() + QLatin1Char('/') + logFiles().first()));
    EXPECT_EQ(logged, QStringLiteral("<orderdeclaration_request><session id=\"%1\"/><group shippinggroup=\"2\"/>"
                                     "</orderdeclaration_request>")
                          .arg(QString::fromLatin1(GetParam().logged))
                          .toLatin1());
}

INSTANTIATE_TEST_SUITE_P(Sessions, OrderLogSession,
                         ::testing::Values(SessionCase{"Long", "S3CR3T-SESSION-4711", "S3CR..."},
                                           SessionCase{"Short", "ab12", "..."}, SessionCase{"None", "", "..."}),
                         [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

struct BlockedFolder
{
    const char* name;
    bool readOnlyFolder;
};

class UnwritableOrderLog : public OrderDeclaration, public ::testing::WithParamInterface<BlockedFolder>
{
};

TEST_P(UnwritableOrderLog, WarnsWithThePathButNeverTheRequest)
{
    if (GetParam().readOnlyFolder) {
        // Permission bits do not hold back the superuser.
        if (geteuid() == 0)
            GTEST_SKIP() << "runs as root";
        // The folder must exist before its permissions are changed. Read and execute stay, so it
        // can still be listed and entered, but no file can be created in it.
        ASSERT_TRUE(QDir().mkpath(logFolder()));
        QFile(logFolder()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    } else {
        // Opening for writing creates an empty file under the folder's name, so neither the folder
        // nor a log in it can be made.
        QFile blocker(logFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    KXWarningCapture warnings;
    EXPECT_FALSE(handler.printOrderDeclaration(QStringLiteral("<orderdeclaration_request card=\"SECRET-4711\"/>")));
    ASSERT_EQ(warnings.warnings().size(), 1);
    const QString line = warnings.warnings().first();
    // The path is compared up to order_, because the rest of the name holds the time.
    const QString prefix = QStringLiteral("(KXXTCIOrderDeclarationHandler): cannot open ") + logFolder() + QStringLiteral("/order_");
    EXPECT_TRUE(line.startsWith(prefix)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("SECRET"))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableOrderLog,
                         ::testing::Values(BlockedFolder{"ReadOnlyFolder", true}, BlockedFolder{"FileInItsPlace", false}),
                         [](const ::testing::TestParamInfo<BlockedFolder>& info) { return std::string(info.param.name); });
