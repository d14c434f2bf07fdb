/*
 * Puts the network questions to the user and hands the decision back to the caller, which does any
 * retry itself. The server and the proxy login differ in their text and in where the realm comes
 * from; both then go through askForLogin(), which fills in the caller's authenticator. That object
 * is the way the login gets back, as these methods return nothing.
 */
#include "KXRequestNetwork.h"

#include "KXNetworkLoginDialog.h"
#include "KXNetworkingError.h"

#include <QAuthenticator>

namespace {
// QUrl::port() gives -1 when the address names no port, so host "shop" with port 8080 reads
// "shop:8080" and without one just "shop".
QString hostOf(const QUrl& url)
{
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}
}

void KXRequestNetwork::softwareMustBeRestarted()
{
    information(hintString(), tr("Die Daten Ihres Partners wurden aktualisiert. Das Programm wird jetzt beendet; "
                                 "bitte starten Sie es danach neu."));
}

bool KXRequestNetwork::askIgnoreSSLErrors(const QString& hostName, const QStringList& errors)
{
    return yesNoQuestion(attentionString(),
                         tr("Das Zertifikat des Servers %1 ist nicht vertrauenswürdig. Möchten Sie die Verbindung "
                            "für diese Anfrage trotzdem aufbauen?")
                             .arg(hostName),
                         errors.join(QLatin1Char('\n')), false, QStringLiteral("DlgIgnoreSSLErrors"));
}

bool KXRequestNetwork::handleNetworkError(const KXNetworkingError& error, QWidget* parent)
{
    const QMessageBox::StandardButton answer = messageBox(
        attentionString(), error.errorMessage() + QLatin1Char('\n') + tr("Wollen Sie es noch einmal versuchen?"),
        QString(), QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes,
        parent, QString(), QString(), QString(), QStringLiteral("DlgOrderNetworkingError"));
    // Compares with Yes, so whatever else the box returns means no further try.
    return answer == QMessageBox::Yes;
}

void KXRequestNetwork::handleAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator)
{
    if (!authenticator)
        return;
    // The realm is read from the authenticator here, while the proxy handler gets it as an
    // argument; an empty one adds no line to the text.
    QString text = tr("Der Server %1 verlangt eine Anmeldung.").arg(hostOf(url));
    if (!authenticator->realm().isEmpty())
        text += QLatin1Char('\n') + tr("Bereich: „%1“").arg(authenticator->realm());
    askForLogin(text, authenticator);
}

void KXRequestNetwork::handleProxyAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator,
                                                        const QString& realm)
{
    if (!authenticator)
        return;
    QString text = tr("Der Proxy-Server %1 verlangt eine Anmeldung.").arg(hostOf(url));
    if (!realm.isEmpty())
        text += QLatin1Char('\n') + tr("Bereich: „%1“").arg(realm);
    askForLogin(text, authenticator);
}

void KXRequestNetwork::askForLogin(const QString& text, QAuthenticator* authenticator)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = tr("Anmeldung erforderlich");
    prompt.text = text;
    prompt.objectName = QStringLiteral("DlgAuthentication");
    QString user;
    QString password;
    // ask() may get its answer from this dialog or from an answerer. The lambda writes to user and
    // password by reference, so both must be declared before it and still hold the input once
    // ask() has returned.
    const KXPromptAnswer answer = ask(prompt, [&] {
        KXNetworkLoginDialog dialog(prompt.title, prompt.text);
        if (dialog.exec() != QDialog::Accepted)
            return KXPromptAnswer::cancelled();
        user = dialog.user();
        password = dialog.password();
        return KXPromptAnswer::acceptedDialog();
    });
    if (!answer.accepted)
        return;
    // An answerer (a test, a script) names both in its text.
    if (!answer.text.isEmpty()) {
        // The first colon splits, so a password may contain more of them: "anna:a:b" gives the
        // user "anna" and the password "a:b". Without a colon the whole text is the user and the
        // password is empty.
        const int colon = answer.text.indexOf(QLatin1Char(':'));
        user = colon < 0 ? answer.text : answer.text.left(colon);
        password = colon < 0 ? QString() : answer.text.mid(colon + 1);
    }
    // Two empty fields count like a cancel. A user without a password, or the reverse, is still
    // passed on.
    if (user.isEmpty() && password.isEmpty())
        return;
    authenticator->setUser(user);
    authenticator->setPassword(password);
}

bool KXRequestNetwork::offerProxyPreferences(const KXNetworkingError& error)
{
    if (!yesNoQuestion(attentionString(),
                       error.errorMessage() + QStringLiteral("\n\n")
                           + tr("Möchten Sie die Proxy-Einstellungen jetzt prüfen?"),
                       QString(), true, QStringLiteral("DlgProxyPreferences")))
        return false;
    // With a directly connected slot, emit returns after the slot has run, so the new settings are
    // in place before the caller sees true. A queued connection would let it retry with the old
    // ones.
    emit pleaseStartSomeDialogToEditTheProxyPreferences();
    return true;
}
