#pragma once

#include "KXXmlBoundsScan.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>

// Checks a project file before its document is built: a damaged or hostile
// file (deep nesting, a huge size, millions of double pages, an element
// with a million attributes, a text of a hundred megabytes, sizes that are
// no numbers) would exhaust the stack or the memory, freeze the window
// for minutes, or open on a blank canvas. The limits lie far above anything
// a real product reaches: a photo book of the catalogue has 13 double pages
// in 4 levels (product, double page, page, area); even a book of 200 pages
// full of photos stays below a few thousand elements and a few megabytes;
// an element of the program has fewer than 40 attributes, and its longest
// text, a GPS track of the most points a track file may hold, about 11 MB.
// The check takes time linear in the file's size.
class KXProjectFileCheck
{
public:
    static constexpr qint64 MAX_FILE_SIZE = 100LL * 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_DOUBLE_PAGES = 2000;
    static constexpr int MAX_ELEMENTS = 250000;
    static constexpr int MAX_ATTRIBUTES = 128;
    static constexpr qint64 MAX_TEXT_BYTES = 16LL * 1024 * 1024;
    // Sizes and positions of pages and areas, in page units: a thousand
    // times the largest product.
    static constexpr double MAX_LENGTH = 1.0e6;

    enum Verdict {
        Acceptable,
        TooLarge,
        TooDeep,
        TooManyDoublePages,
        TooManyElements,
        // Project files carry no document type; one could declare entities
        // that expand without end.
        HasDocumentType,
        NotWellFormed,
        TooManyAttributes,
        // One text, attribute value or name beyond MAX_TEXT_BYTES.
        TextTooLong,
        // A size or position of a page or area that is no finite number
        // within MAX_LENGTH, or a negative size.
        InvalidSize,
        // The reading was given up before the check ended.
        Cancelled
    };

    static Verdict checkSize(qint64 bytes);
    // One streaming pass over the content; it keeps nothing per element.
    // Once *stop turns true it ends with Cancelled. With doublePages, the
    // byte ranges of the double pages (the root's "scene" children) are
    // filled in when the content is acceptable.
    static Verdict checkContent(const QByteArray& content, const std::atomic<bool>* stop = nullptr,
                                QVector<KXXmlBoundsScan::Range>* doublePages = nullptr);
    // For the log: what was found.
    static QString describe(Verdict verdict);
    // For the user, in German, when a product is saved: the bound it would
    // overstep.
    static QString describeForUser(Verdict verdict);
    // For the user, in German, when a file is read: what is wrong with it.
    static QString describeFileForUser(Verdict verdict);
    // Whether the file goes beyond a bound (rather than being damaged).
    static bool isBeyondBounds(Verdict verdict);
};
