#include "KXFotoChecker.h"

#include "KXImageFileCheck.h"
#include "KXOwnThreadPool.h"
#include "KXPerFileCache.h"
#include "KXProcessors.h"
#include "KXProgressDialogController.h"
#include "KXRequestDiskAccess.h"
#include "KXShownImageReader.h"
#include "KXThreadPriority.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <functional>
#include <memory>
#include <vector>

namespace {

KXFotoList eachOnce(const KXFotoList& fotos)
{
    KXFotoList once;
    QSet<QString> seen;
    for (const KXFoto& foto : fotos) {
        if (!seen.contains(foto.path())) {
            seen.insert(foto.path());
            once << foto;
        }
    }
    return once;
}

// A photo probed once is not probed again while its file stays as it was:
// a drop checks its photos, then again those of each collage it makes, and
// probing means decoding the whole file.
KXPerFileCache<KXImageFileCheck::Verdict>& knownVerdicts()
{
    static KXPerFileCache<KXImageFileCheck::Verdict> known;
    return known;
}

KXImageFileCheck::Verdict verdictOf(const KXFoto& foto)
{
    if (!foto.exists())
        return KXImageFileCheck::Unreadable;
    if (foto.isVideo())
        return KXImageFileCheck::Sound;
    return knownVerdicts().valueOf(foto.path(), [&foto] { return KXImageFileCheck::check(foto.path()); });
}

// Photos the user waits for (added or dropped) are probed at the program's
// priority; an opened product's, which nobody waits for, below the GUI
// thread: opening thousands of photos must not starve the window that
// shows them. Each kind has threads of its own, as many as processors.
enum class Urgency { Waited, Background };

QThreadPool& probes(Urgency urgency)
{
    static KXOwnThreadPool waited;
    static KXOwnThreadPool background;
    return urgency == Urgency::Waited ? waited : background;
}

KXImageFileCheck::Verdict probed(const KXFoto& foto, const std::atomic<bool>* stop, Urgency urgency)
{
    if (urgency == Urgency::Background)
        KXThreadPriority::lowerCurrentThread();
    return stop && *stop ? KXImageFileCheck::Sound : verdictOf(foto);
}

// On the GUI thread the window keeps drawing and its timers run while a
// batch is probed (hundreds of dropped photos take seconds); what the user
// does waits until the check is done, so nothing starts anew meanwhile.
// Drops reach here only after their event returned (KXDeferredDrop).
void waitDrawing(const QVector<QFuture<KXImageFileCheck::Verdict>>& running)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    QEventLoop waiting;
    int open = 0;
    std::vector<std::unique_ptr<QFutureWatcher<KXImageFileCheck::Verdict>>> watchers;
    for (const QFuture<KXImageFileCheck::Verdict>& verdict : running) {
        if (verdict.isFinished())
            continue;
        ++open;
        watchers.push_back(std::make_unique<QFutureWatcher<KXImageFileCheck::Verdict>>());
        QObject::connect(watchers.back().get(), &QFutureWatcherBase::finished, &waiting, [&open, &waiting] {
            if (--open == 0)
                waiting.quit();
        });
        watchers.back()->setFuture(verdict);
    }
    if (open > 0)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

// The verdicts in the photos' order, a few photos at a time on all cores;
// after each photo the callback runs on the calling thread.
QVector<KXImageFileCheck::Verdict> verdictsOf(const KXFotoList& fotos, const std::function<void()>& afterEach,
                                              Urgency urgency, const std::atomic<bool>* stop = nullptr)
{
    QVector<KXImageFileCheck::Verdict> verdicts;
    verdicts.reserve(fotos.size());
    const int batch = KXProcessors::usable() * 2;
    QVector<QFuture<KXImageFileCheck::Verdict>> running;
    for (int first = 0; first < fotos.size(); first += batch) {
        if (stop && *stop) {
            while (verdicts.size() < fotos.size())
                verdicts << KXImageFileCheck::Sound;
            break;
        }
        running.clear();
        for (int i = first; i < qMin(fotos.size(), first + batch); ++i)
            running << QtConcurrent::run(&probes(urgency), probed, fotos.at(i), stop, urgency);
        waitDrawing(running);
        for (const QFuture<KXImageFileCheck::Verdict>& verdict : running) {
            verdicts << verdict.result();
            if (afterEach)
                afterEach();
        }
    }
    return verdicts;
}

KXFotoProblems problemsIn(const KXFotoList& fotos, const QVector<KXImageFileCheck::Verdict>& verdicts)
{
    KXFotoProblems problems;
    problems.maxMegapixels = KXShownImageReader::MAX_WHOLE_PIXELS / 1000000;
    for (int i = 0; i < fotos.size(); ++i) {
        const QString path = QDir::toNativeSeparators(fotos.at(i).path());
        switch (verdicts.at(i)) {
        case KXImageFileCheck::Unreadable: problems.unreadable << path; break;
        case KXImageFileCheck::TooLarge: problems.tooLarge << path; break;
        case KXImageFileCheck::Damaged: problems.damaged << path; break;
        case KXImageFileCheck::Sound: break;
        }
    }
    return problems;
}

}

KXFotoList KXFotoChecker::checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer*,
                                                  KXProgressDialogController* progress)
{
    KXFotoProblems problems;
    const KXFotoList checked = usableOf(fotos, &problems, progress);
    KXRequestDiskAccess::instance()->warnFotosNotAdded(problems);
    return checked;
}

KXFotoList KXFotoChecker::usableOf(const KXFotoList& fotos, KXFotoProblems* problems,
                                   KXProgressDialogController* progress)
{
    KXFotoList candidates;
    for (const KXFoto& foto : eachOnce(fotos)) {
        if (foto.exists())
            candidates << foto;
    }
    const QVector<KXImageFileCheck::Verdict> verdicts =
        verdictsOf(candidates, progress ? std::function<void()>([progress] { progress->advance(); }) : nullptr,
                   Urgency::Waited);
    KXFotoList checked;
    for (int i = 0; i < candidates.size(); ++i) {
        if (KXImageFileCheck::isDrawn(verdicts.at(i)))
            checked << candidates.at(i);
    }
    if (problems)
        *problems = problemsIn(candidates, verdicts);
    return checked;
}

bool KXFotoChecker::isReadable(const KXFoto& foto)
{
    return KXImageFileCheck::isDrawn(verdictOf(foto));
}

KXFotoProblems KXFotoChecker::problemsOf(const KXFotoList& fotos, const std::atomic<bool>* stop)
{
    const KXFotoList once = eachOnce(fotos);
    return problemsIn(once, verdictsOf(once, nullptr, Urgency::Background, stop));
}

void KXFotoChecker::forgetVerdicts()
{
    knownVerdicts().clear();
}
