/*
 * Builds the German texts for a set of prompts and hands them to the question, warning and
 * information helpers inherited from KXRequest. Two methods return the user's answer from
 * yesNoQuestion(); the caller has to act on it, since nothing here changes a project, a page or a
 * map. The others only tell the user something and return nothing.
 */
#include "KXRequestModel.h"

#include "KXShortText.h"

#include <QDateTime>

bool KXRequestModel::shouldWeLoadTheBackupFile(const QFileInfo& file, const QFileInfo& backup)
{
    // Both values go into one arg() call, which fills %1 and %2 in a single pass: a path that
    // itself contains "%2" stays as it is, while chained calls would put the date into it. In the
    // date format "MM" is the month and "mm" the minutes.
    return yesNoQuestion(attentionString(),
                         tr("Die Projektdatei %1 ist defekt. Es gibt eine Sicherungskopie vom %2. Möchten Sie die "
                            "Sicherungskopie laden?")
                             .arg(KXShortText::path(file.absoluteFilePath()), backup.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"))),
                         QString(), true, QStringLiteral("DlgLoadBackupFile"));
}

void KXRequestModel::cannotAddMoreFotoBookPages(int requestedPages)
{
    QString text = tr("Ihr Fotobuch hat bereits die höchste Seitenzahl, die dieses Format erlaubt. Es können keine "
                      "weiteren Seiten hinzugefügt werden.");
    // With 0 or less the second sentence stays away; 3 adds "Benötigt würden 3 weitere Seiten."
    if (requestedPages > 0)
        text += QLatin1Char(' ') + tr("Benötigt würden %1 weitere Seiten.").arg(requestedPages);
    warning(attentionString(), text, QString(), nullptr, QStringLiteral("DlgCannotAddMoreFotoBookPages"));
}

bool KXRequestModel::askOverwriteContentWithLayout(bool background)
{
    // The flag picks the wording only; the answer means the same in both cases.
    const QString text =
        background ? tr("Die Vorlage ersetzt den Hintergrund und die Gestaltung der Seite. Fotos, für die die Vorlage "
                        "keinen Platz hat, werden von der Seite entfernt. Möchten Sie fortfahren?")
                   : tr("Das Layout hat weniger Fotofelder, als die Seite Fotos zeigt. Fotos, für die das Layout keinen "
                        "Platz hat, werden von der Seite entfernt. Möchten Sie fortfahren?");
    return yesNoQuestion(attentionString(), text, QString(), false, QStringLiteral("DlgOverwriteContentWithLayout"));
}

void KXRequestModel::warnSomeFotosWereNotAdded(int count)
{
    // One photo needs a sentence of its own for the German singular, which has no %1 to fill; 3
    // gives "3 Fotos wurden nicht hinzugefügt", and 0 would take the plural too.
    const QString text = count == 1
                             ? tr("Ein Foto wurde nicht hinzugefügt, da es bereits auf der Karte markiert ist.")
                             : tr("%1 Fotos wurden nicht hinzugefügt, da sie bereits auf der Karte markiert sind.")
                                   .arg(count);
    warning(hintString(), text, QString(), nullptr, QStringLiteral("DlgSomeFotosWereNotAdded"));
}

void KXRequestModel::informPinWithoutPhotosPosition()
{
    information(hintString(),
                tr("Das Foto enthält keine Ortsangabe. Die Markierung steht deshalb in der Mitte der Karte; "
                   "ziehen Sie sie an die Stelle, an der das Foto entstand."));
}
