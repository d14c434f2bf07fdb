/*
 * Decides whether a cart file may be read, and words the reason when it may not. checkContent()
 * applies the cheapest test first: the size, then a scan of the raw bytes for attribute and length
 * limits, and only then a full XML pass that counts depth, elements and positions. The first limit
 * exceeded ends the check. The resulting verdict can be passed to describe() for an English phrase
 * or to describeForUser() for a German sentence.
 */
#include "KXCartFileCheck.h"

#include "KXXmlBoundsScan.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace {
KXCartFileCheck::Verdict verdictOfCartScan(KXXmlBoundsScan::Verdict scan)
{
    switch (scan) {
    case KXXmlBoundsScan::WithinBounds: return KXCartFileCheck::Acceptable;
    case KXXmlBoundsScan::TooManyAttributes: return KXCartFileCheck::TooManyAttributes;
    // A repeated attribute makes the XML not well-formed.
    case KXXmlBoundsScan::DuplicateAttribute: return KXCartFileCheck::NotWellFormed;
    case KXXmlBoundsScan::TokenTooLong: return KXCartFileCheck::TextTooLong;
    case KXXmlBoundsScan::Stopped: return KXCartFileCheck::Cancelled;
    }
    // Only a value outside the enumeration gets here, and it counts as a refusal.
    return KXCartFileCheck::NotWellFormed;
}
}

// The limit itself is still allowed; one byte more is too large.
KXCartFileCheck::Verdict KXCartFileCheck::checkSize(qint64 bytes)
{
    return bytes > MAX_FILE_SIZE ? TooLarge : Acceptable;
}

// The stop flag may be null, in which case the XML pass cannot be interrupted.
KXCartFileCheck::Verdict KXCartFileCheck::checkContent(const QByteArray& content, const std::atomic<bool>* stop)
{
    const Verdict size = checkSize(content.size());
    if (size != Acceptable)
        return size;
    // What the stream reader below would spend beyond the file's size
    // (pairs of attribute names, copies of long values) is refused first.
    KXXmlBoundsScan::Limits limits;
    limits.maxAttributes = MAX_ATTRIBUTES;
    limits.maxTokenBytes = MAX_TEXT_BYTES;
    const KXXmlBoundsScan::Result scan = KXXmlBoundsScan::scan(content, limits, QByteArray(), stop);
    if (scan.verdict != KXXmlBoundsScan::WithinBounds)
        return verdictOfCartScan(scan.verdict);
    QXmlStreamReader reader(content);
    int depth = 0;
    int elements = 0;
    int positions = 0;
    // atEnd() also turns true on a parse error, so malformed XML leaves the loop and is judged
    // after it.
    while (!reader.atEnd()) {
        // The flag is polled while the element count is a multiple of 4096, beginning with 0,
        // which keeps the check cheap. Relaxed order is enough because no other data depends on
        // the flag.
        if (stop && (elements & 0xfff) == 0 && stop->load(std::memory_order_relaxed))
            return Cancelled;
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root has depth 1 and its children depth 2. A root with two children, one of them
            // holding a child of its own, counts 4 elements, 2 positions and depth 3.
            if (++depth > MAX_DEPTH)
                return TooDeep;
            if (++elements > MAX_ELEMENTS)
                return TooManyElements;
            // Every child of the root is read as a position.
            if (depth == 2 && ++positions > MAX_POSITIONS)
                return TooManyPositions;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        // Predefined entities such as "&amp;" arrive as plain characters and do not end up here.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return HasDocumentType;
        default:
            break;
        }
    }
    return reader.hasError() || elements == 0 ? NotWellFormed : Acceptable;
}

QString KXCartFileCheck::describe(Verdict verdict)
{
    switch (verdict) {
    case Acceptable: return QStringLiteral("acceptable");
    case TooLarge: return QStringLiteral("larger than %1 bytes").arg(MAX_FILE_SIZE);
    case TooDeep: return QStringLiteral("nested deeper than %1 levels").arg(MAX_DEPTH);
    case TooManyPositions: return QStringLiteral("more than %1 positions").arg(MAX_POSITIONS);
    case TooManyElements: return QStringLiteral("more than %1 elements").arg(MAX_ELEMENTS);
    case TooManyAttributes: return QStringLiteral("an element with more than %1 attributes").arg(MAX_ATTRIBUTES);
    case TextTooLong: return QStringLiteral("a text, name or attribute longer than %1 bytes").arg(MAX_TEXT_BYTES);
    case HasDocumentType: return QStringLiteral("a document type declaration");
    case NotWellFormed: return QStringLiteral("not well-formed XML");
    case Cancelled: return QStringLiteral("reading cancelled");
    }
    return QString();
}

// An empty result means there is nothing to tell the user: the file was accepted or the reading
// was cancelled.
QString KXCartFileCheck::describeForUser(Verdict verdict)
{
    // Large counts get German digit grouping, so 10000 would read "10.000".
    const QLocale german(QLocale::German, QLocale::Germany);
    switch (verdict) {
    case Acceptable:
    case Cancelled:
        return QString();
    case TooLarge:
        // The integer division shows whole megabytes only; a limit that is no multiple of 1024 *
        // 1024 would be rounded down in the text.
        return tr("Sie ist größer als %1 MB.").arg(MAX_FILE_SIZE / (1024 * 1024));
    case TooDeep:
        return tr("Sie ist tiefer als %1 Ebenen verschachtelt.").arg(MAX_DEPTH);
    case TooManyPositions:
        return tr("Sie enthält mehr als %1 Positionen.").arg(german.toString(MAX_POSITIONS));
    case TooManyElements:
        return tr("Sie enthält mehr als %1 Elemente.").arg(german.toString(MAX_ELEMENTS));
    case TooManyAttributes:
        return tr("Ein Element der Datei hat mehr als %1 Attribute.").arg(MAX_ATTRIBUTES);
    case TextTooLong:
        return tr("Ein Text oder Attribut der Datei ist länger als %1 MB.").arg(MAX_TEXT_BYTES / (1024 * 1024));
    case HasDocumentType:
    case NotWellFormed:
        return tr("Sie ist beschädigt.");
    }
    return QString();
}
