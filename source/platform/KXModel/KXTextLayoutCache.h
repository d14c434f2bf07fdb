#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QTextDocument;

// The texts of text areas laid out for their frames (KXTextLayout), each
// once and kept, so that the canvas, the storyboard and the previews draw
// a text again without laying it out again. A text is known by its HTML's
// shared data and the room it has: a copy of the text is the same text, a
// changed text a new one. What no text holds any more is let go.
//
// On the GUI thread a text that is not small is laid out aside, so that
// the window keeps answering: until then the answer is none, and
// layoutReady() asks for the paint again. Documents are the GUI thread's:
// another thread gets a layout of its own, not kept.
class KXTextLayoutCache : public QObject, public KXSingleton<KXTextLayoutCache>
{
    Q_OBJECT
    friend class KXSingleton<KXTextLayoutCache>;

public:
    // The laid-out text for the room (layout pixels). With wait it is laid
    // out now when not at hand; without, a text that is not small is laid
    // out on a worker thread, and null is the answer until layoutReady().
    // With an owner (the text area), the last layout it was given for the
    // same room stands in while a changed text of it is laid out aside, so
    // that a long text being typed into stays on the screen; current then
    // turns false.
    std::shared_ptr<QTextDocument> layout(const QString& html, qreal width, qreal height, bool wait,
                                          const QObject* owner = nullptr, bool* current = nullptr);
    // The whole text of the HTML read aside while its beginning was laid
    // out, for the text area to keep as its document: the owner's child
    // then. Null when there is none. On the GUI thread.
    QTextDocument* takeRead(const QString& html, QObject* owner);
    // Lets go of every layout; what is being laid out is given up.
    void forget();
    // How many texts are being laid out aside.
    int beingLaidOut();

signals:
    void layoutReady();

private:
    KXTextLayoutCache() = default;

    struct Key
    {
        quintptr html = 0;
        int length = 0;
        // In 1/16 layout pixels.
        qint64 width = 0;
        qint64 height = 0;
        bool operator==(const Key& other) const
        {
            return html == other.html && length == other.length && width == other.width && height == other.height;
        }
    };
    friend uint qHash(const Key& key, uint seed)
    {
        return qHash(key.html, seed) ^ qHash(key.length, seed << 1) ^ qHash(key.width, seed << 2) ^ qHash(key.height, seed << 3);
    }

    struct Entry
    {
        // Held so that the HTML's address names no other text while the
        // entry lives.
        QString html;
        std::shared_ptr<QTextDocument> document;
        std::shared_ptr<QTextDocument> read;
        bool making = false;
    };

    static Key keyOf(const QString& html, qreal width, qreal height);
    void letGoOfUnused();
    void keep(const Key& key, const QString& html, const std::shared_ptr<QTextDocument>& document,
              const std::shared_ptr<QTextDocument>& read = nullptr);

    // The last layout each owner was given, with the room it was for.
    struct Latest
    {
        QPointer<const QObject> owner;
        qint64 width = 0;
        qint64 height = 0;
        std::shared_ptr<QTextDocument> document;
    };
    std::shared_ptr<QTextDocument> latestOf(const QObject* owner, const Key& key) const;

    QMutex myMutex;
    QHash<Key, Entry> myEntries;
    QHash<const QObject*, Latest> myLatest;
    std::shared_ptr<std::atomic<bool>> myStop = std::make_shared<std::atomic<bool>>(false);
};
