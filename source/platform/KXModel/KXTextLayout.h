#pragma once

#include <QString>

#include <atomic>
#include <memory>

class QTextDocument;

// A text area's text laid out for its frame, on any thread. Only as much of
// a long text is laid out as the frame can show: the lines of a paragraph
// break one after another, so the lines that fill the frame come out the
// same whatever follows them, and what lies below the frame is never seen
// (a text taller than its frame shows its beginning). Laying out a text of
// megabytes whole takes minutes (a long word breaks in time growing with
// the square of its length); so it costs the part that shows, and reading
// its HTML once.
//
// Lengths are layout pixels (1/96 inch); the document has no margin, breaks
// lines between words (inside a word only when it is wider than a line) and
// is laid out at 96 dots per inch whatever the screen says.
class KXTextLayout
{
public:
    // The characters a first try lays out of a long text.
    static constexpr int FIRST_PART = 4096;
    // HTML up to this many characters is laid out whole at once: below a
    // millisecond or two, on the thread that asks.
    static constexpr int SMALL_HTML = 8192;

    // The text laid out for room of the width and height: the whole text,
    // or its beginning that fills more than the height. Null when *stop
    // turned true meanwhile. With read, the whole text read but not laid
    // out comes there when only its beginning was (the caller's then).
    static std::shared_ptr<QTextDocument> make(const QString& html, qreal width, qreal height,
                                               const std::atomic<bool>* stop = nullptr,
                                               std::unique_ptr<QTextDocument>* read = nullptr);
    static bool isSmall(const QString& html) { return html.size() <= SMALL_HTML; }
};
