/*
 * Looks up a text's layout by HTML address, length and room, and makes it when missing: at once
 * when the caller waits or the text is small, otherwise on a worker thread. The worker's documents
 * are moved to the cache's thread and stored there by keep(), after which layoutReady() is
 * emitted. One mutex guards the entries, the last layout of each owner and the stop flag; it is
 * not held while a text is laid out. latestOf() and letGoOfUnused() count on the caller holding
 * it.
 */
#include "KXTextLayoutCache.h"

#include "KXOwnThreadPool.h"
#include "KXTextLayout.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTextDocument>
#include <QThread>
#include <QtConcurrent>

namespace {
// Below the GUI thread, on threads of their own: a text's layout never
// waits behind the photos being read.
QThreadPool& textLayouters()
{
    // Half the cores but at least one thread: 8 give 4, while 1 would give 0 and is raised to 1.
    static KXOwnThreadPool pool(qMax(1, QThread::idealThreadCount() / 2));
    return pool;
}

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
}

KXTextLayoutCache::Key KXTextLayoutCache::keyOf(const QString& html, qreal width, qreal height)
{
    // The room is rounded to 1/16 pixel, so tiny differences in a computed size find the same
    // entry: 100.03 gives 1600, 100.04 gives 1601.
    Key key;
    key.html = reinterpret_cast<quintptr>(html.constData());
    key.length = html.size();
    key.width = qRound64(width * 16);
    key.height = qRound64(height * 16);
    return key;
}

std::shared_ptr<QTextDocument> KXTextLayoutCache::latestOf(const QObject* owner, const Key& key) const
{
    const auto latest = myLatest.constFind(owner);
    if (!owner || latest == myLatest.constEnd() || !latest->owner || latest->width != key.width
        || latest->height != key.height)
        return nullptr;
    return latest->document;
}

std::shared_ptr<QTextDocument> KXTextLayoutCache::layout(const QString& html, qreal width, qreal height, bool wait,
                                                          const QObject* owner, bool* current)
{
    if (current)
        *current = true;
    // A document belongs to one thread: another gets its own, not kept.
    if (!onGuiThread())
        return KXTextLayout::make(html, width, height);
    const Key key = keyOf(html, width, height);
    // Remembers what the owner was handed, for latestOf(); it writes myLatest, so the mutex must
    // be held.
    const auto given = [this, owner, &key](const std::shared_ptr<QTextDocument>& document) {
        if (owner && document)
            myLatest.insert(owner, Latest{owner, key.width, key.height, document});
        return document;
    };
    {
        QMutexLocker locker(&myMutex);
        const auto found = myEntries.constFind(key);
        if (found != myEntries.constEnd() && found->document)
            return given(found->document);
        // The same text is already on its way, so no second job is started. A waiting caller goes
        // on and lays it out itself.
        if (found != myEntries.constEnd() && found->making && !wait) {
            if (current)
                *current = false;
            return latestOf(owner, key);
        }
    }
    if (wait || KXTextLayout::isSmall(html)) {
        const std::shared_ptr<QTextDocument> document = KXTextLayout::make(html, width, height);
        // keep() takes the mutex itself, and a QMutex cannot be locked twice by one thread, so the
        // lock for given() comes after it.
        keep(key, html, document);
        QMutexLocker locker(&myMutex);
        return given(document);
    }
    if (current)
        *current = false;
    QMutexLocker locker(&myMutex);
    const std::shared_ptr<QTextDocument> standIn = latestOf(owner, key);
    letGoOfUnused();
    Entry& entry = myEntries[key];
    entry.html = html;
    entry.making = true;
    // The job holds the flag that was current when it was queued; forget() replaces the member,
    // and later jobs must not revive this one.
    const std::shared_ptr<std::atomic<bool>> stop = myStop;
    QThread* gui = thread();
    QtConcurrent::run(&textLayouters(), [this, key, html, width, height, stop, gui] {
        std::unique_ptr<QTextDocument> whole;
        const std::shared_ptr<QTextDocument> document = KXTextLayout::make(html, width, height, stop.get(), &whole);
        if (!document || stop->load())
            return;
        // Drawn and kept on the GUI thread from now on.
        document->moveToThread(gui);
        if (whole)
            whole->moveToThread(gui);
        // Deleted with the entry unless a text area took it as its own.
        const std::shared_ptr<QTextDocument> read(whole.release(), [](QTextDocument* document) {
            if (!document->parent())
                delete document;
        });
        QMetaObject::invokeMethod(
            this,
            [this, key, html, document, read, stop] {
                // Asked again here, because forget() may have run while this call was queued.
                if (stop->load())
                    return;
                keep(key, html, document, read);
                // keep() has released the mutex by now, so a slot may call layout() directly.
                emit layoutReady();
            },
            Qt::QueuedConnection);
    });
    return standIn;
}

void KXTextLayoutCache::keep(const Key& key, const QString& html, const std::shared_ptr<QTextDocument>& document,
                             const std::shared_ptr<QTextDocument>& read)
{
    QMutexLocker locker(&myMutex);
    auto found = myEntries.find(key);
    if (found == myEntries.end()) {
        letGoOfUnused();
        found = myEntries.insert(key, Entry());
    }
    found->html = html;
    found->document = document;
    found->read = read;
    found->making = false;
}

QTextDocument* KXTextLayoutCache::takeRead(const QString& html, QObject* owner)
{
    QMutexLocker locker(&myMutex);
    // The room plays no part: any entry of the same shared HTML will do, since the document read
    // is not laid out.
    for (Entry& entry : myEntries) {
        if (entry.read && entry.html.constData() == html.constData() && entry.html.size() == html.size()) {
            QTextDocument* read = entry.read.get();
            // The parent must be set before the reset, because the deleter spares only a document
            // that has one.
            read->setParent(owner);
            // Owned by its parent now: the release does not delete it.
            entry.read.reset();
            return read;
        }
    }
    return nullptr;
}

void KXTextLayoutCache::letGoOfUnused()
{
    // Only this cache still holds the HTML: no text shows it any more.
    for (auto entry = myEntries.begin(); entry != myEntries.end();) {
        // Entries in the making stay, so that beingLaidOut() goes on counting them.
        if (!entry->making && entry->html.isDetached())
            entry = myEntries.erase(entry);
        else
            ++entry;
    }
}

void KXTextLayoutCache::forget()
{
    QMutexLocker locker(&myMutex);
    // Raises the flag the running jobs hold, then gives later jobs a fresh one. Documents still
    // held elsewhere outlive the clearing.
    myStop->store(true);
    myStop = std::make_shared<std::atomic<bool>>(false);
    myEntries.clear();
    myLatest.clear();
}

int KXTextLayoutCache::beingLaidOut()
{
    QMutexLocker locker(&myMutex);
    int count = 0;
    for (const Entry& entry : qAsConst(myEntries))
        count += entry.making ? 1 : 0;
    return count;
}
