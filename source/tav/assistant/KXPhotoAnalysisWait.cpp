/*
 * Filters out missing files and photos the cache already holds, and opens a progress dialog only
 * if something remains. The cache does the waiting; its signal drives the count, and the dialog's
 * cancel goes back to it.
 */
#include "KXPhotoAnalysisWait.h"

#include "KXPhotoAnalysisCache.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QSet>

namespace {
// Analyses that end this soon need no dialog.
const int SHOWN_AFTER_MS = 400;
}

KXPhotoAnalysisWait::KXPhotoAnalysisWait(KXPhotoAnalysisCache* cache, QWidget* parent)
    : myCache(cache), myParent(parent)
{
}

QString KXPhotoAnalysisWait::progressText(int done, int total)
{
    return tr("Fotos werden analysiert: %1 von %2").arg(done).arg(total);
}

bool KXPhotoAnalysisWait::waitFor(const QStringList& paths)
{
    // A set counts a path listed twice once, so the total matches the removals below.
    QSet<QString> open;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile() && !myCache->contains(path))
            open << path;
    }
    if (open.isEmpty())
        return true;
    const int total = open.size();
    QProgressDialog dialog(progressText(0, total), tr("Abbrechen"), 0, total, myParent);
    dialog.setWindowTitle(tr("Fotos werden analysiert"));
    dialog.setObjectName(QStringLiteral("photoAnalysisProgress"));
    // The build waits for it: nothing else of the program may be used meanwhile.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(SHOWN_AFTER_MS);
    // Otherwise reaching the maximum would reset and hide the dialog before the wait returns.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    // The lambda refers to locals; with the dialog as context, the connection ends before they do.
    connect(myCache, &KXPhotoAnalysisCache::photoAnalysed, &dialog, [&dialog, &open, total](const QString& path) {
        if (!open.remove(path))
            return;
        const int done = total - open.size();
        dialog.setLabelText(progressText(done, total));
        dialog.setValue(done);
    });
    connect(&dialog, &QProgressDialog::canceled, myCache, &KXPhotoAnalysisCache::cancel);
    return myCache->waitFor(paths);
}
