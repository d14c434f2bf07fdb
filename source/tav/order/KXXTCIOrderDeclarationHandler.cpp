/*
 * Turns one bill of the cart into an order request, logs it, sends it and returns the server's
 * result. transmitOrder is the entry: it refuses an invalid bill, has the XML built from cart,
 * optimizer and bill, writes a masked and compressed copy to the order log folder, and runs a
 * slide show while the request is under way. The request key links the attempts of one order: it
 * goes out with the request, and a hash of it in the log's name lets a newer attempt replace the
 * older log.
 */
#include "KXXTCIOrderDeclarationHandler.h"

#include "KXAPMStatus.h"
#include "KXCustomer.h"
#include "KXDirectoryConfig.h"
#include "KXItemPrintFun.h"
#include "KXNetworkingResult.h"
#include "KXNetworkingXTCI.h"
#include "KXOCRBill.h"
#include "KXOptimizer.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPlatformIndependent.h"
#include "KXXTCIOrderDeclarationProcessingSlideShow.h"
#include "KXXTCIRequestBuilder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {
// Makes a new order log file under the base path, or with "_1", "_2" ...
// when the name is taken; only the owner may read it. -1 when none could be made.
int createOrderLogFile(const QString& basePath, QString* path)
{
    // Tries the plain name and then the endings _1 to _999. The path keeps the last name tried,
    // also on failure, so the caller can report it.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        *path = attempt == 0 ? basePath : QStringLiteral("%1_%2").arg(basePath).arg(attempt);
        // O_EXCL makes the test for an existing file and its creation one step, so an earlier log
        // is never overwritten. O_CLOEXEC keeps the descriptor from programs started meanwhile.
        const int descriptor = ::open(QFile::encodeName(*path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0)
            return descriptor;
        // Only a taken name is worth another try; a missing folder or a lack of permission would
        // fail for the other names too.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}
}

KXXTCIOrderDeclarationHandler::KXXTCIOrderDeclarationHandler(QObject* parent) : QObject(parent) {}

KXNetworkingResult KXXTCIOrderDeclarationHandler::transmitOrder(KXOptimizer* optimizer, const KXOCRBill& bill,
                                                                const KXAPMStatus& status, bool checkForDuplicates)
{
    // Returns before anything is built, logged or sent.
    if (!bill.isValid()) {
        return KXNetworkingResult(
            KXNetworkingError(INVALID_BILL_ERROR,
                              tr("Die Bestellung kann nicht übermittelt werden, weil für sie keine gültige Berechnung "
                                 "des Servers vorliegt."),
                              QString(), 1),
            QDomElement());
    }
    const QString request = buildOrderDeclarationRequest(optimizer, bill, status, checkForDuplicates);
    // Written before sending, so that the log exists even if the transmission breaks off. The
    // answer is ignored: a log that can't be written doesn't hold up the order.
    printOrderDeclaration(request);

    auto* slideShow = new KXXTCIOrderDeclarationProcessingSlideShow();
    // Queued connections run the slots from the event loop of this object's thread, not inside the
    // slide show's emit.
    connect(slideShow, &KXXTCIOrderDeclarationProcessingSlideShow::percentageChanged, this,
            &KXXTCIOrderDeclarationHandler::indicatePercentProgress, Qt::QueuedConnection);
    connect(slideShow, &KXXTCIOrderDeclarationProcessingSlideShow::slideShowMessage, this,
            &KXXTCIOrderDeclarationHandler::slideShowMessage, Qt::QueuedConnection);
    connect(slideShow, &KXXTCIOrderDeclarationProcessingSlideShow::slideShowStarted, this,
            &KXXTCIOrderDeclarationHandler::slideShowStarted, Qt::QueuedConnection);
    slideShow->start();

    const KXNetworkingResult result = KXNetworkingXTCI::instance()->sendXTCIRequestAsAction(
        request, QString(), KXNetworkingXTCI::DECLARATION_SILENCE_SECONDS, myRequestKey);

    // The order matters: the show is stopped first, then cut off from this object, so that signals
    // it emits during the teardown reach no slot here, and only then deleted.
    slideShow->stop();
    slideShow->disconnect(this);
    delete slideShow;
    return result;
}

QString KXXTCIOrderDeclarationHandler::buildOrderDeclarationRequest(KXOptimizer* optimizer, const KXOCRBill& bill,
                                                                    const KXAPMStatus& status, bool checkForDuplicates)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    // Comes before the calculation result and the items are read, so that both are taken from an
    // updated cart.
    cart->internalUpdate();
    KXOrderCalculationResult result = cart->orderCalculationResult();
    result.initForXTCI();

    const QString name = QStringLiteral("orderdeclaration_request");
    QDomDocument document = KXXTCIRequestBuilder::buildDocument(name);
    QDomElement root = document.createElement(name);
    document.appendChild(root);
    root.setAttribute(QStringLiteral("form_based_payment"), status.paymentMethod().isFormBasedPayment() ? 1 : 0);
    root.setAttribute(QStringLiteral("check_for_duplicates"), checkForDuplicates ? 1 : 0);

    // Without a valid bill the document holds only the root attributes and the payment
    // information. transmitOrder never gets that far with such a bill.
    if (bill.isValid()) {
        const KXShippingGroupId group = bill.shippingGroupId();
        // The quantities come from the prepared copy, so every attempt
        // declares the whole bill again.
        const KXOCRBill declared = result.bill(group).isValid() ? result.bill(group) : bill;
        buildOrderHeader(root, result, group);
        // The optimizer writes its part first and answers the number at which the products go on;
        // without an optimizer they start at 0.
        const int firstProductPosition = optimizer ? optimizer->buildImageStuffXTCI(root, declared) : 0;

        // Numbering and writing are two passes, because each product is given the complete map and
        // may look up the number of an item that comes after it. The list keeps the cart's order,
        // which a QHash doesn't.
        QHash<KXOrderItem*, int> positions;
        QList<KXOrderItem*> numbered;
        int next = firstProductPosition;
        for (KXOrderItem* item : cart->allActiveOrderItems().filter(group)) {
            // Items of other kinds and those with amount 0 are left out before a number is given,
            // so the numbers stay without gaps. If the optimizer answered 3, two remaining items
            // get 3 and 4.
            if (!qobject_cast<KXItemPrintFun*>(item->orderedItem()) || item->amount() == 0)
                continue;
            positions.insert(item, next++);
            numbered << item;
        }
        for (KXOrderItem* item : numbered)
            buildOneProduct(root, item, positions, declared);
    }
    buildExtendedPaymentInfo(root, status);
    // Added only when there is declared content, so other requests carry no empty element.
    if (bill.isValid() && !myDeclaredContent.isEmpty()) {
        QDomElement content = buildDomElement(root, declaredContentElement());
        myDeclaredContent.write(content);
    }
    return document.toString(1);
}

void KXXTCIOrderDeclarationHandler::buildOrderHeader(QDomElement& root, const KXOrderCalculationResult& result,
                                                     const KXShippingGroupId& shippingGroupId) const
{
    KXXTCIRequestBuilder::buildSessionIDElement(root);
    // A single bill needs no family element; it tells the server which part of a split order this
    // is.
    if (KXOrderGroup::instance()->orderCalculationResult().numOfBills() > 1)
        buildOrderHeaderFamily(root);
    buildOrderHeaderBase(root, shippingGroupId, result.apmStatus(), true);
    result.buildOrderDeclarationTransferElement(root, shippingGroupId);
    result.buildOrderDeclarationExpressElement(root, shippingGroupId);
    result.buildOrderDeclarationPaymentElement(root, shippingGroupId);
    result.buildOrderDeclarationShipmentElement(root, shippingGroupId);
    result.buildOrderDeclarationSalesTaxElement(root, shippingGroupId);
    buildOrderHeaderCoupon(root, shippingGroupId);
}

void KXXTCIOrderDeclarationHandler::buildOrderHeaderFamily(QDomElement& root) const
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const KXOrderCalculationResult result = cart->orderCalculationResult();
    QDomElement family = buildDomElement(root, QStringLiteral("family"));
    addAttribute(family, QStringLiteral("current_part"), cart->currentBillId());
    addAttribute(family, QStringLiteral("total_parts"), result.numOfBills());
    addAttribute(family, QStringLiteral("total_products_quantity"), result.numOfProducts());
    // The id is left out as long as the cart has none.
    if (!cart->orderFamilyId().isEmpty())
        addAttribute(family, QStringLiteral("id"), cart->orderFamilyId());
    result.totalProductsSum().toXmlAttribute(family, QStringLiteral("total_products_sum"));
}

void KXXTCIOrderDeclarationHandler::buildOrderHeaderCoupon(QDomElement& root,
                                                           const KXShippingGroupId& shippingGroupId) const
{
    const KXOCRBillCouponList coupons =
        KXOrderGroup::instance()->orderCalculationResult().bill(shippingGroupId).coupons().filterDefective();
    // The argument type picks the overload: a coupon goes to the one that writes a single coupon,
    // not back to this method.
    for (const KXOCRBillCoupon& coupon : coupons)
        buildOrderHeaderCoupon(root, coupon);
}

void KXXTCIOrderDeclarationHandler::buildExtendedPaymentInfo(QDomElement& root, const KXAPMStatus& status) const
{
    status.paymentMethod().buildExtendedPaymentInfo(root);
}

void KXXTCIOrderDeclarationHandler::buildOneProduct(QDomElement& root, KXOrderItem* item,
                                                    const QHash<KXOrderItem*, int>& positions,
                                                    const KXOCRBill& bill) const
{
    item->buildXTCI(root, positions, bill);
}

QDomElement KXXTCIOrderDeclarationHandler::buildCustomerElement(QDomNode& node, const KXCustomerFieldType& type) const
{
    return KXXTCIRequestBuilder::buildCustomerElement(node, type);
}

KXCustomer* KXXTCIOrderDeclarationHandler::customer() const
{
    return KXCustomer::instance();
}

// Writes the request as a compressed log file and answers whether the compression succeeded, or
// false when no file could be opened. For n compressed bytes the file has n + 20: the mark "ODCC",
// the length n, the data, then the checksum of the data, the plain length and the plain checksum,
// each number in 4 bytes.
bool KXXTCIOrderDeclarationHandler::printOrderDeclaration(const QString& request) const
{
    const QString folder = KXDirectoryConfig::resource(QStringLiteral("orderlog"), true);
    const QString tag = logTag();
    const QString basePath = folder + QStringLiteral("/order_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                             (tag.isEmpty() ? QString() : QLatin1Char('_') + tag);
    // Masking comes first, so the full session id reaches neither the file nor the checksums.
    // Characters outside Latin-1 are replaced in the conversion, so the log may differ from the
    // request sent.
    const QByteArray latin1 = maskedForLog(request).toLatin1();
    const uLong length = uLong(latin1.size());
    // compress2 needs room for data that doesn't shrink: 2 percent and 16 bytes more than the
    // input, so 10216 bytes for 10000.
    std::vector<Bytef> compressed(size_t(double(length) * 1.02) + 16);
    QDir().mkdir(folder);

    QString path;
    const int descriptor = createOrderLogFile(basePath, &path);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        // AutoCloseHandle hands the descriptor to the file only when open() succeeds; otherwise it
        // has to be closed here.
        if (descriptor >= 0)
            ::close(descriptor);
        // The request itself holds the customer's data: only the path is logged.
        qWarning().noquote() << QStringLiteral("(%1): cannot open %2").arg(QStringLiteral("KXXTCIOrderDeclarationHandler"), path);
        return false;
    }

    // The inner call with Z_NULL gives the start value that Adler-32 requires.
    const uLong requestAdler = adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(latin1.constData()), length);
    // Goes in as the size of the buffer and comes back as the number of bytes used, which the
    // header and the checksum below rely on.
    uLongf compressedLength = uLongf(compressed.size());
    const int status = compress2(compressed.data(), &compressedLength,
                                 reinterpret_cast<const Bytef*>(latin1.constData()), length, 9);
    const uLong compressedAdler = adler32(adler32(0L, Z_NULL, 0), compressed.data(), compressedLength);

    QDataStream stream(&file);
    // A reader has to use the same byte order. writeRawData adds no length of its own, so the
    // length is written separately.
    stream.setByteOrder(QDataStream::BigEndian);
    stream.writeRawData("ODCC", 4);
    stream << quint32(compressedLength);
    stream.writeRawData(reinterpret_cast<const char*>(compressed.data()), int(compressedLength));
    stream << quint32(compressedAdler) << quint32(length) << quint32(requestAdler);
    file.close();
    // Called after close(), when the buffered data has been handed to the system and the file is
    // complete.
    KXPlatformIndependent::instance()->treatNewlyWrittenFile(QFileInfo(path));
    removeOlderLogs(folder, path, tag);
    return status == Z_OK;
}

QString KXXTCIOrderDeclarationHandler::logTag() const
{
    if (myRequestKey.isEmpty())
        return QString();
    // 12 hex digits are the first 48 bits of the hash. The same key gives the same tag, and the
    // key itself doesn't appear in the file name.
    return QString::fromLatin1(QCryptographicHash::hash(myRequestKey.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

void KXXTCIOrderDeclarationHandler::removeOlderLogs(const QString& folder, const QString& written, const QString& tag)
{
    // The name tells the age: the time written, then the number that a
    // name taken in the same second got.
    static const QRegularExpression logName(QStringLiteral("^order_(\\d{14})(_([0-9a-f]{12}))?(_(\\d+))?$"));
    struct Log
    {
        QString name;
        QString stamp;
        int number;
    };
    QList<Log> logs;
    const QString writtenName = QFileInfo(written).fileName();
    for (const QString& name : QDir(folder).entryList({QStringLiteral("order_*")}, QDir::Files)) {
        // Group 1 is the time, group 3 the tag and group 5 the number. Files whose names don't fit
        // the pattern are left alone and don't count.
        const QRegularExpressionMatch match = logName.match(name);
        if (!match.hasMatch() || name == writtenName)
            continue;
        // An earlier attempt of the same key is replaced by this one.
        if (!tag.isEmpty() && match.captured(3) == tag) {
            QFile::remove(folder + QLatin1Char('/') + name);
            continue;
        }
        // Without a number, group 5 is empty and toInt() gives 0, so the plain name counts as
        // older than its "_1".
        logs << Log{name, match.captured(1), match.captured(5).toInt()};
    }
    // Newest first. The stamps all have 14 digits from year to second, so comparing them as text
    // compares their times. The loop below spares one log fewer than ORDER_LOGS_KEPT, as the one
    // just written isn't in the list.
    std::sort(logs.begin(), logs.end(), [](const Log& a, const Log& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    // The log just written is the newest and stays.
    for (int i = ORDER_LOGS_KEPT - 1; i < logs.size(); ++i)
        QFile::remove(folder + QLatin1Char('/') + logs.at(i).name);
}

QString KXXTCIOrderDeclarationHandler::maskedForLog(const QString& request)
{
    // The groups split the tag into the text before the id, the id and the closing quote; [^>]*
    // keeps the match inside one session tag.
    static const QRegularExpression session(QStringLiteral("(<session\\b[^>]*\\bid=\")([^\"]*)(\")"));
    QString masked = request;
    QRegularExpressionMatch match = session.match(masked);
    while (match.hasMatch()) {
        const QString id = match.captured(2);
        // Ids of more than 8 characters keep their first 4, so that logs can be told apart:
        // "abcdefghij" becomes "abcd...". Shorter ones are hidden whole, since 4 characters would
        // give away too much of them.
        const QString shown = (id.size() > 8 ? id.left(4) : QString()) + QStringLiteral("...");
        masked.replace(match.capturedStart(2), match.capturedLength(2), shown);
        // The search goes on behind the replacement. Starting over would find the masked id again
        // and never end; the start of group 2 still holds, because the text before it is
        // unchanged.
        match = session.match(masked, match.capturedStart(2) + shown.size());
    }
    return masked;
}
