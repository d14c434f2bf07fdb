/*
 * Lays out a read-only form about the running program. The application name and Qt version are set
 * once in the constructor, while version, build date and data folder stay blank until
 * readFromConfig() fills them.
 */
#include "KXPreferencesAbout.h"

#include "KXDirectoryConfig.h"
#include "KXVersionConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>

KXPreferencesAbout::KXPreferencesAbout(QWidget* parent)
    : KXPreferencesBox(parent, tr("Informationen")), myVersion(new QLabel(this)), myBuildDate(new QLabel(this)),
      myDataFolder(new QLabel(this))
{
    setObjectName(QStringLiteral("KXPreferencesAbout"));
    myVersion->setObjectName(QStringLiteral("aboutVersionLabel"));
    myDataFolder->setObjectName(QStringLiteral("aboutDataFolderLabel"));
    // Lets a person select and copy the values with the mouse.
    for (QLabel* label : {myVersion, myBuildDate, myDataFolder})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QFormLayout(this);
    // Read once, so the application name has to be set before this box is created.
    auto* name = new QLabel(QCoreApplication::applicationName(), this);
    name->setProperty("cssstyle", QStringLiteral("DialogHeadline"));
    layout->addRow(name);
    layout->addRow(tr("Version:", "LABEL"), myVersion);
    layout->addRow(tr("Erstellt am:", "LABEL"), myBuildDate);
    layout->addRow(tr("Datenordner:", "LABEL"), myDataFolder);
    // qVersion() reports the Qt library loaded at run time, which may differ from the one compiled
    // against.
    layout->addRow(tr("Qt-Version:", "LABEL"), new QLabel(QString::fromLatin1(qVersion()), this));
}

void KXPreferencesAbout::readFromConfig()
{
    myVersion->setText(KXVersionConfig::versionFormated());
    myBuildDate->setText(KXVersionConfig::buildDateFormated());
    // On Windows this turns forward slashes into backslashes for display.
    myDataFolder->setText(QDir::toNativeSeparators(KXDirectoryConfig::dataHome()));
}
