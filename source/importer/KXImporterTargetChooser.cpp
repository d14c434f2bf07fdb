/*
 * Holds the chosen target folder in myDirectory and shows it in an editable field. The browse
 * button and an accepted typed path both go through setDirectory(), which updates the field and
 * emits directoryChanged. Typing alone changes neither the folder nor its listeners until
 * checkManuallyEditedPath() is called.
 */
#include "KXImporterTargetChooser.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

KXImporterTargetChooser::KXImporterTargetChooser(QWidget* parent) : QWidget(parent), myEdit(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myEdit->setProperty("cssstyle", QStringLiteral("ImporterTargetPath"));
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("…"));
    browse->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(myEdit, 1);
    layout->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, &KXImporterTargetChooser::chooseDirectory);
}

void KXImporterTargetChooser::setDirectory(const QDir& directory)
{
    myDirectory = QDir(directory.absolutePath());
    myEdit->setText(QDir::toNativeSeparators(myDirectory.absolutePath()));
    myEdit->setProperty("invalid", false);
    emit directoryChanged(myDirectory);
}

bool KXImporterTargetChooser::checkManuallyEditedPath()
{
    const QString typed = QDir::fromNativeSeparators(myEdit->text().trimmed());
    // The order matters because mkpath() creates missing folders: a relative "Bilder/Neu" is
    // refused before anything is made on disk. For an existing folder mkpath() returns true.
    const bool usable = !typed.isEmpty() && QDir::isAbsolutePath(typed) && QDir().mkpath(typed);
    myEdit->setProperty("invalid", !usable);
    if (!usable)
        return false;
    // Retyping the same folder, even with a slash at its end, emits no directoryChanged.
    if (QDir(typed).absolutePath() != myDirectory.absolutePath())
        setDirectory(QDir(typed));
    return true;
}

void KXImporterTargetChooser::chooseDirectory()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QString(), myDirectory.absolutePath());
    if (!chosen.isEmpty())
        setDirectory(QDir(chosen));
}
