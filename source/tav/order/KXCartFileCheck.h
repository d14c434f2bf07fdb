#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <atomic>

// The bounds of a cart file, checked before any parser builds its
// document: a damaged or hostile "shopcart.vbk" (nested hundreds of
// thousands of levels, a million positions, an attribute of megabytes, an
// entity that expands without end) would overflow the stack, fill the
// memory or hold the window at every start, since the file is read at
// every start. The bounds lie far above a real cart: the program writes
// three levels (cart, position, add-on), fewer than 20 attributes per
// element (the root two more per article class), paths of at most a few
// kilobytes, and a cart of photo prints of some thousand photos. The check
// takes time linear in the file's size and keeps nothing per element.
class KXCartFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(KXCartFileCheck)

public:
    static constexpr qint64 MAX_FILE_SIZE = 64LL * 1024 * 1024;
    static constexpr int MAX_DEPTH = 8;
    static constexpr int MAX_POSITIONS = 50000;
    static constexpr int MAX_ELEMENTS = 500000;
    static constexpr int MAX_ATTRIBUTES = 128;
    // The blanks between the positions count as the cart's text: some
    // bytes per position.
    static constexpr qint64 MAX_TEXT_BYTES = 1024 * 1024;

    enum Verdict {
        Acceptable,
        TooLarge,
        TooDeep,
        TooManyPositions,
        TooManyElements,
        TooManyAttributes,
        // One attribute value, text or name beyond MAX_TEXT_BYTES.
        TextTooLong,
        // The program writes none; one could declare entities that expand
        // without end.
        HasDocumentType,
        NotWellFormed,
        // The reading was given up before the check ended.
        Cancelled
    };

    static Verdict checkSize(qint64 bytes);
    // One streaming pass over the bytes (after the bounds scan); once
    // *stop turns true it ends with Cancelled.
    static Verdict checkContent(const QByteArray& content, const std::atomic<bool>* stop = nullptr);
    // For the log.
    static QString describe(Verdict verdict);
    // For the user, in German: why the file was not read; empty for an
    // acceptable file or a reading given up.
    static QString describeForUser(Verdict verdict);
};
