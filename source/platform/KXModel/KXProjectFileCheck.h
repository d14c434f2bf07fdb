#pragma once

#include <QByteArray>
#include <QString>

// Checks a project file before its document is built: a damaged or hostile
// file (deep nesting, a huge size, millions of double pages) would exhaust
// the stack or the memory while the document is built. The limits lie far
// above anything a real product reaches: a photo book of the catalogue has
// 13 double pages in 4 levels (product, double page, page, area); even a
// book of 200 pages full of photos stays below a few thousand elements and
// a few megabytes.
class KXProjectFileCheck
{
public:
    static constexpr qint64 MAX_FILE_SIZE = 100LL * 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_DOUBLE_PAGES = 2000;
    static constexpr int MAX_ELEMENTS = 250000;

    enum Verdict {
        Acceptable,
        TooLarge,
        TooDeep,
        TooManyDoublePages,
        TooManyElements,
        // Project files carry no document type; one could declare entities
        // that expand without end.
        HasDocumentType,
        NotWellFormed
    };

    static Verdict checkSize(qint64 bytes);
    // One streaming pass over the content; it keeps nothing per element.
    static Verdict checkContent(const QByteArray& content);
    // For the log: what was found.
    static QString describe(Verdict verdict);
    // For the user, in German: the bound a product oversteps.
    static QString describeForUser(Verdict verdict);
};
