#pragma once

#include <QByteArray>
#include <QVector>

#include <atomic>

// One pass over the bytes of an XML document before a parser sees them. It
// bounds what the parsers at hand spend beyond the file's size: an element
// with many attributes (Qt's readers compare every pair of names, so a
// megabyte of attributes on one element takes minutes), and one attribute
// value, text, name, comment or instruction of many megabytes (held as a
// string several times over while the document is built). Duplicate
// attribute names are found by hashing them. Time and memory are linear in
// the size; the pass keeps nothing per element but the names of the one it
// is in.
// It is no parser: where the bytes are no XML it stops and answers
// WithinBounds, leaving the verdict to the parser, which stops at the same
// place (every reader of these files stops at the first error).
class KXXmlBoundsScan
{
public:
    // The most attributes a limit may allow on one element.
    static constexpr int MOST_ATTRIBUTES = 16384;

    struct Limits
    {
        // At most MOST_ATTRIBUTES.
        int maxAttributes = 128;
        qint64 maxTokenBytes = 16 * 1024 * 1024;
    };

    enum Verdict
    {
        WithinBounds,
        TooManyAttributes,
        DuplicateAttribute,
        // One name, attribute value, text, comment or instruction.
        TokenTooLong,
        Stopped
    };

    // Where an element lies in the bytes: from its '<' to after its end.
    struct Range
    {
        int begin = 0;
        int end = 0;
    };

    struct Result
    {
        Verdict verdict = WithinBounds;
        // Where the scan found it (bytes from the start).
        qint64 offset = 0;
        // The children of the root element with the name asked for, in
        // their order (see scan()).
        QVector<Range> rootChildren;
        // False when the scan stopped at bytes that are no XML: the ranges
        // are then not to be trusted.
        bool complete = false;
    };

    // With rootChildName, the ranges of the root's children of that name
    // are collected. Once *stop turns true the scan ends with Stopped.
    static Result scan(const QByteArray& bytes, const Limits& limits, const QByteArray& rootChildName = QByteArray(),
                       const std::atomic<bool>* stop = nullptr);
};
