/*
 * Keeps the process-wide list of burners and supplies the defaults that concrete burners inherit
 * or override. Burners enter the list through add() and leave it in the destructor; the lookups
 * walk it in registration order, while list() arranges the names for display. The two waiting
 * loops poll the virtual eject() and unitReady() and block their caller meanwhile.
 * lastErrorMessage() turns the code of the last failure into text for the user.
 */
#include "KXCDBurner.h"

#include "KXApplicationConfig.h"
#include "KXCDBurnerCopyDirectoryOnly.h"
#include "KXPlatformIndependent.h"

#include <QElapsedTimer>
#include <QtGlobal>

QString KXCDBurner::myBugReportLog;

KXCDBurner::KXCDBurner(QObject* parent) : QObject(parent)
{
}

KXCDBurner::~KXCDBurner()
{
    // Only the pointer is compared, as the derived part of the object is already gone here.
    remove(this);
}

KXCDBurner::BurnerList& KXCDBurner::theList()
{
    // Created on first use: burners register during static initialisation,
    // and it is never destroyed, as static burners leave it at the very end.
    static BurnerList* list = new BurnerList();
    return *list;
}

QList<int> KXCDBurner::writeSpeeds()
{
    const int max = maxWriteSpeed();
    QList<int> speeds;
    if (max <= 0)
        return speeds;
    // Speeds 1 and 2, then multiples of 4 below the maximum, then the maximum itself: 10 gives 1,
    // 2, 4, 8, 10, and 8 gives 1, 2, 4, 8. The maximum is added only above 2, as 1 and 2 are
    // already in.
    speeds << 1;
    if (max > 1)
        speeds << 2;
    for (int speed = 4; speed < max; speed += 4)
        speeds << speed;
    if (max > 2)
        speeds << max;
    return speeds;
}

bool KXCDBurner::burnISOOnly()
{
    return false;
}

bool KXCDBurner::discCapacityIsSufficient(const QFileInfo& isoFile)
{
    return isoFile.size() < CD_CAPACITY_LIMIT;
}

int KXCDBurner::lastError()
{
    return myLastError;
}

bool KXCDBurner::ejectLoop(int seconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const bool ejected = eject();
        // Checked after the attempt, so eject() is tried at least once, even for 0 seconds. With
        // 12 seconds and instant attempts it is tried at about 0, 5, 10 and 15 seconds.
        if (ejected || timer.elapsed() > qint64(seconds) * 1000)
            return ejected;
        KXPlatformIndependent::instance()->wait(5000);
    }
}

bool KXCDBurner::unitReadyLoop(int seconds)
{
    QElapsedTimer timer;
    timer.start();
    for (int pauses = 0;;) {
        const bool ready = unitReady();
        if (ready || timer.elapsed() > qint64(seconds) * 1000)
            return ready;
        KXPlatformIndependent::instance()->wait(1000);
        emit progress(12 * ++pauses);
    }
}

bool KXCDBurner::cancelled() const
{
    return myCancelled;
}

void KXCDBurner::setCancelled(bool cancelled)
{
    myCancelled = cancelled;
}

void KXCDBurner::userCancel()
{
}

void KXCDBurner::printCapabilities()
{
    const auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    const QStringList entries{
        QStringLiteral("name: %1").arg(name()),
        QStringLiteral("externalName: %1").arg(externalName()),
        QStringLiteral("maxWriteSpeed: %1").arg(maxWriteSpeed()),
        QStringLiteral("currentWriteSpeed: %1").arg(currentWriteSpeed()),
        QStringLiteral("testWriteSupported: %1").arg(yesNo(testWriteSupported())),
        QStringLiteral("BUPsupported: %1").arg(yesNo(BUPsupported())),
        QStringLiteral("BUPenabled: %1").arg(yesNo(BUPenabled())),
        QStringLiteral("bufferSizeInKB: %1").arg(bufferSizeInKB()),
    };
    qInfo().noquote() << entries.join(QStringLiteral(", "));
}

void KXCDBurner::cancel()
{
    setCancelled(true);
}

void KXCDBurner::add(KXCDBurner* burner)
{
    theList().append(burner);
}

void KXCDBurner::remove(KXCDBurner* burner)
{
    // removeAll() also takes out a burner that was added more than once.
    theList().removeAll(burner);
}

QStringList KXCDBurner::list()
{
    QStringList names;
    for (KXCDBurner* burner : theList()) {
        if (burner->burnISOOnly()) {
            names.append(burner->externalName());
        } else {
            // Prepending puts a later disc burner ahead of earlier ones: drive A, an image-only
            // burner and drive B, registered in this order, are listed as B, A, image-only.
            names.prepend(burner->externalName());
        }
    }
    return names;
}

KXCDBurner* KXCDBurner::burner(const QString& nameOrExternalName)
{
    for (KXCDBurner* burner : theList()) {
        if (burner->name() == nameOrExternalName)
            return burner;
    }
    // A second pass, so that a name match anywhere in the list wins over an external name that
    // stands earlier.
    for (KXCDBurner* burner : theList()) {
        if (burner->externalName() == nameOrExternalName)
            return burner;
    }
    return nullptr;
}

KXCDBurner* KXCDBurner::burner(unsigned long index)
{
    // Counts in registration order, not in the order of list().
    return index < static_cast<unsigned long>(theList().size()) ? theList().at(int(index)) : nullptr;
}

KXCDBurner::BurnerList::const_iterator KXCDBurner::begin()
{
    return theList().constBegin();
}

KXCDBurner::BurnerList::const_iterator KXCDBurner::end()
{
    return theList().constEnd();
}

const KXCDBurner::BurnerList& KXCDBurner::burnerList()
{
    return theList();
}

QString KXCDBurner::isoBurnerName()
{
    for (KXCDBurner* burner : theList()) {
        // The directory copier is passed over, since it makes a folder rather than an image.
        if (burner->burnISOOnly() && !qobject_cast<KXCDBurnerCopyDirectoryOnly*>(burner))
            return burner->name();
    }
    return QString();
}

void KXCDBurner::setBugReportLog(const QString& log)
{
    myBugReportLog = log;
}

QString KXCDBurner::bugReportLog()
{
    return myBugReportLog;
}

QString KXCDBurner::lastErrorMessage()
{
    QString text;
    // lastError() is virtual, so a burner may supply its own code. Codes without a case, 0 among
    // them, get the advice to create an image file.
    switch (lastError()) {
    case 1:
        text = tr("Der Brenner ist nicht betriebsbereit.");
        break;
    case 2:
        text = tr("Auf der CD befinden sich bereits Daten.  Bitte legen Sie einen leeren Rohling ein und versuchen "
                  "Sie es erneut.");
        break;
    case 8:
        text = tr("Die Speicherkapazität des Mediums ist zu klein. Verwenden Sie bitte ein Medium mit höherer "
                  "Kapazität.");
        break;
    case 9:
        text = tr("Es befindet sich kein Datenträger im Brenner.  Bitte legen Sie einen leeren Rohling ein und "
                  "versuchen Sie es erneut.");
        break;
    default:
        text = tr("Falls das Problem bestehen bleibt erzeugen Sie bitte eine ISO-Datei,<br>und schreiben das Image "
                  "direkt (nicht als Datei) auf eine CD.");
        break;
    }
    return QStringLiteral("<qt>") + tr("CD-Brennen fehlgeschlagen.<br>") + text + QStringLiteral("</qt>");
}

QString KXCDBurner::volumeName() const
{
    // Read from the configuration at each call, like the two strings after it.
    return KXApplicationConfig::instance()->cdromVolume();
}

QString KXCDBurner::applicationString() const
{
    return KXApplicationConfig::instance()->cdromApplication();
}

QString KXCDBurner::publisherString() const
{
    return KXApplicationConfig::instance()->cdromPublisher();
}
