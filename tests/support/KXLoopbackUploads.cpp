/*
 * Follows each order from its declaration through its uploads to its finish. declare() records the
 * expected names and sizes, upload() accepts only files that match them, and finish() closes the
 * order once none is missing; all of them work on myOrders. With a file folder set, accepted bytes
 * are also kept on disk, and myUntidyOrders marks the orders whose folders may hold files that the
 * records no longer name, until removeUnheldFiles() clears them out. state() and restore() carry
 * the records over a restart; the file folder must be set before restore(), or the copies are not
 * checked.
 */
#include "KXLoopbackUploads.h"

#include "KXLoopbackPayments.h"
#include "KXLoopbackStateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <iterator>

namespace {
// Walks the element and its whole subtree, so a "filename" counts at any depth. A name met twice
// is one file, with the size met last. A missing or unreadable "filesize" becomes 0, which only an
// empty upload matches.
void collectFiles(const QDomElement& element, QMap<QString, qint64>* sizes)
{
    const QString name = element.attribute(QStringLiteral("filename"));
    if (!name.isEmpty())
        sizes->insert(name, element.attribute(QStringLiteral("filesize")).toLongLong());
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collectFiles(child, sizes);
}

// Hex text, so that it passes through JSON unchanged and restore() can compare it directly.
QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What each "orderposition" of the declaration orders, and of which file
// each of its parts is how many copies (with the part's text, which names
// a print's photo).
QJsonArray positionsOf(const QDomElement& request)
{
    QJsonArray positions;
    for (QDomElement position = request.firstChildElement(QStringLiteral("orderposition")); !position.isNull();
         position = position.nextSiblingElement(QStringLiteral("orderposition"))) {
        QJsonArray parts;
        // Without a "parts" element this is a null element, the loop below does not run and the
        // position gets an empty list.
        const QDomElement partList = position.firstChildElement(QStringLiteral("parts"));
        for (QDomElement part = partList.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part"))) {
            // Only the base name is given here, while the declared sizes are keyed by the full
            // declared name; two parts may therefore show the same "file" and mean different ones.
            parts.append(QJsonObject{{QStringLiteral("file"), QFileInfo(part.attribute(QStringLiteral("filename"))).fileName()},
                                     {QStringLiteral("quantity"), part.attribute(QStringLiteral("quantity")).toInt()},
                                     {QStringLiteral("text"), part.attribute(QStringLiteral("text"))}});
        }
        positions.append(QJsonObject{{QStringLiteral("article"), position.attribute(QStringLiteral("artid")).toInt()},
                                     {QStringLiteral("quantity"), position.attribute(QStringLiteral("quantity")).toInt()},
                                     {QStringLiteral("parts"), parts}});
    }
    return positions;
}
}

// Works out where an accepted file is kept; empty without a file folder. The place comes from the
// sorted declared names, so the same declaration gives the same path after a restart, while a
// changed one can move a file to another number. The order's declaredSizes must be complete and
// contain the name.
QString KXLoopbackUploads::keptPath(const QString& orderId, const Order& order, const QString& name) const
{
    if (myFileFolder.isEmpty())
        return QString();
    // Declared names are the client's paths: the base name is kept, the
    // place keeps two files of one base name apart.
    const int place = int(std::distance(order.declaredSizes.cbegin(), order.declaredSizes.find(name))) + 1;
    QString baseName = QFileInfo(name).fileName();
    if (baseName.isEmpty() || baseName == QLatin1String(".."))
        baseName = QStringLiteral("datei");
    // With "a/foto.jpg" and "b/foto.jpg" declared, the files are kept as "1-foto.jpg" and
    // "2-foto.jpg" in the order's folder.
    return QStringLiteral("%1/%2/%3-%4").arg(myFileFolder, orderId).arg(place).arg(baseName);
}

// Starts the order's record over, with nothing arrived. It does not look at whether an earlier
// record was finished; refusing that is up to the caller.
void KXLoopbackUploads::declare(const QString& orderId, const QDomElement& request, const Declared& declared)
{
    Order order;
    collectFiles(request, &order.declaredSizes);
    order.declared = declared;
    order.group = request.firstChildElement(QStringLiteral("group")).attribute(QStringLiteral("id")).toInt();
    order.formBased = request.attribute(QStringLiteral("form_based_payment")) == QLatin1String("1");
    order.positions = positionsOf(request);
    // The files of the earlier declaration stay on disk for now: a state saved before may still
    // name them, and a restart from it would miss them. The mark lets removeUnheldFiles() delete
    // them later.
    if (myOrders.contains(orderId))
        myUntidyOrders.insert(orderId);
    myOrders.insert(orderId, order);
}

// Checks the order, its finish, the name and the size in turn, and records the file only when all
// of them fit. The details are filled in first, so a refused upload is described as well.
KXLoopbackAnswer KXLoopbackUploads::upload(const KXTestHttpServer::Request& request, QJsonObject* details)
{
    KXLoopbackAnswer answer(QStringLiteral("upload"));
    const QString orderId = QString::fromUtf8(request.header("x-order-id"));
    // The name arrives percent-encoded as UTF-8, "Stra%C3%9Fe.jpg" for "Straße.jpg", and must then
    // equal the declared name exactly, path included.
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(request.header("x-file-name")));
    const qint64 size = request.body.size();
    details->insert(QStringLiteral("order_id"), orderId);
    details->insert(QStringLiteral("file"), name);
    details->insert(QStringLiteral("size"), size);
    if (!myOrders.contains(orderId)) {
        answer.setError(UNKNOWN_ORDER, 1, QStringLiteral("Unbekannte Bestellung %1").arg(orderId));
        return answer;
    }
    // A reference, so that the arrived file reaches the stored order. The check above has to come
    // first, because operator[] would create an order for an unknown id.
    Order& order = myOrders[orderId];
    if (order.finished)
        return KXLoopbackAnswer::orderFinished(answer.request(), orderId, order.declared.familyId);
    if (!order.declaredSizes.contains(name)) {
        answer.setError(UNDECLARED_FILE, 1, QStringLiteral("Die Datei %1 wurde nicht angemeldet.").arg(name));
        return answer;
    }
    const qint64 declared = order.declaredSizes.value(name);
    if (declared != size) {
        details->insert(QStringLiteral("declared_size"), declared);
        answer.setError(WRONG_SIZE, 1,
                        QStringLiteral("Die Datei %1 hat %2 Bytes statt %3.").arg(name).arg(size).arg(declared));
        return answer;
    }
    // The copy is written before the file counts as arrived. When writing fails, the record stays
    // as it was and the file can be sent again.
    const QString kept = keptPath(orderId, order, name);
    if (!kept.isEmpty() && !KXLoopbackStateFolder::writeFile(kept, request.body)) {
        answer.setError(50, 0, QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(name));
        return answer;
    }
    // A repeated upload of the same name replaces the entry, as it replaced the copy at the same
    // path.
    order.arrived.insert(name, File{size, sha256Of(request.body)});
    answer.setOrderId(orderId);
    answer.addContentElement(QStringLiteral("file"), name);
    return answer;
}

// Closes the order when every declared file has arrived, and tells the client where to pay if a
// payment is still due. A refused finish leaves the order open for further uploads.
KXLoopbackAnswer KXLoopbackUploads::finish(const QDomElement& request, const QUrl& baseUrl,
                                          const KXLoopbackPayments& payments, QJsonObject* details)
{
    KXLoopbackAnswer answer(request.tagName());
    const QString orderId = request.firstChildElement(QStringLiteral("order")).attribute(QStringLiteral("id"));
    details->insert(QStringLiteral("order_id"), orderId);
    if (!myOrders.contains(orderId)) {
        answer.setError(UNKNOWN_ORDER, 1, QStringLiteral("Unbekannte Bestellung %1").arg(orderId));
        return answer;
    }
    Order& order = myOrders[orderId];
    if (order.finished)
        return KXLoopbackAnswer::orderFinished(answer.request(), orderId, order.declared.familyId);
    // Counts declared names without an arrived file: three declared and one arrived give 2. An
    // order that declared no files has none missing and can be finished at once.
    int missing = 0;
    for (auto it = order.declaredSizes.cbegin(); it != order.declaredSizes.cend(); ++it)
        missing += order.arrived.contains(it.key()) ? 0 : 1;
    if (missing > 0) {
        details->insert(QStringLiteral("missing_files"), missing);
        answer.setError(FILES_MISSING, 1, QStringLiteral("Es fehlen noch %1 Dateien.").arg(missing));
        return answer;
    }
    // From here on, upload() and finish() answer this order with the order-finished error.
    order.finished = true;
    answer.setOrderId(orderId);
    const QString reachedUrl = request.firstChildElement(QStringLiteral("payment")).attribute(QStringLiteral("url"));
    const bool paid = payments.isPaid(orderId) || payments.authorises(orderId, reachedUrl);
    details->insert(QStringLiteral("paid"), paid);
    // All three must hold: the order asked for form-based payment, its declaration allows late
    // payment, and neither the payments' record nor the URL sent along shows it as paid.
    const bool paymentFollows = order.formBased && order.declared.latePayment && !paid;
    const QString base = baseUrl.toString();
    answer.addContentElement(QStringLiteral("order_id"), orderId);
    answer.addContentElement(QStringLiteral("form_based_payment_url"),
                             paymentFollows ? base + QStringLiteral("pay?order=") + orderId : QString());
    answer.addContentElement(QStringLiteral("url_success"), paymentFollows ? base + QStringLiteral("pay/success") : QString());
    answer.addContentElement(QStringLiteral("url_failure"), paymentFollows ? base + QStringLiteral("pay/failure") : QString());
    answer.addContentElement(QStringLiteral("deposit_form_url"), base + QStringLiteral("deposit?order=") + orderId);
    return answer;
}

QMap<QString, qint64> KXLoopbackUploads::arrivedFiles(const QString& orderId) const
{
    // An unknown order gives a default record and so an empty map.
    const Order order = myOrders.value(orderId);
    QMap<QString, qint64> files;
    // A declared file that has not arrived gets -1, since 0 is the valid size of an empty file.
    for (auto it = order.declaredSizes.cbegin(); it != order.declaredSizes.cend(); ++it)
        files.insert(it.key(), order.arrived.contains(it.key()) ? order.arrived.value(it.key()).size : -1);
    return files;
}

QJsonObject KXLoopbackUploads::listing() const
{
    QJsonArray orders;
    for (auto order = myOrders.cbegin(); order != myOrders.cend(); ++order) {
        QJsonArray files;
        // Lists arrived files only; a declared file that is still missing does not show up. "path"
        // is empty without a file folder.
        for (auto file = order->arrived.cbegin(); file != order->arrived.cend(); ++file)
            files.append(QJsonObject{{QStringLiteral("name"), file.key()},
                                     {QStringLiteral("size"), file->size},
                                     {QStringLiteral("sha256"), QString::fromLatin1(file->sha256)},
                                     {QStringLiteral("path"), keptPath(order.key(), *order, file.key())}});
        orders.append(QJsonObject{{QStringLiteral("id"), order.key()},
                                  {QStringLiteral("family_id"), order->declared.familyId},
                                  {QStringLiteral("state"), order->finished ? QStringLiteral("finished") : QStringLiteral("declared")},
                                  {QStringLiteral("request_key"), order->declared.requestKey},
                                  {QStringLiteral("group"), order->group},
                                  {QStringLiteral("files"), files},
                                  {QStringLiteral("positions"), order->positions}});
    }
    return {{QStringLiteral("orders"), orders}};
}

// Writes the records under the keys that restore() reads; a field added to one must be added to
// the other, or it is lost at a restart. The files' bytes are not included, only their sizes and
// hashes.
QJsonObject KXLoopbackUploads::state() const
{
    QJsonObject orders;
    for (auto order = myOrders.cbegin(); order != myOrders.cend(); ++order) {
        QJsonObject declared;
        for (auto file = order->declaredSizes.cbegin(); file != order->declaredSizes.cend(); ++file)
            declared.insert(file.key(), file.value());
        QJsonObject arrived;
        for (auto file = order->arrived.cbegin(); file != order->arrived.cend(); ++file)
            arrived.insert(file.key(), QJsonObject{{QStringLiteral("size"), file->size},
                                                   {QStringLiteral("sha256"), QString::fromLatin1(file->sha256)}});
        orders.insert(order.key(), QJsonObject{{QStringLiteral("family_id"), order->declared.familyId},
                                               {QStringLiteral("request_key"), order->declared.requestKey},
                                               {QStringLiteral("late_payment"), order->declared.latePayment},
                                               {QStringLiteral("declared_content"), order->declared.content},
                                               {QStringLiteral("group"), order->group},
                                               {QStringLiteral("form_based"), order->formBased},
                                               {QStringLiteral("finished"), order->finished},
                                               {QStringLiteral("declared_files"), declared},
                                               {QStringLiteral("arrived_files"), arrived},
                                               {QStringLiteral("positions"), order->positions}});
    }
    return orders;
}

// Replaces all orders with the saved ones and returns the ids of those with a file whose kept copy
// is missing or differs from its hash.
QStringList KXLoopbackUploads::restore(const QJsonObject& state)
{
    myOrders.clear();
    QStringList incomplete;
    for (auto entry = state.begin(); entry != state.end(); ++entry) {
        const QJsonObject object = entry.value().toObject();
        Order order;
        order.declared.familyId = object.value(QStringLiteral("family_id")).toString();
        order.declared.requestKey = object.value(QStringLiteral("request_key")).toString();
        order.declared.latePayment = object.value(QStringLiteral("late_payment")).toBool();
        order.declared.content = object.value(QStringLiteral("declared_content")).toString();
        order.group = object.value(QStringLiteral("group")).toInt();
        order.formBased = object.value(QStringLiteral("form_based")).toBool();
        order.finished = object.value(QStringLiteral("finished")).toBool();
        order.positions = object.value(QStringLiteral("positions")).toArray();
        // Read before the arrived files, because keptPath() counts a file's place among all
        // declared names. JSON numbers are read as doubles, which hold whole sizes exactly up to
        // 2^53 bytes.
        const QJsonObject declared = object.value(QStringLiteral("declared_files")).toObject();
        for (auto file = declared.begin(); file != declared.end(); ++file)
            order.declaredSizes.insert(file.key(), qint64(file.value().toDouble()));
        const QJsonObject arrived = object.value(QStringLiteral("arrived_files")).toObject();
        for (auto file = arrived.begin(); file != arrived.end(); ++file) {
            const File kept{qint64(file.value().toObject().value(QStringLiteral("size")).toDouble()),
                            file.value().toObject().value(QStringLiteral("sha256")).toString().toLatin1()};
            QFile copy(keptPath(entry.key(), order, file.key()));
            // A copy overwritten by a later upload that the state never took.
            if (!myFileFolder.isEmpty() && (!copy.open(QIODevice::ReadOnly) || sha256Of(copy.readAll()) != kept.sha256)) {
                // Only this file is dropped from the arrived ones; the order is still restored,
                // with its finished flag as saved. An unfinished order then needs the file
                // uploaded again before finish() accepts it.
                incomplete << entry.key();
                continue;
            }
            order.arrived.insert(file.key(), kept);
        }
        myOrders.insert(entry.key(), order);
        // Every restored order is marked, since its folder may hold copies written after the last
        // saved state.
        myUntidyOrders.insert(entry.key());
    }
    // An order with several bad copies was added once for each.
    incomplete.removeDuplicates();
    return incomplete;
}

// Deletes the files in the marked orders' folders that no arrived file accounts for. Call it once
// the current state is saved: a restart from an older state would look for the deleted copies.
void KXLoopbackUploads::removeUnheldFiles()
{
    if (myFileFolder.isEmpty()) {
        myUntidyOrders.clear();
        return;
    }
    for (const QString& orderId : qAsConst(myUntidyOrders)) {
        // A marked order that is no longer known gives an empty record, so all files in its folder
        // go.
        const Order order = myOrders.value(orderId);
        // The kept names are computed from the present declaration. If "a.jpg" and "b.jpg" were
        // declared and now only "b.jpg" is, its place falls from 2 to 1: the old "2-b.jpg" is
        // deleted and "1-b.jpg" is held once it has arrived.
        QSet<QString> held;
        for (auto file = order.arrived.cbegin(); file != order.arrived.cend(); ++file)
            held.insert(QFileInfo(keptPath(orderId, order, file.key())).fileName());
        QDir folder(myFileFolder + QLatin1Char('/') + orderId);
        // Subfolders are not listed and stay. A temporary file left when the process was killed in
        // the middle of a write matches no held name and goes too.
        for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!held.contains(entry.fileName()))
                QFile::remove(entry.filePath());
        }
    }
    myUntidyOrders.clear();
}
