/*
 * Turns a failed file operation into one German sentence for the user. of() tries its sources from
 * the most exact to the coarsest: the errno handed in, then a system error recognised in the
 * device's error string, last Qt's own error kind. The first two end in ofSystemError(), so a
 * cause reads the same whichever way it was found.
 */
#include "KXFileErrorText.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace {

// The system errors a user meets with files, most telling first.
const int KNOWN_ERRORS[] = {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, EFBIG, EIO, ENOENT,
                            ENOTDIR, EISDIR, ENAMETOOLONG, EEXIST, EMFILE, ENFILE, EBUSY, EXDEV};

// The context is fixed here, so translations must be filed under "KXFileErrorText"; without one,
// Qt hands back the German source text itself.
QString translated(const char* text)
{
    return QCoreApplication::translate("KXFileErrorText", text);
}

}

QString KXFileErrorText::ofSystemError(int code)
{
    // Codes that come to the same thing for the user share a sentence, such as EMFILE (limit of
    // the process) and ENFILE (limit of the system).
    switch (code) {
    case ENOSPC:
        return translated("Auf dem Datenträger ist nicht genug Platz frei.");
    case EDQUOT:
        return translated("Ihr Speicherkontingent auf dem Datenträger ist erschöpft.");
    case EROFS:
        return translated("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return translated("Der Zugriff wurde verweigert.");
    case EFBIG:
        return translated("Die Datei ist zu groß für den Datenträger.");
    case EIO:
        return translated("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case ENOENT:
        return translated("Die Datei oder der Ordner existiert nicht.");
    case ENOTDIR:
        return translated("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return translated("Unter diesem Namen liegt ein Ordner.");
    case ENAMETOOLONG:
        return translated("Der Dateiname ist zu lang.");
    case EEXIST:
        return translated("Die Datei existiert bereits.");
    case EMFILE:
    case ENFILE:
        return translated("Es sind zu viele Dateien geöffnet.");
    case EBUSY:
        return translated("Die Datei wird gerade verwendet.");
    case EXDEV:
        return translated("Die Datei kann nicht auf einen anderen Datenträger verschoben werden.");
    default:
        return translated("Ein unbekannter Dateifehler ist aufgetreten.");
    }
}

QString KXFileErrorText::of(const QFileDevice& device, int systemError)
{
    // Zero stands for "no number known". Another number decides alone, even one without a case in
    // the switch: EBADF gives the general sentence and the device is not asked.
    if (systemError != 0)
        return ofSystemError(systemError);
    // Qt words a system error with the system's own text (strerror), in
    // the process's locale: it names the cause more closely than Qt's kind.
    const QString said = device.errorString();
    // The first match wins, so the order of the table counts. An error string containing "No space
    // left on device" leads to ENOSPC, for example. A code added to the switch is recognised here
    // only when it is in KNOWN_ERRORS too.
    for (int code : KNOWN_ERRORS) {
        if (said.contains(QString::fromLocal8Bit(std::strerror(code)), Qt::CaseInsensitive))
            return ofSystemError(code);
    }
    // Without a known system text only the kind of operation that failed is left to tell; NoError
    // lands in the default as well.
    switch (device.error()) {
    case QFileDevice::ReadError:
        return translated("Die Datei konnte nicht gelesen werden.");
    case QFileDevice::WriteError:
        return translated("Die Datei konnte nicht geschrieben werden.");
    case QFileDevice::OpenError:
        return translated("Die Datei konnte nicht geöffnet werden.");
    case QFileDevice::PermissionsError:
        return translated("Der Zugriff wurde verweigert.");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return translated("Die Datei konnte nicht an ihren Platz gebracht werden.");
    case QFileDevice::ResourceError:
        return translated("Dem System fehlen die Mittel, die Datei zu bearbeiten.");
    default:
        return translated("Ein unbekannter Dateifehler ist aufgetreten.");
    }
}
