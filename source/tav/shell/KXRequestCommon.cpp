/*
 * Puts questions, warnings and notices to the user and turns the answers into a bool or a
 * decision. Simple cases hand their texts to shared message helpers; choices with descriptions run
 * a KXExclusiveChoiceDialog, whose numbers are mapped to the result, 0 standing for a cancel.
 * Mostly the caller has to act on the answer. The crash report question can also store it, and the
 * satisfaction dialog goes further: it logs, stores the rating, may open the store page and sends
 * a report.
 */
#include "KXRequestCommon.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXCoupon.h"
#include "KXCrashReportSender.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXNetworkingError.h"
#include "KXNetworkingErrorMessageMap.h"
#include "KXNetworkingXTCIConfig.h"
#include "KXOrderGroup.h"
#include "KXOrderingDetails.h"
#include "KXProjectRegistry.h"
#include "KXSendNewPasswordDialog.h"
#include "KXSquish.h"
#include "KXUserSatisfactionDialog.h"
#include "KXVersionConfig.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QThread>

namespace {
const QChar BULLET(0x2022);

// Article classes whose names carry their shipping group.
bool namedWithShippingGroup(qint64 articleClass)
{
    // The whole mask is compared, not single bits: an article whose mask holds 0x8000 together
    // with another bit does not match here.
    return articleClass == 0x8000 || articleClass == 0x10000 || articleClass == 0x20000 || articleClass == 0x80000;
}

// Classes listed by editor name alone. None of them appears in the group above, so the order in
// which the two tests are asked does not matter.
bool namedPlain(qint64 articleClass)
{
    return articleClass == 0x40000 || articleClass == 0x100000 || articleClass == 0x200000;
}

const int PRODUCT_CHECKER_TYPE_ORDERABLE = 7;
}

void KXRequestCommon::setupInstance()
{
    // An object made on a worker thread belongs to that thread, while dialogs must run on the
    // application's thread. Qt lets an object be moved away only from the thread it currently
    // belongs to, so this has to be called there. Without an application object there is no thread
    // to move to and nothing happens.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && thread() != application->thread())
        moveToThread(application->thread());
}

bool KXRequestCommon::askOverWriteIso(const QString& path)
{
    return yesNoQuestion(tr("ISO Datei existiert bereits!"),
                         tr("Es liegt bereits eine ISO Datei an dem angegebenen Pfad. Möchten Sie diese ISO Datei "
                            "überschreiben?"),
                         tr("Dateiname: %1").arg(path), true, QStringLiteral("DlgAskOverWriteIso"));
}

bool KXRequestCommon::retryFormBasedPayment()
{
    // Only Retry counts as yes; an Abort, or whatever else comes back, ends the payment attempt
    // for the caller.
    return plainWarning(tr("Vorgang abbrechen"),
                        tr("Die Zahlung wurde abgebrochen. Wollen Sie es noch einmal versuchen?"),
                        QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry)
           == QMessageBox::Retry;
}

bool KXRequestCommon::insertBlankCD(int megabytes)
{
    // The capacity is only written into the text; the inserted disc is not measured here. The
    // result is the user's answer, not a statement about the disc.
    return informationOC(tr("CD/DVD einlegen"),
                         tr("Bitte legen Sie einen CD oder DVD Rohling mit mindestens %1 MB Kapazität ein.")
                             .arg(megabytes));
}

void KXRequestCommon::warnISOFileSizeOverCapacity()
{
    information(tr("Zu viele Daten"), tr("Die Daten passen nicht auf eine CD, bitte benutzen Sie einen DVD-Rohling."));
}

void KXRequestCommon::showRestoreCartFailedWarning(const QStringList& leftOut, const QString& keptFile)
{
    QStringList lines;
    // The bullets are added here, so callers pass bare names: "Poster" becomes a bullet, a blank
    // and "Poster".
    for (const QString& position : leftOut)
        lines << QString(BULLET) + QLatin1Char(' ') + position;
    // Beside the sentence every user gets, what was lost and where the file
    // was kept, so that nothing of the cart goes unnoticed; the file is not
    // read again at the next start: it was set aside.
    warning(attentionString(),
            tr("Der Warenkorb konnte nicht vollständig wieder hergestellt werden. Bitte aktualisieren Sie die Preise "
               "und starten die Software danach neu.")
                + QStringLiteral("\n\n") + tr("Folgende Positionen wurden nicht aus dem Warenkorb übernommen:")
                + QStringLiteral("\n\n")
                + KXRequestDiskAccess::listedLines(lines) + QStringLiteral("\n\n")
                + tr("Die ursprüngliche Warenkorbdatei ist unverändert unter „%1“ aufbewahrt.")
                      .arg(QDir::toNativeSeparators(keptFile)),
            QString(), nullptr, QStringLiteral("RestoreCartFailed"));
}

void KXRequestCommon::warnCartFileUnreadable(const QString& keptFile, const QString& reason)
{
    // The reason is optional and is joined with its own leading blank, so without one the first
    // sentence is followed directly by the empty line.
    warning(attentionString(),
            tr("Die Warenkorbdatei konnte nicht gelesen werden, der Warenkorb ist leer.")
                + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason) + QStringLiteral("\n\n")
                + tr("Die ursprüngliche Warenkorbdatei ist unverändert unter „%1“ aufbewahrt.")
                      .arg(QDir::toNativeSeparators(keptFile)),
            QString(), nullptr, QStringLiteral("CartFileUnreadable"));
}

bool KXRequestCommon::askRemoveImagesFromOrderOK()
{
    return yesNoQuestion(attentionString(), tr("<qt>Wollen Sie wirklich alle Fotos aus der Bestellung entfernen?</qt>"),
                         QString(), false);
}

bool KXRequestCommon::askRemoveSomeImagesFromOrderOK(const QString& names)
{
    // Without names a wording with no placeholder is used, so the question never shows a gap where
    // the list would be.
    const QString text = names.isEmpty()
                             ? tr("<qt>Wollen Sie diese Fotos wirklich aus der Bestellung entfernen?</qt>")
                             : tr("<qt>Wollen Sie wirklich alle  Fotos %1 aus der Bestellung entfernen?</qt>").arg(names);
    return yesNoQuestion(attentionString(), text, QString(), false);
}

bool KXRequestCommon::askRemoveFromOrderOK()
{
    return yesNoQuestion(attentionString(), tr("<qt>Wollen Sie das Produkt wirklich aus der Bestellung entfernen?</qt>"),
                         QString(), false);
}

bool KXRequestCommon::askRemoveSlipcaseFromOrderOK()
{
    // The buttons are Yes and Abort; the comparison below lets Yes alone confirm the loss of the
    // design, and any other return value keeps the slipcase.
    return messageBox(attentionString(),
                      tr("Möchten Sie den personalisierten Schuber wirklich aus dem Warenkorb löschen? Ihre "
                         "Gestaltung geht verloren."),
                      QString(), QMessageBox::Information, QMessageBox::Yes, QMessageBox::Abort, QMessageBox::NoButton,
                      QMessageBox::Abort, nullptr, tr("Löschen"))
           == QMessageBox::Yes;
}

bool KXRequestCommon::askEditAndRemoveSlipcase()
{
    // Yes means going on with editing the book. The slipcase is not removed here: the caller has
    // to do that after a true result.
    return messageBox(attentionString(),
                      tr("Sie haben bereits einen personalisierten Schuber gestaltet. Bearbeiten Sie Ihr BRIX "
                         "FOTOBUCH jetzt erneut, so ist anschließend eine erneute Gestaltung des Schubers notwendig."),
                      QString(), QMessageBox::Information, QMessageBox::Yes, QMessageBox::Abort, QMessageBox::NoButton,
                      QMessageBox::Abort, nullptr, tr("BRIX FOTOBUCH bearbeiten"))
           == QMessageBox::Yes;
}

bool KXRequestCommon::askAddSlipcase()
{
    // The answer is kept in a variable because it is logged before it is returned, as VALUE:1 for
    // Yes and VALUE:0 for anything else.
    const bool add = messageBox(attentionString(),
                                tr("Fügen Sie jetzt Ihren personalisierten Schuber hinzu - passend zu Ihrem BRIX "
                                   "FOTOBUCH. Übernehmen Sie die vorgeschlagene Gestaltung oder werden Sie kreativ."),
                                QString(), QMessageBox::Information, QMessageBox::Yes, QMessageBox::Abort,
                                QMessageBox::NoButton, QMessageBox::Yes, nullptr, tr("Jetzt gestalten"))
                     == QMessageBox::Yes;
    KXLogger::instance()->legacyLog(QStringLiteral("SlipCaseAddDialog ACTION:close VALUE:%1").arg(add ? 1 : 0));
    return add;
}

void KXRequestCommon::showDOIFailureMessage()
{
    warning(attentionString(), tr("Der von Ihnen eingegebene Registrierungscode konnte vom Server nicht verifiziert "
                                  "werden.<br>Bitte versuchen Sie es noch einmal."));
}

void KXRequestCommon::passwordRequestEmailMissing()
{
    warning(attentionString(), tr("Bitte geben Sie Ihre E-Mail-Adresse ein."));
}

void KXRequestCommon::showSendNewPasswordDialog(const QString& eMail)
{
    // The dialog works on its own from the address given; its result is not looked at, so the
    // caller does not learn whether a password was requested.
    KXSendNewPasswordDialog dialog(eMail, nullptr);
    dialog.execDialog();
}

void KXRequestCommon::passwordRequestSuccessful(const QString& eMail)
{
    information(hintString(), tr("Bitte prüfen Sie die Mailbox der E-Mail-Adresse '%1'.").arg(eMail));
}

void KXRequestCommon::warnShipmentAdditionalFieldEmpty()
{
    warning(attentionString(), tr("Der gewählte Versender verlangt die Angabe einer zusätzlichen Information. Bitte "
                                  "füllen Sie das entsprechende Eingabefeld aus."));
}

void KXRequestCommon::warnProblemFotos(const KXFotoProblems& problems)
{
    // Callers may pass an empty collection: no dialog appears then.
    if (problems.isEmpty())
        return;
    // The title follows the graver kind: as soon as one photo is unusable it speaks of photos not
    // found, even when others are merely damaged. Both introductions are handed over in either
    // case.
    warning(problems.hasUnusable() ? tr("Fotos nicht gefunden") : tr("Beschädigte Fotos"),
            KXRequestDiskAccess::describeFotoProblems(
                problems,
                tr("Folgende Fotos dieses Projekts fehlen oder können nicht gelesen werden. Sie erscheinen als "
                   "leere Flächen, bis Sie die Fotos wieder an ihren Platz legen oder ersetzen:"),
                tr("Folgende Fotos dieses Projekts sind beschädigt. Sie werden nur teilweise oder fehlerhaft "
                   "angezeigt und gedruckt. Ersetzen Sie sie am besten durch eine unbeschädigte Kopie:")));
}

void KXRequestCommon::warnNoPaymentMethodSelected()
{
    warning(attentionString(), tr("Bitte wählen Sie aus, wie Sie bezahlen möchten."));
}

void KXRequestCommon::showDuplicateCouponCodeWarning(const QString& code)
{
    // The sentence comes from the shared error message map, and arg() puts the code into its
    // placeholder; the text stored for 64 therefore has to keep one.
    warning(attentionString(), KXNetworkingErrorMessageMap::message(64).arg(code));
}

bool KXRequestCommon::askRedeemCouponCode(const QString& code)
{
    return yesNoQuestion(attentionString(),
                         tr("Sie haben den Gutschein „%1“ eingeben, aber noch nicht eingelöst.\nMöchten Sie den "
                            "Gutschein jetzt einlösen?")
                             .arg(code),
                         QString(), true);
}

void KXRequestCommon::warnUnusedCoupon(const KXNetworkingError& error, const QString& code, const KXCoupon& coupon)
{
    // Other network errors are dropped without a message, so the caller has to report them itself.
    if (!error.isCouponError())
        return;
    // The text grows in two parts: this general sentence, then the reason picked by the error
    // code. Details stay empty except for code 74.
    QString text = tr("Der von Ihnen eingegebene Gutschein „%1“ kann für diese Bestellung nicht verwendet "
                      "werden.\n\n")
                       .arg(code);
    QString details;
    switch (error.errorCode()) {
    case 73: {
        KXMoney minimum = coupon.minimumSpentValue();
        // A minimum that arrives as a negative amount is shown without its sign: -20 becomes 20.
        // The zero is built in the amount's own currency so that the comparison stays within one
        // currency.
        if (minimum < KXMoney(0, minimum.currency()))
            minimum = -minimum;
        text += tr("Der Mindestbestellwert von %1 wurde nicht erreicht.").arg(minimum.fullText(true, false, false));
        break;
    }
    case 74: {
        // The number of order items matching the mask 0x3ffff only picks singular or plural;
        // exactly one gives the singular, and zero takes the plural like two or more.
        const int positions = KXOrderGroup::instance()->orderItemsForArticleClass(KXArticleClass(0x3ffff)).size();
        text += positions == 1 ? tr("Der Gutschein gilt nicht für das bestellte Produkt.")
                               : tr("Der Gutschein gilt nicht für die bestellten Produkte.");
        const QString bullet = QString(BULLET) + QLatin1Char(' ');
        details = tr("Der Gutschein gilt nur für folgende Produkte:\n%1")
                      .arg(bullet + generateValidArticleNameList(coupon.articleIds()).join(QLatin1Char('\n') + bullet));
        break;
    }
    case 71:
        text += tr("Die Mindestbestellmenge von %1 Stück wurde nicht erreicht.").arg(coupon.minimumQuantity());
        break;
    default:
        text += KXNetworkingErrorMessageMap::message(error.errorCode());
        // Of the messages taken from the map, only that for 65 gets a number filled in, the
        // permitted count of discount coupons. arg() runs over the whole text, whose first
        // placeholder was already replaced by the coupon code above, so the number lands in the
        // part just added.
        if (error.errorCode() == 65)
            text = text.arg(KXOrderingDetails::instance()->maxNumberOfDiscountCoupons());
        break;
    }
    text += QLatin1Char('\n');
    warning(attentionString(), text, details);
}

// Turns article numbers into names for display. The result has no fixed relation to the input:
// articles can be left out, equal names are merged and the order is alphabetical, so it must not
// be matched with the numbers by index.
QStringList KXRequestCommon::generateValidArticleNameList(const QList<int>& articleIds)
{
    QStringList names;
    for (int articleId : articleIds) {
        const KXArticle article = KXArticle::createFromArticleId(articleId);
        const qint64 articleClass = article.articleClass().mask();
        if (namedWithShippingGroup(articleClass)) {
            // With the shipping group in brackets, two articles of the same editor name but
            // different groups remain two entries when duplicates are removed below.
            names << QStringLiteral("%1 (%2)").arg(
                article.editorName(),
                KXAPMShippingGroupManager::instance()->shippingGroupName(article.shippingGroupId()));
        } else if (namedPlain(articleClass)) {
            // These classes are listed without asking isDefined(), unlike the remaining ones.
            names << article.editorName();
        } else if (article.isDefined(PRODUCT_CHECKER_TYPE_ORDERABLE)) {
            // An article of any other class is named only if this check holds; otherwise it is
            // left out silently.
            names << article.editorName();
        }
    }
    // Several articles may share one editor name, which would otherwise be repeated in the list.
    // The sort compares character codes, so "Zebra" comes before "apple".
    names.removeDuplicates();
    names.sort(Qt::CaseSensitive);
    return names;
}

bool KXRequestCommon::qualityChangeQuestion(const QString& title, const QString& text, const QString& firstLabel,
                                            const QString& firstDescription, const QString& secondLabel,
                                            const QString& secondDescription)
{
    KXExclusiveChoiceDialog dialog(title, text, QString(), 0, QString(), QPixmap(), nullptr);
    dialog.addChoice(firstLabel, firstDescription, 1);
    // The dialog reports a cancel as value 0, so the second choice needs a
    // value of its own to be told apart from cancelling.
    dialog.addChoice(secondLabel, secondDescription, 2);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // True only for the first choice. The second (2) and a cancel (0) both give false, so callers
    // must put the choice that changes something first.
    return result.value() == 1;
}

bool KXRequestCommon::askChangeToPremium()
{
    // The switch to premium is the first choice here, so true means switch, and a cancel leaves
    // the cart as it is.
    return qualityChangeQuestion(
        hintString(),
        tr("<html><h2><nobr>Wechsel zu Fotopapier Premium</nobr></h2><h3>Für Ihre schönsten Fotos unser bestes "
           "Fotopapier Premium</h3><p>In Ihrem Warenkorb befinden sich Fotos auf Fotopapier Standard. Diese "
           "Papierqualität ist nicht zusammen mit Fotopapier Premium bestellbar.<p>Unsere Empfehlung: Jetzt zu "
           "Fotopapier Premium wechseln</html>"),
        tr("Wechsel zu Fotopapier Premium"), tr("Ich möchte die Vorteile von Fotopapier Premium nutzen"),
        tr("Zurück zum Warenkorb Fotopapier Standard"), tr("Es werden keine Änderungen vorgenommen"));
}

bool KXRequestCommon::askChangeToStandard()
{
    // Only an explicit choice of standard paper switches the cart: keeping
    // premium or cancelling leaves the user's chosen formats untouched.
    KXExclusiveChoiceDialog dialog(
        hintString(),
        tr("<html><h2><nobr>Wechsel zu Fotopapier Standard</nobr></h2>Fotopapier Standard und Fotopapier Premium "
           "in einer Bestellung sind nicht möglich.<br><br><b>Unsere Empfehlung:<br>Schließen Sie diese Bestellung "
           "erst ab.</b><br><br>Wichtig: Wenn Sie zu Fotopapier Standard wechseln, können in Ihrer Bestellung "
           "ausgewählte Formate verloren gehen.<br></html>"),
        QString(), 0, QString(), QPixmap(), nullptr);
    dialog.addChoice(tr("Zurück zum Warenkorb Fotopapier Premium"), tr("Es werden keine Änderungen vorgenommen"), 1);
    dialog.addChoice(tr("Wechsel zu Fotopapier Standard"), tr("Eventuell gehen bereits ausgewählte Formate verloren"),
                     2);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // Cancelling gives false, value 1 (stay) gives false, and value 2 (switch) gives true.
    return !result.isCanceled() && result.value() != 1;
}

// True means quit. The reference is written only in that case; after false it still holds what the
// caller put in, so it must not be read then.
bool KXRequestCommon::reallyQuit(bool& saveCart)
{
    KXExclusiveChoiceDialog dialog(attentionString(), tr("Es befinden sich noch Produkte im Warenkorb."),
                                   tr("Wenn Sie das Programm jetzt verlassen wollen, können Sie den aktuellen "
                                      "Warenkorb speichern."),
                                   2, QString(), QPixmap(), nullptr);
    // The dialog reports a cancel as value 0, so the choices are numbered
    // one higher than the stored values "save" 0 and "discard" 1.
    const int save = 1;
    const int discard = 2;
    // The second argument of tr() is part of the key under which a translation is found; changing
    // it would cut the text off from its translations.
    dialog.addChoice(tr("Warenkorb speichern", "CMDLNKTITLE"),
                     tr("Der Warenkorb wird beim nächsten Programmstart wieder hergestellt.", "CMDLINKTEXT"), save);
    dialog.addChoice(tr("Warenkorb verwerfen", "CMDLNKTITLE"),
                     tr("Der Warenkorb wird beim nächsten Programmstart nicht wieder hergestellt.", "CMDLINKTEXT"),
                     discard);
    // Cancelling (Escape, the window's close button) is the way back.
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // This test has to come before the assignment below: a cancel has value 0, which is not equal
    // to save and would be taken for discarding the cart.
    if (result.isCanceled())
        return false;
    saveCart = result.value() == save;
    return true;
}

// Returns decision 0 when the dialog is cancelled, 1 for sending and 2 for not sending. Nothing is
// sent from here; the caller acts on the decision.
KXDecision KXRequestCommon::sendCrashLogQuestion()
{
    const QString title = tr("Helfen Sie uns, noch besser zu werden.");
    KXExclusiveChoiceDialog dialog(
        title, title,
        tr("„%1“ wurde unerwartet beendet. Bitte klicken Sie auf „Fehlerbericht senden“, damit wir die Ursache "
           "beheben können.\n\nSollten Sie konkrete Hilfe zur Lösung des Problems benötigen, wenden Sie sich gern "
           "zusätzlich bei unserem Kundendienst.",
           "Crashlog Collector")
            .arg(KXNetworkingXTCIConfig::programName()),
        1, tr("Diese Entscheidung merken."), QPixmap(), nullptr);
    KXSquish::setObjectName(&dialog, QStringLiteral("crashReportChoiceDialog"));
    dialog.addChoice(tr("Fehlerbericht senden"),
                     tr("Der Bericht enthält keine persönlichen Informationen, sondern gibt nur darüber Auskunft, an "
                        "welcher Stelle im Programmcode der Fehler auftrat."),
                     1, QStringLiteral("sendReportButton"));
    dialog.addChoice(tr("Nicht senden"), QStringLiteral(" \n \n"), 2, QStringLiteral("dontSendReportButton"));
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // A cancel leaves before the remember box is read, so a tick set earlier is not stored and the
    // settings keep their previous decision.
    if (result.isCanceled())
        return KXDecision(0);
    // The number of the choice becomes the decision unchanged. Renumbering the choices above would
    // therefore also change what is stored in the settings.
    const KXDecision decision(result.value());
    if (result.rememberChecked())
        KXGUISettings::instance()->setSendCrashLogsDecision(decision);
    return decision;
}

bool KXRequestCommon::settingsHaveBeenReset()
{
    // This is a notice without a question, and the true returned afterwards does not depend on
    // what the user does.
    information(tr("Die Einstellungen wurden zurückgesetzt."),
                tr("Die Einstellungen wurden zurückgesetzt.<br>Sie können %1 wieder neu starten, wenn Sie die "
                   "Z-Option entfernt haben.")
                    .arg(KXNetworkingXTCIConfig::programName()));
    return true;
}

void KXRequestCommon::showPleaseOpenURLManually(QString link)
{
    // The address is appended after the translated sentence instead of through a placeholder, so
    // percent signs in a link stay as they are.
    information(hintString(), tr("Ihr Internetbrowser konnte nicht gestartet werden."),
                tr("Bitte starten Sie Ihren Browser und geben Sie folgende Adresse ein:") + QLatin1Char('\n') + link);
}

bool KXRequestCommon::determineNecessityForFeedbackDialog() const
{
    // Comes first and overrides all the checks below, including the one for having asked before.
    // Only the presence of the variable counts: set to 0 or to nothing it has the same effect.
    if (qEnvironmentVariableIsSet("TAV_SIMULATE_APPSTORE"))
        return true;
    // Only an order placed today, 0 days ago, qualifies; 1 day ago is already too late, and any
    // other value says no as well.
    if (KXProjectRegistry::instance()->lastOrderedDateWasThisManyDaysAgo() != 0)
        return false;
    // Set by askForUserSatisfactionFeedbackIfNecessary() once its dialog has closed, so a second
    // order on the same day does not bring the question again.
    if (myFeedbackAsked)
        return false;
    if (KXKeyAccount::instance()->storeId().isEmpty())
        return false;
    return KXVersionConfig::isAppStoreVersion();
}

void KXRequestCommon::askForUserSatisfactionFeedbackIfNecessary(const QString& orderIds, const QString& eMail)
{
    if (!determineNecessityForFeedbackDialog())
        return;
    // One constant feeds the dialog, the log line and the report, so the three agree.
    const int direction = 2;
    KXUserSatisfactionDialog dialog(nullptr, direction);
    KXLogger* logger = KXLogger::instance();
    logger->legacyLog(QStringLiteral("DLG:askForUserSatisfactionFeedback ACTION:show"));
    dialog.execDialog();
    // Set whatever the user answered: a cancelled dialog counts as asked too.
    myFeedbackAsked = true;

    const int satisfaction = dialog.happyNess();
    const QString comment = dialog.userComment();
    const bool contact = dialog.requestAnswerFromSupport();
    // A result of 0 is a rejected dialog; the rating, the comment and the contact wish can be read
    // in either case, so what follows has to look at this flag.
    const bool accepted = dialog.result() != 0;
    // The sign records whether the dialog was accepted: a rating of 4 is stored as 4, or as -4
    // after a cancel. A rating of 0 looks the same both ways.
    KXGeneralSettings::instance()->updateUserSatisfactionDialogData(accepted ? satisfaction : -satisfaction);
    logger->legacyLog(QStringLiteral("DLG:askForUserSatisfactionFeedback ACTION:askForSatisfaction COMPLETED:%1 "
                                     "DIRECTION:%2 SATISFACTION:%3 COMMENT:%4")
                          .arg(accepted ? 1 : 0)
                          .arg(direction)
                          .arg(satisfaction)
                          // The usage log is general usage data: it goes with orders and to
                          // the order server at shut-down under the consent to such data, also
                          // when the dialog was cancelled. A comment is the user's own words,
                          // which reach us only in the report sent when the user accepts the
                          // dialog; the log tells only that there is one.
                          .arg(comment.isEmpty() ? QString() : QStringLiteral("given")));
    // The store page opens for an accepted rating of 3 or more; with 2 or less, or after a cancel,
    // the user is not sent there.
    if (accepted && satisfaction > 2)
        QDesktopServices::openUrl(KXKeyAccount::instance()->storeReviewUrl());
    if (accepted) {
        // Order numbers and e-mail address go along only if the user asked for an answer;
        // otherwise both read NONE, while the comment is sent either way. The last three values
        // are filled in by a single arg() call, so a "%4" typed into the comment is not replaced
        // by the address.
        KXCrashReportSender::instance()->sendTextErrorToServer(
            QStringLiteral("usersatisfaction:%1 direction:%2 orderids:%3 email:%4 comment:%5")
                .arg(satisfaction)
                .arg(direction)
                .arg(contact ? orderIds : QStringLiteral("NONE"), contact ? eMail : QStringLiteral("NONE"), comment));
    }
    logger->legacyLog(QStringLiteral("DLG:askForUserSatisfactionFeedback ACTION:leaving"));
}

void KXRequestCommon::warningNoQTPatches()
{
}

void KXRequestCommon::warnDataFolderNotWritable(const QString& folder)
{
    // This only tells the user about the consequences; none of the functions named in the text is
    // switched off here.
    warning(tr("Datenordner schreibgeschützt"),
            tr("In den Datenordner „%1“ kann nicht geschrieben werden.\n\nDeshalb sind das automatische Speichern, "
               "die Wiederherstellung nach einem Absturz und die Liste der zuletzt geöffneten Projekte "
               "ausgeschaltet, und Einstellungen werden nicht gespeichert. Bitte geben Sie den Ordner frei und "
               "starten Sie das Programm neu.")
                .arg(folder),
            QString(), nullptr, QStringLiteral("DataFolderNotWritable"));
}

void KXRequestCommon::warnProgramRunningWithDataFolder(const QString& folder, const QString& holder)
{
    // The holder may be unknown; an empty name is replaced by a general wording so that the
    // brackets in the message are not empty.
    const QString who = holder.isEmpty() ? tr("ein anderes Programm") : holder;
    // Folder and holder are filled in by one arg() call, so a folder name that contains "%2" is
    // shown as it is and does not swallow the holder.
    warning(attentionString(),
            tr("Das Programm läuft bereits mit dem Datenordner „%1“ (%2) und antwortet nicht.\n\nZwei Programme "
               "können nicht denselben Warenkorb und dieselben Einstellungen benutzen. Bitte wechseln Sie zum "
               "laufenden Programm oder warten Sie, bis es beendet ist, und starten Sie dann erneut.")
                .arg(QDir::toNativeSeparators(folder), who),
            QString(), nullptr, QStringLiteral("DlgProgramAlreadyRunning"));
}

void KXRequestCommon::informLaterStartHandedOver(const QString& folder)
{
    // The counterpart of warnProgramRunningWithDataFolder(): this notice is meant for the program
    // that is already running and goes on working, the other for a start that cannot go ahead.
    information(hintString(),
                tr("Das Programm wurde noch einmal gestartet. Es läuft mit dem Datenordner „%1“ bereits in diesem "
                   "Fenster und arbeitet hier weiter: zwei Fenster können nicht denselben Warenkorb und dieselben "
                   "Einstellungen benutzen.")
                    .arg(QDir::toNativeSeparators(folder)));
}
