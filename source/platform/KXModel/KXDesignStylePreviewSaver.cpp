/*
 * Draws each example double page of the given styles with the style's name as caption and writes
 * it as a PNG. The constructor settles folder and size, and save() answers the paths of the files
 * that were completed.
 */
#include "KXDesignStylePreviewSaver.h"

#include "KXBasisSettings.h"
#include "KXDoublePagePreviewPainter.h"

#include <QDir>
#include <QSaveFile>

KXDesignStylePreviewSaver::KXDesignStylePreviewSaver(const QString& folder, const QSize& size)
    : myFolder(folder.isEmpty() ? QDir(KXBasisSettings::instance()->temporaryDirectory())
                                      .filePath(QStringLiteral("stylepreviews"))
                                : folder),
      mySize(size)
{
}

QStringList KXDesignStylePreviewSaver::save(const KXDesignStyleList& styles) const
{
    QStringList written;
    if (!QDir().mkpath(myFolder))
        return written;
    for (const KXDesignStyle& style : styles) {
        const QList<KXBookTemplateDoublePage> pages = style.exampleDoublePages();
        for (int n = 0; n < pages.size(); ++n) {
            // Numbers count from 1 within a style, so two example pages end in "-1.png" and
            // "-2.png".
            const QString path =
                QDir(myFolder).filePath(QStringLiteral("%1-%2.png").arg(style.designElementID().toString()).arg(n + 1));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                continue;
            KXDoublePagePreviewPainter::draw(pages.at(n).leftLayout(), pages.at(n).rightLayout(), mySize, style.visibleName())
                .save(&file, "PNG");
            // QSaveFile replaces the target only on commit, so a write error leaves an earlier
            // picture as it was and its path out of the list.
            if (file.commit())
                written << path;
        }
    }
    return written;
}
