/*
 * Holds the German text for each known error code and makes one up for the others. Texts with %1
 * or %2 are templates: they leave here unfilled, and whoever builds the error puts the values in,
 * as the factories of KXNetworkingError do for the transport codes. The redirect text stands
 * apart, because the table has room for one text per code and 21 already has its own.
 */
#include "KXNetworkingErrorMessageMap.h"

#include <QHash>

QString KXNetworkingErrorMessageMap::message(int code)
{
    // Built on the first call and only read afterwards. C++ guards the initialisation of a local
    // static, so threads may make that first call at the same time.
    static const QHash<int, QString> messages = {
        {7, QStringLiteral("Die Anmeldung ist fehlgeschlagen.")},
        {10, QStringLiteral("Dieser Vorgang wurde bereits ausgeführt.")},
        {20, QStringLiteral("Server nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es "
                            "später noch einmal.")},
        {21, QStringLiteral("Antwort des Servers unlesbar. Bitte versuchen Sie es später noch einmal.")},
        {22, QStringLiteral("Serverfehler (HTTP %1). Bitte versuchen Sie es später noch einmal.")},
        {23, QStringLiteral("Antwort zu groß. Der Server hat mehr gesendet als erwartet; die Übertragung wurde "
                            "abgebrochen.")},
        {24, QStringLiteral("Keine Antwort seit %1 Sekunden. Bitte versuchen Sie es später noch einmal.")},
        {25, QStringLiteral("Die Adresse %1 ist nicht verschlüsselt (kein https). Anmeldedaten werden nur "
                            "verschlüsselt gesendet; die Anfrage wurde nicht gesendet. Bitte prüfen Sie die "
                            "Serveradresse in den Einstellungen.")},
        {26, QStringLiteral("Der Server hat die Anmeldung nicht angenommen (HTTP 401). Bitte prüfen Sie Benutzername "
                            "und Passwort und versuchen Sie es noch einmal.")},
        {27, QStringLiteral("Der Proxy-Server hat die Anmeldung nicht angenommen (HTTP 407). Bitte prüfen Sie "
                            "Benutzername und Passwort des Proxy-Servers und versuchen Sie es noch einmal.")},
        {28, QStringLiteral("Die Verbindung wurde nicht aufgebaut: Das Zertifikat des Servers ist nicht "
                            "vertrauenswürdig. Bitte prüfen Sie die Serveradresse.")},
        {29, QStringLiteral("Der Proxy-Server ist nicht erreichbar oder hat die Verbindung abgelehnt. Bitte prüfen "
                            "Sie die Proxy-Einstellungen.")},
        {30, QStringLiteral("Der Server antwortet sehr langsam: in %1 Sekunden wurden nur %2 Bytes übertragen. "
                            "Bitte versuchen Sie es später noch einmal.")},
        {64, QStringLiteral("Der Gutschein „%1“ wurde bereits eingegeben.")},
        {65, QStringLiteral("Pro Bestellung können höchstens %1 Gutscheine eingelöst werden.")},
        {66, QStringLiteral("Der Gutschein ist ungültig.")},
        {67, QStringLiteral("Der Gutschein ist abgelaufen.")},
        {68, QStringLiteral("Der Gutschein wurde bereits eingelöst.")},
        {95, QStringLiteral("Die Zahlung konnte nicht durchgeführt werden.")},
        {5013, QStringLiteral("Die Antwort des Servers konnte nicht verwendet werden. Bitte versuchen Sie es später "
                              "noch einmal.")},
    };
    // arg(code) belongs to the fallback alone, so a text found in the table keeps its %1 for the
    // caller. message(22) still contains "HTTP %1", while message(71), which has no entry, ends in
    // "(Code 71)." already filled. Code 0 has no entry either and gives the unknown-error text, so
    // ask errorOccurred() before showing a message.
    return messages.value(code, QStringLiteral("Es ist ein unbekannter Fehler aufgetreten (Code %1).").arg(code));
}

QString KXNetworkingErrorMessageMap::redirectMessage()
{
    // The table's text for 21 advises trying again later; a redirect points to the configured
    // address instead, so this one names the settings.
    return QStringLiteral("Der Server hat die Anfrage an eine andere Adresse umgeleitet (HTTP %1). Umleitungen werden "
                          "nicht befolgt; bitte prüfen Sie die Serveradresse in den Einstellungen.");
}
