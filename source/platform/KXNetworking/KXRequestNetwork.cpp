#include "KXRequestNetwork.h"

#include "KXNetworkingError.h"

#include <QAuthenticator>
#include <QInputDialog>

void KXRequestNetwork::softwareMustBeRestarted()
{
    information(hintString(), tr("Die Daten Ihres Partners wurden aktualisiert. Das Programm wird jetzt beendet; "
                                 "bitte starten Sie es danach neu."));
}

bool KXRequestNetwork::askIgnoreSSLErrors(const QString& hostName, const QStringList& errors)
{
    return yesNoQuestion(attentionString(),
                         tr("Die Verbindung zu %1 ist nicht sicher. Möchten Sie trotzdem fortfahren?").arg(hostName),
                         errors.join(QLatin1Char('\n')), false, QStringLiteral("DlgIgnoreSSLErrors"));
}

bool KXRequestNetwork::handleNetworkError(const KXNetworkingError& error, QWidget* parent)
{
    const QMessageBox::StandardButton answer = messageBox(
        attentionString(), error.errorMessage() + QLatin1Char('\n') + tr("Wollen Sie es noch einmal versuchen?"),
        QString(), QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes,
        parent, QString(), QString(), QString(), QStringLiteral("DlgOrderNetworkingError"));
    return answer == QMessageBox::Yes;
}

void KXRequestNetwork::handleAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator)
{
    handleProxyAuthenticationRequest(url, authenticator, QString());
}

void KXRequestNetwork::handleProxyAuthenticationRequest(const QUrl& url, QAuthenticator* authenticator,
                                                        const QString& realm)
{
    if (!authenticator)
        return;
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = tr("Anmeldung");
    prompt.text = tr("Anmeldung bei %1 %2").arg(url.host(), realm).trimmed();
    prompt.objectName = QStringLiteral("DlgAuthentication");
    const KXPromptAnswer answer = ask(prompt, [&prompt] {
        bool ok = false;
        const QString user = QInputDialog::getText(nullptr, prompt.title, tr("Benutzername:"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (!ok)
            return KXPromptAnswer::cancelled();
        const QString password = QInputDialog::getText(nullptr, prompt.title, tr("Passwort:"), QLineEdit::Password,
                                                       QString(), &ok);
        return ok ? KXPromptAnswer::entered(user + QLatin1Char(':') + password) : KXPromptAnswer::cancelled();
    });
    if (!answer.accepted)
        return;
    const int colon = answer.text.indexOf(QLatin1Char(':'));
    authenticator->setUser(colon < 0 ? answer.text : answer.text.left(colon));
    authenticator->setPassword(colon < 0 ? QString() : answer.text.mid(colon + 1));
}
