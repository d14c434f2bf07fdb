/*
 * Puts the editor's questions, warnings and hints to the user and hands the answers back as plain
 * values. The methods change neither product nor cart: a caller asks, reads the answer and acts on
 * it itself. Simple cases use the message helpers, while questions with explained answers build a
 * KXExclusiveChoiceDialog, where the number given to addChoice comes back as the result's value.
 * Those numbers are an agreement with the callers and must not be changed on one side only.
 * warnDeleteQRCode and askZoomSpineText look at the editor settings first and may show no dialog.
 */
#include "KXRequestEditor.h"

#include "KXVideo.h"

#include "KXCheckModelResult.h"
#include "KXEditorSettings.h"
#include "KXExclusiveChoiceDialog.h"

// Offers to set the excerpt of the first video only, even if the list holds several, and returns
// that video on yes. No video in the list or a no gives a default KXFoto. Unlike
// warnVideosToLongInAssistant, this method does not test the length itself.
KXFoto KXRequestEditor::warnVideosToLong(const KXFotoList& fotos)
{
    const KXFotoList videos = fotos.filterVideos(true);
    if (videos.isEmpty())
        return KXFoto();
    const bool editNow = yesNoQuestion(
        hintString(),
        tr("Videos werden im Produkt als QR-Code gedruckt, der nur die ersten Sekunden des Videos zeigt. Möchten Sie "
           "den Ausschnitt von „%1“ jetzt festlegen?")
            .arg(videos.first().fileName()),
        QString(), true, QStringLiteral("DlgVideosToLong"));
    return editNow ? videos.first() : KXFoto();
}

void KXRequestEditor::warnToManyFotosInDropEvent(int limit, const KXFotoList& fotos)
{
    // Each chained arg fills the lowest marker still open, so the photo count must come before the
    // limit.
    warning(attentionString(),
            tr("Sie haben %1 Fotos auf die Seite gezogen. Auf einer Seite dieser Größe lassen sich höchstens %2 Fotos "
               "sinnvoll anordnen. Bitte ziehen Sie weniger Fotos auf die Seite.")
                .arg(fotos.size())
                .arg(limit),
            QString(), nullptr, QStringLiteral("DlgToManyFotosInDropEvent"));
}

// The caller must have found that photos were left over; this is not tested here. With 12 photos
// dropped and 5 placed, the text speaks of 12 dropped, 5 inserted and 7 remaining.
void KXRequestEditor::hintFotosLeftOutInDropEvent(int placed, const KXFotoList& fotos)
{
    // Singular and plural need different verbs, so this part is a text of its own. Its number is
    // filled in before it is inserted below; otherwise its %1 would get mixed up with the markers
    // of the outer text.
    const QString inserted = placed == 1 ? tr("wurde 1 Foto in ein Fotofeld der Seite eingefügt")
                                         : tr("wurden %1 Fotos in die Fotofelder der Seite eingefügt").arg(placed);
    warning(hintString(),
            tr("Von den %1 Fotos, die Sie auf das Fotofeld gezogen haben, %2. Die übrigen %3 Fotos fanden kein "
               "freies Fotofeld und wurden nicht eingefügt. Um viele Fotos auf der Seite anzuordnen, ziehen Sie sie "
               "neben die Fotofelder.")
                .arg(fotos.size())
                .arg(inserted)
                .arg(fotos.size() - placed),
            QString(), nullptr, QStringLiteral("DlgFotosLeftOutInDropEvent"));
}

void KXRequestEditor::showClipboardCutNotPossibleDueToLockedPages()
{
    // One message serves both cutting and copying, since the reason lies in the selected elements.
    // Pasting has its own, because there the double page is what forbids it.
    warning(attentionString(),
            tr("Die ausgewählten Elemente gehören zu einem fest vorgegebenen Layout. Sie können nicht "
               "ausgeschnitten oder kopiert werden."),
            QString(), nullptr, QStringLiteral("DlgClipboardCutNotPossible"));
}

void KXRequestEditor::showClipboardPasteNotPossibleDueToLockedPages()
{
    warning(attentionString(),
            tr("Das Layout dieser Doppelseite ist fest vorgegeben. Der Inhalt der Zwischenablage kann hier nicht "
               "eingefügt werden."),
            QString(), nullptr, QStringLiteral("DlgClipboardPasteNotPossible"));
}

// A mere notice: it returns nothing, so the deletion cannot be stopped from here. singleArea only
// chooses the wording; whether the last codes of a video are affected must be known to the caller.
void KXRequestEditor::warnDeleteQRCode(bool singleArea)
{
    // The preference "Warnung beim Löschen eines QR-Codes anzeigen".
    if (!KXEditorSettings::instance()->showQRCodeDeletionWarning())
        return;
    const QString text = singleArea
        ? tr("Sie löschen den einzigen QR-Code dieses Videos. Das Video ist im Produkt danach nicht mehr abrufbar.")
        : tr("Sie löschen die einzigen QR-Codes dieser Videos. Die Videos sind im Produkt danach nicht mehr abrufbar.");
    warning(hintString(), text, QString(), nullptr, QStringLiteral("DlgDeleteQRCode"));
}

// Returns 1 to keep the product's finish, 2 to take the element's and 4 to insert the element
// without one. With spotColorOnly the last answer is not offered, so 4 does not occur.
int KXRequestEditor::askChangeSpotColor(const KXSpotColor& productColor, const KXSpotColor& droppedColor,
                                        const KXSpotColor& backgroundColor, const QList<KXSpotColor>& articleColors,
                                        bool spotColorOnly)
{
    // The arg with two strings replaces both markers in one pass, so a percent sign in a colour
    // name is not taken for a marker.
    QString text = tr("Das Element ist mit der Veredelung „%1“ gestaltet, Ihr Produkt mit „%2“. Ein Produkt kann "
                      "nur eine Veredelung haben.")
                       .arg(droppedColor.name(), productColor.name());
    if (backgroundColor.isValid())
        text += QLatin1Char(' ') + tr("Der Hintergrund Ihres Produkts nutzt die Veredelung „%1“.").arg(backgroundColor.name());
    // Where the article prints metallic, the product takes that for the element.
    const KXSpotColor metallic(16);
    // Left out when the element is metallic itself, because the first sentence already names that
    // finish.
    if (articleColors.contains(metallic) && droppedColor != metallic)
        text += QLatin1Char(' ')
                + tr("Übernehmen Sie die Veredelung des Elements, erhält Ihr Produkt die Veredelung „%1“.")
                      .arg(metallic.displayName());
    KXExclusiveChoiceDialog dialog(hintString(), text, QString(), 0, QString(), QPixmap(), nullptr);
    dialog.addChoice(tr("Veredelung des Produkts beibehalten"), QString(), 1, QStringLiteral("keepProductSpotColor"));
    dialog.addChoice(tr("Veredelung des Elements übernehmen"), QString(), 2, QStringLiteral("takeElementSpotColor"));
    // A double page printed in spot colour only has no element without it.
    if (!spotColorOnly)
        dialog.addChoice(tr("Element ohne Veredelung einfügen"), QString(), 4, QStringLiteral("noSpotColor"));
    const int answer = dialog.execChoice().value();
    // A 0 belongs to none of the choices and is turned into 1, so a dialog left without an answer
    // changes nothing about the product.
    return answer == 0 ? 1 : answer;
}

void KXRequestEditor::warnVideosToLongInAssistant(const KXFotoList& fotos)
{
    QStringList tooLong;
    // Only the videos that fail the transfer test are listed; if all pass, the method ends without
    // a dialog.
    for (const KXFoto& video : fotos.filterVideos(true))
        if (!KXVideo::create(video, false).isSuitableForTransfer())
            tooLong << video.fileName();
    if (tooLong.isEmpty())
        return;
    information(hintString(),
                tr("Diese Videos sind länger als %1 Minuten. Im Produkt wird von ihnen nur ein QR-Code gedruckt, "
                   "der zu den ersten %1 Minuten führt:")
                    .arg(int(KXVideo::MAX_TRANSFER_SECONDS / 60)),
                tooLong.join(QLatin1Char('\n')));
}

void KXRequestEditor::cannotDuplicatePageNoEmptyPages()
{
    information(hintString(),
                tr("Hinter dieser Seite gibt es keine leere Seite mehr, auf die sie kopiert werden kann."));
}

// Only asks: yes returns true, and both adding the pages and copying the double page are left to
// the caller.
bool KXRequestEditor::duplicatePageRequiresMorePages()
{
    return yesNoQuestion(hintString(),
                         tr("Hinter dieser Doppelseite gibt es keine leere Doppelseite mehr. Möchten Sie Ihr Fotobuch "
                            "um weitere Seiten erweitern, um die Doppelseite dorthin zu kopieren?"),
                         QString(), true, QStringLiteral("DlgDuplicatePageRequiresMorePages"));
}

// Despite its name this adds no pages. It reports whether the user agrees to the extension that
// keeps the designed last page from being lost.
bool KXRequestEditor::addBookPages()
{
    return yesNoQuestion(hintString(),
                         tr("Die letzte Seite Ihres Fotobuchs ist gestaltet. Damit ihr Inhalt beim Einfügen einer Seite "
                            "erhalten bleibt, muss das Fotobuch um weitere Seiten erweitert werden. Möchten Sie das?"),
                         QString(), true, QStringLiteral("DlgAddBookPages"));
}

// Translates three buttons into a decision: moving up gives 1, leaving the page empty gives 2, and
// everything else gives 0. Callers must keep 0 and 2 apart, since 2 still deletes the page's
// content while 0 means that the user cancelled.
KXDecision KXRequestEditor::askMoveUpPagesOnDelete()
{
    const QMessageBox::StandardButton answer = messageBox(
        hintString(),
        tr("Sollen die folgenden Seiten nachrücken? Andernfalls bleibt die gelöschte Seite leer."), QString(),
        QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes, nullptr,
        tr("Nachrücken"), tr("Leer lassen"), tr("Abbrechen"), QStringLiteral("DlgMoveUpPagesOnDelete"));
    if (answer == QMessageBox::Yes)
        return KXDecision(1);
    if (answer == QMessageBox::No)
        return KXDecision(2);
    return KXDecision(0);
}

void KXRequestEditor::informationAboutLayout(const QString& text)
{
    information(tr("Layout der Seite"), text);
}

bool KXRequestEditor::askZoomSpineText()
{
    // The preference "Automatische Vergrößerung für den Buchrückentext"
    // answers the question; only while it is undecided is the user asked.
    const KXDecision decision = KXEditorSettings::instance()->zoomSpineTextDecision();
    // A stored decision is returned without a dialog. The answer to the question below is not
    // written back to the settings here.
    if (decision.isDecided())
        return decision.toBool();
    return yesNoQuestion(hintString(),
                         tr("Soll die Ansicht gedreht und vergrößert werden, damit Sie den Text auf dem Buchrücken "
                            "bequem bearbeiten können?"),
                         QString(), true, QStringLiteral("DlgZoomSpineText"));
}

// KXRecycleBinController asks this before it touches the repository; anything but yes leaves the
// bin as it is.
bool KXRequestEditor::reallyClearRecycleBin()
{
    return yesNoQuestion(attentionString(),
                         tr("Möchten Sie den Papierkorb wirklich leeren? Die Elemente im Papierkorb werden "
                            "endgültig gelöscht."),
                         QString(), false, QStringLiteral("DlgReallyClearRecycleBin"));
}

void KXRequestEditor::warnSomeJigsCouldNotBeDeleted()
{
    warning(hintString(),
            tr("Einige Elemente im Papierkorb konnten nicht gelöscht werden, weil sie in Ihrem Produkt oder in einem "
               "Produkt im Warenkorb verwendet werden."),
            QString(), nullptr, QStringLiteral("DlgSomeJigsCouldNotBeDeleted"));
}

// The flag changes only the wording. If the missing project is required, the caller itself has to
// keep the product out of the cart, as this method returns nothing.
void KXRequestEditor::warnBundledProjectNotFound(bool required)
{
    const QString text = required
                             ? tr("Das zugehörige Projekt (Fotobuch oder Schuber) wurde nicht gefunden. Das Produkt "
                                  "kann nur zusammen mit ihm in den Warenkorb gelegt werden.")
                             : tr("Das zugehörige Projekt (Fotobuch oder Schuber) wurde nicht gefunden. Das Produkt "
                                  "wird allein in den Warenkorb gelegt.");
    warning(attentionString(), text, QString(), nullptr, QStringLiteral("warnBundledProjectNotFound"));
}

// The result's value is 2 for removing the pages, 4 for designing them and 1 for keeping them. The
// whole result is returned rather than the number, so that the caller can also recognise a
// cancelled dialog.
KXExclusiveChoiceDialogResult KXRequestEditor::askRemoveEmptyPages(unsigned count, const KXMoney& priceFall)
{
    // Only a fall above zero counts as cheaper. Otherwise the texts neither say that empty pages
    // are charged nor promise a lower price, but explain why it stays the same.
    const bool cheaper = priceFall > KXMoney();
    const QString situation = cheaper
        ? tr("Am Ende Ihres Produkts sind %1 Seiten leer. Leere Seiten werden mitgedruckt und berechnet.").arg(count)
        : tr("Am Ende Ihres Produkts sind %1 Seiten leer. Leere Seiten werden mitgedruckt.").arg(count);
    KXExclusiveChoiceDialog dialog(hintString(), situation, tr("Wie möchten Sie fortfahren?"), 0, QString(), QPixmap(),
                                   nullptr);
    dialog.setObjectName(QStringLiteral("DlgRemoveEmptyPages"));
    const QString removal = cheaper
        ? tr("Die %1 leeren Seiten werden entfernt, der Preis sinkt um %2.").arg(count).arg(priceFall.fullText(true))
        : tr("Die %1 leeren Seiten werden entfernt. Der Preis bleibt gleich, weil er diese Seiten bereits "
             "einschließt.")
              .arg(count);
    // The second argument of tr is not shown to the user: it tells translators apart the uses of a
    // text, here as the title of a choice.
    dialog.addChoice(tr("Leere Seiten entfernen", "CMDLNKTITLE"), removal, 2, QStringLiteral("removeEmptyPagesButton"));
    dialog.addChoice(tr("Leere Seiten gestalten", "CMDLNKTITLE"),
                     tr("Sie kehren zur ersten leeren Seite zurück."), 4, QStringLiteral("designEmptyPagesButton"));
    dialog.addChoice(tr("Leere Seiten behalten", "CMDLNKTITLE"), tr("Das Produkt bleibt, wie es ist."), 1,
                     QStringLiteral("keepEmptyPagesButton"));
    return dialog.execChoice();
}

// Returns true without a dialog if nothing stands in the way of the cart. Otherwise the problems
// are shown together, one per line, and the result is false. A product without photos and with an
// outdated map gives two lines if requiresFotos is set, and one if it is not.
bool KXRequestEditor::warnCheckModelResult(const KXCheckModelResult& result, bool requiresFotos)
{
    QStringList problems = result.abortSituations();
    if (requiresFotos && result.hasNoFotos())
        problems << tr("Ihr Produkt enthält noch keine Fotos.");
    if (!result.pagesWithOutOfDateLocrMaps().isEmpty())
        problems << tr("Einige Karten Ihres Produkts müssen neu erstellt werden.");
    if (problems.isEmpty())
        return true;
    warning(attentionString(),
            tr("Ihr Produkt kann so nicht in den Warenkorb gelegt werden. Bitte beheben Sie zuerst diese Punkte:"),
            problems.join(QLatin1Char('\n')), nullptr, QStringLiteral("DlgCheckModelResult"));
    return false;
}

// True means that the user accepts losing the proposal and wants to leave; discarding it is up to
// the caller.
bool KXRequestEditor::discardAssistantProposal()
{
    return yesNoQuestion(attentionString(),
                         tr("Der Fotobuch-Assistent ist noch nicht abgeschlossen. Wenn Sie den Editor jetzt "
                            "verlassen, wird sein Vorschlag verworfen. Möchten Sie den Editor verlassen?"),
                         QString(), false, QStringLiteral("DlgDiscardAssistantProposal"));
}

int KXRequestEditor::discardAssistantProposalChoise()
{
    KXExclusiveChoiceDialog dialog(hintString(), tr("Möchten Sie den Fotobuch-Assistenten beenden?"),
                                   tr("Wie möchten Sie fortfahren?"), 0, QString(), QPixmap(), nullptr);
    dialog.setObjectName(QStringLiteral("DlgDiscardAssistantProposalChoise"));
    dialog.addChoice(tr("Vorschlag verwerfen", "CMDLNKTITLE"),
                     tr("Der Assistent wird beendet, Ihr Fotobuch bleibt leer."), 1,
                     QStringLiteral("discardProposalButton"));
    dialog.addChoice(tr("Vorschlag bearbeiten", "CMDLNKTITLE"),
                     tr("Sie gestalten den Vorschlag des Assistenten im Editor weiter."), 2,
                     QStringLiteral("editProposalButton"));
    dialog.addChoice(tr("Zur Startseite", "CMDLNKTITLE"),
                     tr("Der Vorschlag wird verworfen, Sie kehren zur Startseite zurück."), 3,
                     QStringLiteral("quitToWelcomePageButton"));
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // The choices are numbered from 1, the callers get them from 0: discard gives 0, edit 1, start
    // page 2. Cancelling gives -1, so the result must not be read as a truth value.
    return result.isChoosen() ? result.value() - 1 : -1;
}

// saveFirst works both ways: on entry it decides which answer is listed first, on return it holds
// the user's choice. After a cancel the method returns false and leaves saveFirst as it was.
bool KXRequestEditor::removeContentFromBook(bool& saveFirst)
{
    KXExclusiveChoiceDialog dialog(hintString(),
                                   tr("Der Fotobuch-Assistent gestaltet Ihr Fotobuch neu. Der bisherige Inhalt wird "
                                      "dabei entfernt."),
                                   tr("Wie möchten Sie fortfahren?"), 0, QString(), QPixmap(), nullptr);
    dialog.setObjectName(QStringLiteral("DlgRemoveContentFromBook"));
    // The preset answer comes first, so that it is the one a quick user takes.
    const auto addSaveFirst = [&dialog] {
        // The numbers belong to the answers and not to their position, so the comparison with 1
        // below holds in either order.
        dialog.addChoice(tr("Speichern und fortfahren", "CMDLNKTITLE"), tr("Ihr Fotobuch wird vorher gespeichert."), 1,
                         QStringLiteral("saveFirstButton"));
    };
    const auto addDontSave = [&dialog] {
        dialog.addChoice(tr("Ohne Speichern fortfahren", "CMDLNKTITLE"), tr("Der bisherige Inhalt geht verloren."), 2,
                         QStringLiteral("dontSaveButton"));
    };
    if (saveFirst) {
        addSaveFirst();
        addDontSave();
    } else {
        addDontSave();
        addSaveFirst();
    }
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    if (result.isCanceled())
        return false;
    saveFirst = result.value() == 1;
    return true;
}

// A value of 1 asks for the conversion to a single card, 2 for staying in the editor. The
// conversion itself is not done here.
KXExclusiveChoiceDialogResult KXRequestEditor::askChangeToEasyCard()
{
    KXExclusiveChoiceDialog dialog(hintString(), tr("Sie haben nur eine Karte Ihres Kartensets gestaltet."),
                                   tr("Möchten Sie diese Karte einzeln bestellen?"), 0, QString(), QPixmap(), nullptr);
    dialog.setObjectName(QStringLiteral("DlgChangeToEasyCard"));
    dialog.addChoice(tr("Als Einzelkarte bestellen", "CMDLNKTITLE"),
                     tr("Ihr Produkt wird in eine einzelne Karte umgewandelt."), 1,
                     QStringLiteral("changeToEasyCardButton"));
    dialog.addChoice(tr("Weiter gestalten", "CMDLNKTITLE"), tr("Sie bleiben im Editor und gestalten weitere Karten."),
                     2, QStringLiteral("stayInEditorButton"));
    return dialog.execChoice();
}

bool KXRequestEditor::askRemoveNotAllowedTemplates(const KXArticle& article, const KXArticleVariants& variant)
{
    // Only the value of the first key is named in the question, even if the variant has several; a
    // variant without keys leaves the place between the quotation marks empty.
    const QStringList keys = variant.keys();
    const QString value = keys.isEmpty() ? QString() : variant.value(keys.first());
    return yesNoQuestion(attentionString(),
                         tr("Einige Gestaltungen Ihres Produkts \"%1\" passen nicht zur Ausführung \"%2\". "
                            "Möchten Sie diese Gestaltungen entfernen und die Ausführung wechseln?")
                             .arg(article.editorName(), value),
                         QString(), false, QStringLiteral("DlgRemoveNotAllowedTemplates"));
}

// Asks for consent only; the designs are adapted by the caller after a yes.
bool KXRequestEditor::askChangeCalendarArticle()
{
    return yesNoQuestion(attentionString(),
                         tr("Das gewählte Format hat eine andere Größe. Die Designs Ihres Kalenders werden "
                            "angepasst, dabei können sich Inhalte verschieben. Möchten Sie das Format wechseln?"),
                         QString(), false, QStringLiteral("DlgChangeCalendarArticle"));
}

// A no is an answer of its own here and not a cancel: true means editing a copy, false means
// ordering another copy of the existing book.
bool KXRequestEditor::askChangeExistingBook()
{
    return yesNoQuestion(hintString(),
                         tr("Sie haben dieselbe Ausführung gewählt, die Ihr Fotobuch bereits hat. Möchten Sie eine Kopie "
                            "des Fotobuchs bearbeiten? Mit \"Nein\" bestellen Sie ein weiteres Exemplar."),
                         QString(), true, QStringLiteral("DlgChangeExistingBook"));
}
