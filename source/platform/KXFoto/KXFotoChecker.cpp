#include "KXFotoChecker.h"

#include "KXImageFileCheck.h"
#include "KXOwnThreadPool.h"
#include "KXProcessors.h"
#include "KXProgressDialogController.h"
#include "KXRequestDiskAccess.h"
#include "KXShownImageReader.h"
#include "KXThreadPriority.h"

#include <QDir>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <functional>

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

KXImageFileCheck::Verdict verdictOf(const KXFoto& foto)
{
    if (!foto.exists())
        return KXImageFileCheck::Unreadable;
    return foto.isVideo() ? KXImageFileCheck::Sound : KXImageFileCheck::check(foto.path());
}

// The probes' own threads, as many as cores, below the GUI thread: opening
// thousands of photos must not starve the window that shows them.
QThreadPool& probes()
{
    static KXOwnThreadPool pool;
    return pool;
}

KXImageFileCheck::Verdict probedInTheBackground(const KXFoto& foto, const std::atomic<bool>* stop)
{
    KXThreadPriority::lowerCurrentThread();
    return stop && *stop ? KXImageFileCheck::Sound : verdictOf(foto);
}

// The verdicts in the photos' order, a few photos at a time on all cores;
// after each photo the callback runs on the calling thread.
QVector<KXImageFileCheck::Verdict> verdictsOf(const KXFotoList& fotos, const std::function<void()>& afterEach,
                                              const std::atomic<bool>* stop = nullptr)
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
            running << QtConcurrent::run(&probes(), probedInTheBackground, fotos.at(i), stop);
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
    KXFotoList candidates;
    for (const KXFoto& foto : eachOnce(fotos)) {
        if (foto.exists())
            candidates << foto;
    }
    const QVector<KXImageFileCheck::Verdict> verdicts =
        verdictsOf(candidates, progress ? std::function<void()>([progress] { progress->advance(); }) : nullptr);
    KXFotoList checked;
    for (int i = 0; i < candidates.size(); ++i) {
        if (KXImageFileCheck::isDrawn(verdicts.at(i)))
            checked << candidates.at(i);
    }
    KXRequestDiskAccess::instance()->warnFotosNotAdded(problemsIn(candidates, verdicts));
    return checked;
}

bool KXFotoChecker::isReadable(const KXFoto& foto)
{
    return KXImageFileCheck::isDrawn(verdictOf(foto));
}

KXFotoProblems KXFotoChecker::problemsOf(const KXFotoList& fotos, const std::atomic<bool>* stop)
{
    const KXFotoList once = eachOnce(fotos);
    return problemsIn(once, verdictsOf(once, nullptr, stop));
}
