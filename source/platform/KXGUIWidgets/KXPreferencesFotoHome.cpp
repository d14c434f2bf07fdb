/*
 * Lets the user type or pick the pictures folder and moves it between the field and the two
 * functions given to setStore. The field shows native separators while the store is given forward
 * slashes, so each way in or out converts. setStore has to come before readFromConfig, or the
 * field is not filled.
 */
#include "KXPreferencesFotoHome.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KXPreferencesFotoHome::KXPreferencesFotoHome(QWidget* parent)
    : KXPreferencesBox(parent, tr("Fotoordner")), myFolder(new QLineEdit(this))
{
    setObjectName(QStringLiteral("KXPreferencesFotoHome"));
    myFolder->setObjectName(QStringLiteral("picturesHomeEdit"));
    myFolder->setPlaceholderText(tr("Noch kein Ordner gewählt"));
    auto* search = new QPushButton(tr("Suchen...", "PUSHBUTTON"), this);
    search->setObjectName(QStringLiteral("picturesHomeSearchButton"));
    search->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    auto* layout = new QGridLayout(this);
    auto* note = new QLabel(tr("Dieser Ordner wird im Foto-Browser geöffnet.", "LABEL"), this);
    note->setWordWrap(true);
    layout->addWidget(note, 0, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Ordner: ", "LABEL"), this), 1, 0);
    layout->addWidget(myFolder, 1, 1);
    layout->addWidget(search, 1, 2);
    connect(search, &QPushButton::clicked, this, &KXPreferencesFotoHome::selectFolder);
}

void KXPreferencesFotoHome::setStore(const std::function<QString()>& read,
                                     const std::function<void(const QString&)>& write)
{
    // Either function may be empty: without read the field keeps its text, without write nothing
    // is stored.
    myRead = read;
    myWrite = write;
}

void KXPreferencesFotoHome::readFromConfig()
{
    if (myRead)
        myFolder->setText(QDir::toNativeSeparators(myRead()));
}

// An empty field or an unchanged folder stores nothing.
void KXPreferencesFotoHome::writeToConfig()
{
    // Trimming comes first, so a field holding only blanks counts as empty.
    const QString folder = QDir::fromNativeSeparators(myFolder->text().trimmed());
    // Both sides are cleaned before they are compared, so /home/fotos/ and /home/fotos are the
    // same folder and cause no write. Without a read function there is nothing to compare with,
    // and a folder that is not empty is written.
    if (!myWrite || folder.isEmpty() || (myRead && QDir::cleanPath(folder) == QDir::cleanPath(myRead())))
        return;
    myWrite(QDir::cleanPath(folder));
}

void KXPreferencesFotoHome::selectFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Wo liegen Ihre Fotos?"), QDir::fromNativeSeparators(myFolder->text()));
    // Cancelling the folder dialog gives an empty string, and the field then keeps its text. A
    // chosen folder only fills the field; writeToConfig stores it.
    if (!chosen.isEmpty())
        myFolder->setText(QDir::toNativeSeparators(chosen));
}
