/*
 * Finds out why a position of the cart file cannot be taken over and words it in German. An empty
 * string means no objection. The checks that need the element use myElement and the article looked
 * up in the constructor; those for photos and project files need only a path, so photos can be
 * examined before any position is built. The remaining functions supply the texts for failures the
 * caller finds itself, so that all reasons read alike.
 */
#include "KXCartPositionCheck.h"

#include "KXAPMShippingGroupManager.h"
#include "KXCartFileNames.h"
#include "KXOrderItem.h"
#include "KXShownImageReader.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace names = KXCartFileNames;

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
}

// A missing or non-numeric article id becomes 0 here; whether an article was found is left to
// articleProblem(), which the caller asks first.
KXCartPositionCheck::KXCartPositionCheck(const QDomElement& element)
    : myElement(element), myArticle(KXArticle::createFromArticleId(element.attribute(names::articleId()).toInt()))
{
}

QString KXCartPositionCheck::articleProblem() const
{
    // The text is taken from the element again because the number would show 0 for an id such as
    // "abc".
    const QString id = myElement.attribute(names::articleId()).trimmed();
    if (!myArticle.isValid()) {
        return id.isEmpty() ? tr("die Position nennt keinen Artikel")
                            : tr("der Artikel %1 ist nicht im Katalog").arg(id);
    }
    if (!KXAPMShippingGroupManager::instance()->hasShippingGroup(myArticle.shippingGroupId()))
        return tr("der Artikel kann zurzeit nicht bestellt werden");
    return QString();
}

// Stores the amount and returns an empty string, or returns the reason. The amount is set to 0
// first, so it is defined after a failure too. "3" gives 3, "0" and "-2" are out of range, and
// "2.5" is no number.
QString KXCartPositionCheck::amountProblem(unsigned* amount) const
{
    *amount = 0;
    const QString text = myElement.attribute(names::count()).trimmed();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString allowed = tr("möglich sind 1 bis %1 Stück").arg(KXOrderItem::MAX_AMOUNT);
    // A position of no copies is never ordered and would stay in the cart
    // for ever: refused like any amount out of range.
    if (text.isEmpty())
        return tr("die Position nennt keine Anzahl; %1").arg(allowed);
    bool isNumber = false;
    // Read as a signed 64-bit number, so that a negative amount is reported as out of range and
    // not as text. "99999999999999999999" does not fit even that and is caught by the digit
    // pattern below.
    const qlonglong value = text.toLongLong(&isNumber);
    if (!isNumber) {
        // Digits beyond what a number holds are still an amount, just far too large.
        if (QRegularExpression(QStringLiteral("^[+-]?\\d+$")).match(text).hasMatch())
            return tr("die Anzahl %1 ist zu groß; %2").arg(text, allowed);
        return tr("die Anzahl „%1“ ist keine Zahl").arg(text);
    }
    if (value < 1 || value > qlonglong(KXOrderItem::MAX_AMOUNT))
        return tr("die Anzahl %1 ist nicht möglich; %2").arg(german.toString(value), allowed);
    *amount = unsigned(value);
    return QString();
}

QString KXCartPositionCheck::description() const
{
    // The name is sought in turn in the catalogue, in the productname attribute and in the article
    // id, so a position whose article is gone can still be recognised by the user.
    QString product = myArticle.isValid() ? myArticle.name() : QString();
    if (product.isEmpty())
        product = myElement.attribute(names::productName());
    if (product.isEmpty()) {
        const QString id = myElement.attribute(names::articleId()).trimmed();
        product = id.isEmpty() ? tr("Position ohne Artikel") : tr("Artikel %1").arg(id);
    }
    const QString photo = myElement.tagName() == names::foto() ? myElement.attribute(names::path()) : QString();
    if (photo.isEmpty())
        return product;
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" in a product or file
    // name stays as it is.
    return tr("%1, Foto „%2“").arg(product, QFileInfo(photo).fileName());
}

QString KXCartPositionCheck::photoProblem(const QString& path)
{
    if (path.trimmed().isEmpty())
        return tr("die Position nennt kein Foto");
    const QFileInfo file(path);
    // Tested before the reader is used, so a missing photo is reported as missing and not as
    // unreadable.
    if (!file.exists())
        return tr("das Foto „%1“ fehlt").arg(native(path));
    // The header tells whether the loader knows the file; its pixels are
    // checked when the print is produced.
    const KXShownImageReader reader(path);
    if (!file.isFile() || !file.isReadable() || !reader.storedSize().isValid() || reader.storedSize().isEmpty())
        return tr("das Foto „%1“ kann nicht gelesen werden").arg(native(path));
    // Comes after the test for a valid size, since only then is there a size to compare. The limit
    // is shown in whole megapixels: 100000000 pixels would read as 100.
    if (reader.isTooLarge()) {
        return tr("das Foto „%1“ ist zu groß (mehr als %2 Megapixel)")
            .arg(native(path))
            .arg(KXShownImageReader::MAX_WHOLE_PIXELS / 1000000);
    }
    return QString();
}

// Looks only at the file's presence and access, not its content; a project that fails while
// loading gets the same text from projectUnreadable().
QString KXCartPositionCheck::projectFileProblem(const QFileInfo& file)
{
    if (file.filePath().trimmed().isEmpty())
        return tr("die Position nennt keine Projektdatei");
    if (!file.exists())
        return tr("die Projektdatei „%1“ fehlt").arg(native(file.filePath()));
    // A folder of that name passes the test for existence and is refused here.
    if (!file.isFile() || !file.isReadable())
        return projectUnreadable(file);
    return QString();
}

QString KXCartPositionCheck::projectUnreadable(const QFileInfo& file)
{
    return tr("die Projektdatei „%1“ kann nicht gelesen werden").arg(native(file.filePath()));
}

QString KXCartPositionCheck::projectReadingCancelled(const QFileInfo& file)
{
    return tr("das Lesen der Projektdatei „%1“ wurde abgebrochen").arg(native(file.filePath()));
}

QString KXCartPositionCheck::projectOfOtherProduct(const QFileInfo& file)
{
    return tr("die Projektdatei „%1“ gehört zu einem anderen Produkt").arg(native(file.filePath()));
}

QString KXCartPositionCheck::refusedByCart()
{
    return tr("der Warenkorb nimmt die Position nicht an");
}

QString KXCartPositionCheck::positionsNotRead(int count)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // One position needs the singular; larger counts get German grouping, so 1200 appears as
    // "1.200".
    return count == 1 ? tr("1 weitere Position") : tr("%1 weitere Positionen").arg(german.toString(count));
}

QString KXCartPositionCheck::restoreCancelled()
{
    return tr("das Wiederherstellen wurde abgebrochen");
}
