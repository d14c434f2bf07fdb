/*
 * Puts questions and warnings about files, photos and saving to the user in German, through the
 * prompt routing of KXRequest, so queued answers or an answerer can stand in for the real boxes.
 * File and folder choices go through askForFile(), which wraps the Qt dialog in a callback and
 * turns the answer into a path, empty when nothing was chosen. Warnings build their text first,
 * with photo lists capped. The save questions return whether to save and report separately whether
 * to leave. Saving itself is left to the callers.
 */
#include "KXRequestDiskAccess.h"

#include "KXDiskAccessSettings.h"
#include "KXErrorHistory.h"
#include "KXShortText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

// The dialog opens only if ask() runs the callback. The callback writes to a local by reference,
// so ask() has to run it before returning and may not keep it.
QString KXRequestDiskAccess::askForFile(const QString& objectName, const QString& caption, const QString& proposed,
                                        const std::function<QString()>& fileDialog)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = caption;
    prompt.text = proposed;
    prompt.objectName = objectName;
    QString chosen;
    const KXPromptAnswer answer = ask(prompt, [&] {
        chosen = fileDialog();
        return chosen.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::acceptedDialog();
    });
    // An answerer gives the chosen path as the answer's text.
    if (!answer.text.isNull())
        return answer.text;
    // An answerer that accepts without giving a path leaves chosen empty, so this comes out like a
    // cancel. An empty but non-null text, returned above, reads the same.
    return answer.accepted ? chosen : QString();
}

QString KXRequestDiskAccess::getOpenFileName(int mode, const QString& proposedName, const QString& caption,
                                             const QString& filter)
{
    // The mode is part of the object name, so mode 2 asks as "getOpenFileName:2". The proposed
    // name goes to Qt as given, without startPath().
    return askForFile(QStringLiteral("getOpenFileName:%1").arg(mode), caption, proposedName, [&] {
        return QFileDialog::getOpenFileName(nullptr, caption, proposedName,
                                            filter.isEmpty() ? tr("Projekte (*.vbk *.pbf *.vbc *.vbg *.xvbk)") : filter);
    });
}

void KXRequestDiskAccess::warnFotoVBK()
{
    warning(attentionString(), tr("Diese Datei enthält eine Fotoauswahl und kein Fotoprodukt. Sie kann nicht als "
                                  "Projekt geöffnet werden."));
}

// Keeps the file name and replaces only the folder: "/gone/a.vbk" with an existing last folder
// "/work" becomes "/work/a.vbk". Only the folder has to exist, not the file, since a file to be
// saved is usually new.
QString KXRequestDiskAccess::startPath(int mode, const QString& proposed)
{
    const QFileInfo file(proposed);
    if (file.isAbsolute() && file.absoluteDir().exists())
        return proposed;
    // A name alone, or in a folder that is gone, would open the dialog in
    // the program's working folder.
    const QStringList folders{KXDiskAccessSettings::instance()->lastDirectory(mode),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()};
    for (const QString& folder : folders) {
        // The first two checks are needed besides exists(): a QDir of an empty string means the
        // current folder, which exists, so a mode without a remembered folder would start in the
        // working folder.
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && QDir(folder).exists())
            return QDir(folder).filePath(file.fileName());
    }
    return proposed;
}

QString KXRequestDiskAccess::getSaveFileName(int mode, const QString& filter, const QString& caption,
                                             const QString& proposed)
{
    // Worked out before asking, so the recorded prompt holds the same start path as the real
    // dialog, not the raw proposal.
    const QString start = startPath(mode, proposed);
    return askForFile(QStringLiteral("getSaveFileName:%1").arg(mode), caption, start,
                      [&] { return QFileDialog::getSaveFileName(nullptr, caption, start, filter); });
}

QString KXRequestDiskAccess::getExistingDirectory(const QString& start, bool showDirsOnly, const QString& caption,
                                                  QWidget* parent)
{
    return askForFile(QStringLiteral("getExistingDirectory"), caption, start, [&] {
        // Options() has to be passed explicitly when files should show too, because Qt's own
        // default for this call is ShowDirsOnly.
        return QFileDialog::getExistingDirectory(parent, caption, start,
                                                 showDirsOnly ? QFileDialog::ShowDirsOnly : QFileDialog::Options());
    });
}

void KXRequestDiskAccess::warnMemoryIsFragmented()
{
    warning(attentionString(),
            tr("Der Arbeitsspeicher des Programms ist stark zerstückelt. Große Bilder können eventuell nicht mehr "
               "geladen werden. Bitte speichern Sie Ihre Arbeit und starten Sie das Programm neu."),
            QString(), nullptr, QStringLiteral("warnMemoryIsFragmented"));
}

void KXRequestDiskAccess::saveFailed(const KXErrorHistory& history, const QString& file)
{
    const QString advice = tr("Bitte prüfen Sie, ob die Datei schreibgeschützt ist, ob Sie in den Ordner schreiben "
                              "dürfen und ob genug Speicherplatz frei ist, oder speichern Sie das Projekt unter einem "
                              "anderen Namen.");
    // The path is filled in before the advice is joined on, so arg() touches only the sentence
    // with the placeholder. Without a file, the other sentence avoids showing empty quotes.
    const QString text = file.isEmpty()
                             ? tr("Das Projekt konnte nicht gespeichert werden.") + QStringLiteral("\n\n") + advice
                             : tr("Das Projekt konnte nicht unter „%1“ gespeichert werden.")
                                       .arg(QDir::toNativeSeparators(file))
                                   + QStringLiteral("\n\n") + advice;
    warning(attentionString(), text, history.toString(), nullptr, QStringLiteral("saveFailed"));
}

void KXRequestDiskAccess::saveForShopCartFailed(const KXErrorHistory& history)
{
    warning(attentionString(),
            tr("Das Projekt konnte nicht in den Warenkorb gelegt werden, weil seine Kopie nicht gespeichert werden "
               "konnte. Bitte prüfen Sie, ob genug Speicherplatz frei ist."),
            history.toString(), nullptr, QStringLiteral("saveForShopCartFailed"));
}

void KXRequestDiskAccess::saveUserlayoutsFailed(const QString& path)
{
    warning(attentionString(),
            tr("Ihre eigenen Layouts konnten nicht unter „%1“ gespeichert werden. Bitte prüfen Sie, ob Sie in den "
               "Ordner schreiben dürfen und ob genug Speicherplatz frei ist.")
                .arg(KXShortText::path(path)),
            QString(), nullptr, QStringLiteral("saveUserlayoutsFailed"));
}

void KXRequestDiskAccess::writeFileFailed(const QString& path)
{
    const QString text =
        path.isEmpty()
            ? tr("Das Produkt ist noch nicht als Projekt gespeichert. Bitte speichern Sie es zuerst, damit die "
                 "Datei neben der Projektdatei abgelegt werden kann.")
            : tr("Die Datei „%1“ konnte nicht geschrieben werden. Bitte prüfen Sie, ob Sie in den Ordner schreiben "
                 "dürfen und ob genug Speicherplatz frei ist.")
                  .arg(KXShortText::path(path));
    warning(attentionString(), text, QString(), nullptr, QStringLiteral("writeFileFailed"));
}

void KXRequestDiskAccess::writeIntoDirFailed(const QString& path)
{
    warning(attentionString(),
            tr("In den Ordner „%1“ konnte nicht geschrieben werden. Bitte prüfen Sie, ob Sie in den Ordner schreiben "
               "dürfen und ob genug Speicherplatz frei ist.")
                .arg(KXShortText::path(path)),
            QString(), nullptr, QStringLiteral("writeIntoDirFailed"));
}

void KXRequestDiskAccess::readGPXFileFailed(const QString& path, const QString& reason)
{
    // Both values go into one arg() call, which fills the placeholders in a single pass. With
    // chained calls, a path containing "%2" would have the reason written into it.
    const QString text = reason.isEmpty()
        ? tr("Die Datei „%1“ konnte nicht gelesen werden. Bitte prüfen Sie, ob es eine GPX-, KML- oder KMZ-Datei "
             "mit mindestens einem gültigen Punkt ist.")
              .arg(KXShortText::path(path))
        : tr("Die Datei „%1“ konnte nicht gelesen werden. %2").arg(KXShortText::path(path), reason);
    warning(attentionString(), text, QString(), nullptr, QStringLiteral("readGPXFileFailed"));
}

// total counts the shown lines too: 10 shown of 25 end with "… und 15 weitere". The list is taken
// by value, so the added line does not reach the caller's list.
QString KXRequestDiskAccess::listedLines(QStringList shown, int total)
{
    if (total > shown.size())
        shown << tr("… und %1 weitere").arg(total - shown.size());
    return shown.join(QLatin1Char('\n'));
}

namespace {
// At most MAX_LISTED_FOTOS lines, each path cut to what a line shows: a
// project may name a hundred thousand photos, or one path of a megabyte.
QString listed(const QStringList& paths, const QStringList& tooLarge = QStringList(), qint64 maxMegapixels = 0)
{
    const int limit = KXRequestDiskAccess::MAX_LISTED_FOTOS;
    QStringList lines;
    // Unreadable photos take the lines first, and photos that are too large get what is left: 8
    // unreadable and 5 too large give 8 + 2 lines and "… und 3 weitere". Stopping at the limit
    // means only the shown paths are shortened.
    for (int i = 0; i < paths.size() && lines.size() < limit; ++i)
        lines << KXShortText::path(paths.at(i));
    for (int i = 0; i < tooLarge.size() && lines.size() < limit; ++i)
        lines << KXRequestDiskAccess::tr("%1 (zu groß: mehr als %2 Megapixel)")
                     .arg(KXShortText::path(tooLarge.at(i)))
                     .arg(maxMegapixels);
    return KXRequestDiskAccess::listedLines(lines, paths.size() + tooLarge.size());
}
}

QString KXRequestDiskAccess::describeFotoProblems(const KXFotoProblems& problems, const QString& unusableIntro,
                                                  const QString& damagedIntro)
{
    // Each section calls listed() on its own, so the limit counts per section: with both kinds, a
    // message can name 20 photos. Without problems the text is empty.
    QStringList parts;
    if (problems.hasUnusable())
        parts << unusableIntro + QStringLiteral("\n\n") + listed(problems.unreadable, problems.tooLarge,
                                                                  problems.maxMegapixels);
    if (!problems.damaged.isEmpty())
        parts << damagedIntro + QStringLiteral("\n\n") + listed(problems.damaged);
    return parts.join(QStringLiteral("\n\n"));
}

void KXRequestDiskAccess::warnFotosNotAdded(const KXFotoProblems& problems)
{
    if (problems.isEmpty())
        return;
    // One unusable photo is enough for the title about photos not added, even if damaged ones are
    // listed below. The other title is kept for damaged photos alone, because those were added.
    warning(problems.hasUnusable() ? tr("Fotos nicht hinzugefügt") : tr("Beschädigte Fotos"),
            describeFotoProblems(problems,
                                 tr("Folgende Dateien können nicht als Foto gelesen werden und wurden nicht "
                                    "hinzugefügt:"),
                                 tr("Folgende Fotos sind beschädigt. Sie wurden hinzugefügt, werden aber nur "
                                    "teilweise oder fehlerhaft angezeigt und gedruckt. Ersetzen Sie sie am besten "
                                    "durch eine unbeschädigte Kopie:")),
            QString(), nullptr, QStringLiteral("warnFotosNotAdded"));
}

namespace {
// "vom 24.12.2026 um 14:05 Uhr".
QString copyTime(const QDateTime& time)
{
    // The locale is fixed to German so the date fits the sentence around it on a system set to
    // another language. The time has to be valid; both callers test that first.
    const QLocale german(QLocale::German, QLocale::Germany);
    return KXRequestDiskAccess::tr("vom %1 um %2 Uhr")
        .arg(german.toString(time.date(), QStringLiteral("dd.MM.yyyy")), german.toString(time.time(), QStringLiteral("HH:mm")));
}
}

// True can come only from the question at the end, asked when lastCopy is not valid. Both prompts
// carry the same object name, so an answer matched by name has to suit whichever of the two
// appears.
bool KXRequestDiskAccess::autosaveFailed(const QString& reason, const QDateTime& lastCopy)
{
    const QString intro = tr("Die automatische Sicherungskopie Ihres Projekts konnte nicht geschrieben werden: %1").arg(reason);
    if (lastCopy.isValid()) {
        warning(attentionString(),
                intro + QStringLiteral("\n\n")
                    + tr("Die Sicherungskopie %1 bleibt erhalten und wird nach einem Absturz angeboten; was Sie "
                         "seither geändert haben, fehlt darin. Bitte speichern Sie Ihr Projekt und prüfen Sie, ob "
                         "auf dem Laufwerk genug Platz frei ist.")
                          .arg(copyTime(lastCopy)),
                QString(), nullptr, QStringLiteral("autosaveFailed"));
        // False here means that no save was asked for, not that the user refused; the warning has
        // no such choice.
        return false;
    }
    // Nothing would be offered after a crash: saving now is the only protection.
    return messageBox(attentionString(),
                      intro + QStringLiteral("\n\n")
                          + tr("Es gibt noch keine Sicherungskopie dieses Projekts: nach einem Absturz wäre Ihre Arbeit "
                               "verloren. Möchten Sie das Projekt jetzt speichern?"),
                      QString(), QMessageBox::Warning, QMessageBox::Save, QMessageBox::Cancel, QMessageBox::NoButton,
                      QMessageBox::Save, nullptr, tr("Jetzt speichern"), tr("Später"), QString(),
                      QStringLiteral("autosaveFailed"))
           == QMessageBox::Save;
}

// Unlike autosaveFailed(), this offers no saving even without a copy, since the project cannot be
// saved either until it is back within the bound.
void KXRequestDiskAccess::autosaveBeyondBounds(const QString& reason, const QDateTime& lastCopy)
{
    const QString intro = tr("Die automatische Sicherungskopie Ihres Projekts wird nicht mehr erneuert: %1").arg(reason);
    const QString copy =
        lastCopy.isValid()
            ? tr("Die Sicherungskopie %1 bleibt erhalten und wird nach einem Absturz angeboten; was Sie seither "
                 "geändert haben, fehlt darin.")
                  .arg(copyTime(lastCopy))
            : tr("Es gibt keine Sicherungskopie dieses Projekts: nach einem Absturz wäre Ihre Arbeit verloren.");
    warning(attentionString(),
            intro + QStringLiteral("\n\n") + copy + QStringLiteral("\n\n")
                + tr("Gesichert und gespeichert werden kann das Projekt erst wieder, wenn es diese Grenze einhält."),
            QString(), nullptr, QStringLiteral("autosaveBeyondBounds"));
}

void KXRequestDiskAccess::autosaveWithout(const QString& reason, const QStringList& leftOut)
{
    // listedLines() cuts the bullets at MAX_LISTED_FOTOS, although these are parts and not photos:
    // 12 parts give 10 bullets and "… und 2 weitere".
    QStringList lines;
    for (const QString& part : leftOut)
        lines << QStringLiteral("• ") + part;
    warning(attentionString(),
            tr("Ihr Projekt hält eine Grenze von Projektdateien nicht ein: %1").arg(reason) + QStringLiteral("\n\n")
                + tr("Die automatische Sicherungskopie wird weiter erneuert, aber ohne:") + QStringLiteral("\n")
                + listedLines(lines) + QStringLiteral("\n\n")
                + tr("Nach einem Absturz fehlt das in der wiederhergestellten Kopie. Speichern lässt sich das Projekt "
                     "erst wieder, wenn es die Grenze einhält, etwa ohne das Genannte."),
            QString(), nullptr, QStringLiteral("autosaveWithout"));
}

void KXRequestDiskAccess::fileCopyFailedNoMedium()
{
    warning(attentionString(),
            tr("Das Projekt konnte nicht in den Warenkorb gelegt werden."), QString(), nullptr,
            QStringLiteral("fileCopyFailedNoMedium"));
}

namespace {
// Save, give up or stay: whether to save, and whether to go on at all.
bool askSaveOrDiscard(KXRequest& request, const QString& text, bool canSave, bool* leave, const QString& objectName)
{
    // Without saving, the buttons move up: Save, Discard, Cancel becomes Discard, Cancel and no
    // third. The labels make the same shift, so both must be changed together. The default moves
    // from Save to Cancel, so a quick Enter does not throw the changes away.
    const QMessageBox::StandardButton answer = request.messageBox(
        KXRequest::attentionString(), text, QString(), QMessageBox::Question,
        canSave ? QMessageBox::Save : QMessageBox::Discard, canSave ? QMessageBox::Discard : QMessageBox::Cancel,
        canSave ? QMessageBox::Cancel : QMessageBox::NoButton, canSave ? QMessageBox::Save : QMessageBox::Cancel,
        nullptr, canSave ? KXRequestDiskAccess::tr("Speichern") : KXRequestDiskAccess::tr("Nicht speichern"),
        canSave ? KXRequestDiskAccess::tr("Nicht speichern") : KXRequestDiskAccess::tr("Abbrechen"),
        canSave ? KXRequestDiskAccess::tr("Abbrechen") : QString(), objectName);
    // The result alone cannot tell discarding from staying, as both return false. Discard sets
    // *leave to true, and an answer other than Save or Discard sets it to false. With a null leave
    // that difference is lost.
    if (leave)
        *leave = answer == QMessageBox::Save || answer == QMessageBox::Discard;
    return answer == QMessageBox::Save;
}
}

bool KXRequestDiskAccess::askSave(bool productValid, bool* leave)
{
    // productValid picks the text and, as canSave, the buttons, so the question about discarding
    // comes without a save button.
    const QString text = productValid
        ? tr("Ihr Produkt enthält ungespeicherte Änderungen. Möchten Sie sie speichern?")
        : tr("Ihr Produkt enthält ungespeicherte Änderungen, kann aber nicht gespeichert werden. Möchten Sie die "
             "Änderungen verwerfen?");
    return askSaveOrDiscard(*this, text, productValid, leave, QStringLiteral("DlgSaveChanges"));
}

bool KXRequestDiskAccess::askSavePretty(bool* leave)
{
    // canSave is fixed to true, so saving is offered whatever state the product is in.
    return askSaveOrDiscard(*this,
                            tr("Möchten Sie Ihr gestaltetes Produkt speichern, bevor Sie den Editor verlassen? So "
                               "können Sie es später wieder öffnen und weiter gestalten."),
                            true, leave, QStringLiteral("DlgSaveChangesPretty"));
}
