/*
 * Turns cart positions into records that can be compared later, and carries them through XML.
 * sourcesOf copies ids, amounts, file paths and settings out of the live cart objects; fromSources
 * then works on those copies and the files alone, so it can run in another thread. The resulting
 * content is written below a group's element, read back in a later run and compared by restOf with
 * the content of that moment.
 */
#include "KXDeclaredContent.h"

#include "KXArticle.h"
#include "KXArticleClassPropertyManager.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderItem.h"

#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {
const QString DECLARED = QStringLiteral("declared");
const QString ID = QStringLiteral("orderitemid");
const QString ARTICLE = QStringLiteral("articleid");
const QString AMOUNT = QStringLiteral("count");
const QString FINGERPRINT = QStringLiteral("fingerprint");
const QString DESCRIPTION = QStringLiteral("description");
const qint64 READ_CHUNK_BYTES = 1024 * 1024;

// Joins the settings with '|', starting with the article id, and fills in the file to hash. For an
// item that is neither a photo nor a project, file stays untouched and the class name stands in
// for the settings, so the fingerprint does not depend on any file content.
QByteArray settingsOf(const KXOrderItem& position, QString* file, QString* description)
{
    const KXArticle article = position.article();
    *description = article.name();
    QByteArray settings = QByteArray::number(article.articleId());
    if (const auto* print = qobject_cast<const KXItemFoto*>(position.orderedItem())) {
        const KXFoto photo = print->foto();
        *file = QFileInfo::exists(photo.localFilePath()) ? photo.localFilePath() : photo.path();
        *description = QCoreApplication::translate("KXDeclaredContent", "%1, Foto „%2“")
                           .arg(article.name(), QFileInfo(photo.path()).fileName());
        const KXArticleClassPropertyManager* classes = KXArticleClassPropertyManager::instance();
        settings += '|' + position.cropping().encode().toUtf8() + '|' + QByteArray::number(position.optimizationEnabled()) +
                    '|' + classes->paperType(article.articleClass()).encode().toUtf8();
        // The border counts only for articles that can have one; for others a changed border
        // colour must not make the position look changed.
        if (article.canHaveBorderColor())
            settings += '|' + classes->borderColor(article.articleClass()).name().toUtf8();
    } else if (const auto* project = qobject_cast<const KXItemPrintFun*>(position.orderedItem())) {
        *file = project->saveFile().absoluteFilePath();
        if (project->model()) {
            QDomDocument document;
            QDomElement addOns = document.createElement(QStringLiteral("addons"));
            project->model()->addOns().toVbk(addOns);
            document.appendChild(addOns);
            settings += '|' + document.toByteArray(-1);
        }
    } else if (position.orderedItem()) {
        settings += '|' + QByteArray(position.orderedItem()->metaObject()->className());
    }
    return settings;
}

// Hashes the settings first and the file's bytes after them. A file that cannot be opened adds a
// fixed marker instead, so the position still gets a fingerprint that is not empty, which read()
// requires.
QByteArray fingerprintOf(const QByteArray& settings, const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(settings);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        hash.addData("|unreadable");
    } else {
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(READ_CHUNK_BYTES);
            // A read error yields an empty chunk while atEnd() may still be false; without this
            // break the loop could run forever.
            if (chunk.isEmpty())
                break;
            hash.addData(chunk);
        }
    }
    // Keeps 32 hex digits, the first 16 of the hash's 32 bytes. Another length would make
    // fingerprints already stored in cart files match nothing.
    return hash.result().toHex().left(32);
}
}

QList<KXDeclaredContent::Source> KXDeclaredContent::sourcesOf(const KXOrderItemList& positions)
{
    QList<Source> sources;
    for (const KXOrderItem* position : positions) {
        Source source;
        source.position.id = position->ID();
        source.position.articleId = position->article().articleId();
        source.position.amount = position->amount();
        source.settings = settingsOf(*position, &source.file, &source.position.description);
        sources << source;
    }
    return sources;
}

KXDeclaredContent KXDeclaredContent::fromSources(const QList<Source>& sources)
{
    KXDeclaredContent content;
    for (const Source& source : sources) {
        Position position = source.position;
        position.fingerprint = fingerprintOf(source.settings, source.file);
        content.myPositions << position;
    }
    return content;
}

// Walks the current positions only, so a position declared earlier but since removed from the cart
// yields no rest.
QList<KXDeclaredContent::Rest> KXDeclaredContent::restOf(const KXDeclaredContent& current) const
{
    QList<Rest> rests;
    for (const Position& now : current.myPositions) {
        // With 2 declared and 5 now, held is 2 and the rest 3. With 5 declared and 2 now, qMin
        // caps held at 2 and nothing is left; the cap also keeps the unsigned subtraction below
        // from wrapping.
        unsigned held = 0;
        for (const Position& declared : myPositions) {
            if (declared.id == now.id && declared.articleId == now.articleId && declared.fingerprint == now.fingerprint)
                held = qMin(now.amount, declared.amount);
        }
        if (held < now.amount)
            rests << Rest{now, now.amount - held};
    }
    return rests;
}

// Appends without clearing, so the group's element must not hold declared children from an earlier
// write.
void KXDeclaredContent::write(QDomElement& group) const
{
    for (const Position& position : myPositions) {
        QDomElement element = group.ownerDocument().createElement(DECLARED);
        element.setAttribute(ID, position.id);
        element.setAttribute(ARTICLE, position.articleId);
        element.setAttribute(AMOUNT, position.amount);
        element.setAttribute(FINGERPRINT, QString::fromLatin1(position.fingerprint));
        element.setAttribute(DESCRIPTION, position.description);
        group.appendChild(element);
    }
}

KXDeclaredContent KXDeclaredContent::read(const QDomElement& group)
{
    KXDeclaredContent content;
    for (QDomElement element = group.firstChildElement(DECLARED); !element.isNull();
         element = element.nextSiblingElement(DECLARED)) {
        Position position;
        bool idOk = false;
        bool amountOk = false;
        position.id = element.attribute(ID).toInt(&idOk);
        position.articleId = element.attribute(ARTICLE).toInt();
        position.amount = element.attribute(AMOUNT).toUInt(&amountOk);
        position.fingerprint = element.attribute(FINGERPRINT).toLatin1();
        position.description = element.attribute(DESCRIPTION);
        // A position that cannot be told is none the declaration held.
        if (idOk && amountOk && !position.fingerprint.isEmpty())
            content.myPositions << position;
    }
    return content;
}
