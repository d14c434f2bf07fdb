/*
 * Shows the path of the temporary folder in a read-only field. The field stays empty until
 * readFromConfig fills it, with the separators of the platform, and nothing is ever written back.
 */
#include "KXPreferencesTempDir.h"

#include "KXDirectoryConfig.h"

#include <QDir>
#include <QFormLayout>
#include <QLineEdit>

KXPreferencesTempDir::KXPreferencesTempDir(QWidget* parent)
    : KXPreferencesBox(parent, tr("Temporäre Dateien")), myFolder(new QLineEdit(this))
{
    setObjectName(QStringLiteral("KXPreferencesTempDir"));
    myFolder->setObjectName(QStringLiteral("temporaryFolderEdit"));
    myFolder->setReadOnly(true);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Ordner:", "LABEL"), myFolder);
}

void KXPreferencesTempDir::readFromConfig()
{
    myFolder->setText(QDir::toNativeSeparators(KXDirectoryConfig::temporaryDirectory()));
}
