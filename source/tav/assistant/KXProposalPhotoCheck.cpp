/*
 * Collects the photos of all folders, has them sorted into usable and problematic ones, and turns
 * the outcome into German text. An empty failure text is the sign of success, so run() must come
 * before the results are read. Problems with single photos go to the report lines and stop the
 * proposal only if no usable photo is left.
 */
#include "KXProposalPhotoCheck.h"

#include "KXFotoChecker.h"
#include "KXFotoSourceNode.h"
#include "KXFotoSourceNodeInfo.h"
#include "KXShortText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The class is no QObject, so the translation context is given by name.
QString text(const char* source)
{
    return QCoreApplication::translate("KXProposalPhotoCheck", source);
}
}

KXProposalPhotoCheck::KXProposalPhotoCheck(const QStringList& folders) : myFolders(folders) {}

void KXProposalPhotoCheck::run()
{
    // Results of an earlier run must not leak into this one.
    myUsable.clear();
    myProblems = KXFotoProblems();
    myFailure.clear();
    if (myFolders.isEmpty()) {
        myFailure = text("Für den Buchvorschlag wurde kein Fotoordner angegeben; es wurde kein Buchvorschlag erstellt.");
        return;
    }
    KXFotoList photos;
    for (const QString& folder : qAsConst(myFolders)) {
        if (!QFileInfo(folder).isDir()) {
            myFailure = text("Der Ordner „%1“ für den Buchvorschlag existiert nicht; es wurde kein Buchvorschlag "
                             "erstellt.")
                            .arg(KXShortText::path(QDir(folder).absolutePath()));
            // One missing folder ends the check with no usable photos, even if earlier folders
            // held some.
            return;
        }
        photos << KXFotoSourceNodeInfo(KXFotoSourceNode(QDir(folder))).containedPhotos();
    }
    myUsable = KXFotoChecker::usableOf(photos, &myProblems);
    if (myUsable.isEmpty()) {
        // Each path gets its own quotation marks here, so the sentences below have none around %1;
        // two folders read „A“, „B“.
        const QStringList shown = [this] {
            QStringList paths;
            for (const QString& folder : qAsConst(myFolders))
                paths << QStringLiteral("„%1“").arg(KXShortText::path(QDir(folder).absolutePath()));
            return paths;
        }();
        myFailure = (myFolders.size() == 1 ? text("Im Ordner %1 liegt kein lesbares Foto; es wurde kein Buchvorschlag "
                                                  "erstellt.")
                                           : text("In den Ordnern %1 liegt kein lesbares Foto; es wurde kein "
                                                  "Buchvorschlag erstellt."))
                        .arg(shown.join(QStringLiteral(", ")));
    }
}

QStringList KXProposalPhotoCheck::reportLines() const
{
    QStringList lines;
    for (const QString& path : myProblems.unreadable)
        lines << text("Foto ausgelassen: %1 (nicht als Foto lesbar)").arg(path);
    for (const QString& path : myProblems.tooLarge)
        lines << text("Foto ausgelassen: %1 (zu groß: mehr als %2 Megapixel)").arg(path).arg(myProblems.maxMegapixels);
    for (const QString& path : myProblems.damaged)
        lines << text("Foto beschädigt, dennoch übernommen: %1").arg(path);
    return lines;
}
