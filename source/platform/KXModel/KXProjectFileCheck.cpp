/*
 * Judges a project file's bytes against fixed limits and turns the verdict into texts for the log
 * and the user. checkContent goes from cheap to costly: first the size, then a byte scan for
 * attribute counts and token lengths, and last a streaming parse for depth, element counts and
 * geometry. The first limit that is overstepped decides the verdict. The scan also delivers the
 * byte ranges of the double pages, which are handed out only if the parse agrees with their
 * number.
 */
#include "KXProjectFileCheck.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>

namespace {

KXProjectFileCheck::Verdict verdictOfScan(KXXmlBoundsScan::Verdict scan)
{
    switch (scan) {
    case KXXmlBoundsScan::WithinBounds: return KXProjectFileCheck::Acceptable;
    case KXXmlBoundsScan::TooManyAttributes: return KXProjectFileCheck::TooManyAttributes;
    // A repeated attribute makes the XML not well-formed.
    case KXXmlBoundsScan::DuplicateAttribute: return KXProjectFileCheck::NotWellFormed;
    case KXXmlBoundsScan::TokenTooLong: return KXProjectFileCheck::TextTooLong;
    case KXXmlBoundsScan::Stopped: return KXProjectFileCheck::Cancelled;
    }
    return KXProjectFileCheck::NotWellFormed;
}

// A length or position as the file gives it: absent is fine (the reader
// keeps its default), anything else must be a finite number in range.
bool isValidLength(const QXmlStreamAttributes& attributes, QLatin1String name, bool mayBeNegative)
{
    const QStringRef text = attributes.value(name);
    // Null means the attribute is missing. An attribute that is present but empty is not null,
    // fails the conversion and is refused.
    if (text.isNull())
        return true;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The conversion also accepts "inf" and "nan", hence the separate test for a finite value. A
    // value of -5 passes as x or y but not as width or height; 1000000 is still in range, 1000001
    // is not.
    return ok && std::isfinite(value) && std::abs(value) <= KXProjectFileCheck::MAX_LENGTH
           && (mayBeNegative || value >= 0);
}

bool hasValidGeometry(const QXmlStreamReader& reader)
{
    // Other elements pass unchecked, even if they carry attributes of the same names. A page is
    // tested for its size only, an area for its position too.
    const bool area = reader.name() == QLatin1String("area");
    if (!area && reader.name() != QLatin1String("page"))
        return true;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!isValidLength(attributes, QLatin1String("width"), false)
        || !isValidLength(attributes, QLatin1String("height"), false))
        return false;
    return !area
           || (isValidLength(attributes, QLatin1String("x"), true) && isValidLength(attributes, QLatin1String("y"), true));
}

}

KXProjectFileCheck::Verdict KXProjectFileCheck::checkSize(qint64 bytes)
{
    // The limit itself is still accepted: 104857600 bytes pass, one more does not.
    return bytes > MAX_FILE_SIZE ? TooLarge : Acceptable;
}

KXProjectFileCheck::Verdict KXProjectFileCheck::checkContent(const QByteArray& content, const std::atomic<bool>* stop,
                                                             QVector<KXXmlBoundsScan::Range>* doublePages)
{
    // Emptied first, so that the caller finds no ranges of an earlier file after any of the early
    // returns.
    if (doublePages)
        doublePages->clear();
    Verdict size = checkSize(content.size());
    if (size != Acceptable)
        return size;
    // The parser below would spend time and memory beyond the file's size
    // on what this pass refuses first.
    KXXmlBoundsScan::Limits limits;
    limits.maxAttributes = MAX_ATTRIBUTES;
    limits.maxTokenBytes = MAX_TEXT_BYTES;
    const KXXmlBoundsScan::Result scan = KXXmlBoundsScan::scan(content, limits, QByteArrayLiteral("scene"), stop);
    if (scan.verdict != KXXmlBoundsScan::WithinBounds)
        return verdictOfScan(scan.verdict);
    QXmlStreamReader reader(content);
    int depth = 0;
    int elements = 0;
    int doublePageCount = 0;
    int rootDoublePages = 0;
    while (!reader.atEnd()) {
        // Polled only while the element count is a multiple of 4096, which includes the start at
        // 0, to keep the loop cheap. Relaxed order is enough, since the flag is the only thing
        // read.
        if (stop && (elements & 0xfff) == 0 && stop->load(std::memory_order_relaxed))
            return Cancelled;
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root counts as level 1, so 64 nested levels pass and the 65th is refused.
            if (++depth > MAX_DEPTH)
                return TooDeep;
            if (++elements > MAX_ELEMENTS)
                return TooManyElements;
            if (reader.name() == QLatin1String("scene")) {
                if (++doublePageCount > MAX_DOUBLE_PAGES)
                    return TooManyDoublePages;
                // Each "scene" counts towards the limit at whatever depth, but only those directly
                // below the root, at depth 2, are compared with the scan's ranges.
                rootDoublePages += depth == 2 ? 1 : 0;
            }
            if (!hasValidGeometry(reader))
                return InvalidSize;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return HasDocumentType;
        default:
            break;
        }
    }
    // atEnd() is true after a parse error as well, so leaving the loop does not yet mean that the
    // content was read to its end.
    if (reader.hasError())
        return NotWellFormed;
    // The double pages as the scan found them, when it read them as the
    // parser did.
    if (doublePages && scan.complete && scan.rootChildren.size() == rootDoublePages)
        *doublePages = scan.rootChildren;
    return Acceptable;
}

QString KXProjectFileCheck::describe(Verdict verdict)
{
    switch (verdict) {
    case Acceptable:
        return QStringLiteral("acceptable");
    case TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(MAX_FILE_SIZE);
    case TooDeep:
        return QStringLiteral("nested deeper than %1 levels").arg(MAX_DEPTH);
    case TooManyDoublePages:
        return QStringLiteral("more than %1 double pages").arg(MAX_DOUBLE_PAGES);
    case TooManyElements:
        return QStringLiteral("more than %1 elements").arg(MAX_ELEMENTS);
    case HasDocumentType:
        return QStringLiteral("a document type declaration");
    case NotWellFormed:
        return QStringLiteral("not well-formed XML");
    case TooManyAttributes:
        return QStringLiteral("an element with more than %1 attributes").arg(MAX_ATTRIBUTES);
    case TextTooLong:
        return QStringLiteral("a text, name or attribute longer than %1 bytes").arg(MAX_TEXT_BYTES);
    case InvalidSize:
        return QStringLiteral("a size or position that is not a finite number within %1 or a negative size")
            .arg(MAX_LENGTH);
    case Cancelled:
        return QStringLiteral("reading cancelled");
    }
    return QString();
}

namespace {
// Looks the text up under the fixed context "KXProjectFileCheck"; without a translation Qt returns
// the German source itself.
QString text(const char* source)
{
    return QCoreApplication::translate("KXProjectFileCheck", source);
}

// Integer division drops any remainder; the two limits passed here are whole multiples and give
// 100 and 16.
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}
}

QString KXProjectFileCheck::describeForUser(Verdict verdict)
{
    // The German locale groups the digits, so 2000 reads "2.000" and 250000 reads "250.000",
    // whatever locale the program runs in.
    const QLocale german(QLocale::German, QLocale::Germany);
    switch (verdict) {
    case Acceptable:
    // Neither verdict is something to report, so the text is empty; callers can take an empty text
    // as no message.
    case Cancelled:
        return QString();
    case TooLarge:
        return text("Die Projektdatei würde größer als %1 MB.").arg(megabytes(MAX_FILE_SIZE));
    case TooDeep:
        return text("Das Projekt ist tiefer als %1 Ebenen verschachtelt.").arg(MAX_DEPTH);
    case TooManyDoublePages:
        return text("Das Projekt hat mehr als %1 Doppelseiten.").arg(german.toString(MAX_DOUBLE_PAGES));
    case TooManyElements:
        return text("Das Projekt hat mehr als %1 Elemente.").arg(german.toString(MAX_ELEMENTS));
    case TooManyAttributes:
        return text("Ein Element des Projekts hätte mehr als %1 Attribute.").arg(MAX_ATTRIBUTES);
    case TextTooLong:
        return text("Ein Text des Projekts wäre länger als %1 MB.").arg(megabytes(MAX_TEXT_BYTES));
    case InvalidSize:
        return text("Das Projekt enthält eine Größe oder Position, die keine gültige Zahl ist.");
    case HasDocumentType:
    case NotWellFormed:
        return text("Die Projektdatei wäre nicht lesbar.");
    }
    return QString();
}

// Has the same cases as describeForUser but speaks of a file that exists, not of one about to be
// written; a new verdict needs a text in both.
QString KXProjectFileCheck::describeFileForUser(Verdict verdict)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    switch (verdict) {
    case Acceptable:
    case Cancelled:
        return QString();
    case TooLarge:
        return text("Die Datei ist größer als %1 MB.").arg(megabytes(MAX_FILE_SIZE));
    case TooDeep:
        return text("Die Datei ist tiefer als %1 Ebenen verschachtelt.").arg(MAX_DEPTH);
    case TooManyDoublePages:
        return text("Die Datei enthält mehr als %1 Doppelseiten.").arg(german.toString(MAX_DOUBLE_PAGES));
    case TooManyElements:
        return text("Die Datei enthält mehr als %1 Elemente.").arg(german.toString(MAX_ELEMENTS));
    case TooManyAttributes:
        return text("Ein Element der Datei hat mehr als %1 Attribute.").arg(MAX_ATTRIBUTES);
    case TextTooLong:
        return text("Ein Text oder Attribut der Datei ist länger als %1 MB.").arg(megabytes(MAX_TEXT_BYTES));
    case InvalidSize:
        return text("Die Datei enthält eine Größe oder Position, die keine gültige Zahl ist (unendlich, nicht "
                    "definiert, negativ oder übergroß).");
    case HasDocumentType:
    case NotWellFormed:
        return text("Die Datei ist beschädigt.");
    }
    return QString();
}

bool KXProjectFileCheck::isBeyondBounds(Verdict verdict)
{
    switch (verdict) {
    case TooLarge:
    case TooDeep:
    case TooManyDoublePages:
    case TooManyElements:
    case TooManyAttributes:
    case TextTooLong:
    case InvalidSize:
        return true;
    // Covers Acceptable and Cancelled as well as HasDocumentType and NotWellFormed, so false alone
    // does not mean that the file is damaged. A new limit must be added to the list above, or it
    // falls in here.
    default:
        return false;
    }
}
