/*
 * Wraps one Hunspell handle, owned by the object from load() to unload() or destruction. Loading
 * checks the files before Hunspell sees them, and words are converted to the dictionary's encoding
 * before they are checked.
 */
#include "KXHunSpell.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <hunspell.h>

KXHunSpell::~KXHunSpell()
{
    unload();
}

bool KXHunSpell::dictonariesAvailable(const QString& dictionaryPath, const QString& affixPath)
{
    // The probe's destructor frees the trial dictionary again.
    KXHunSpell probe;
    return probe.load(dictionaryPath, affixPath);
}

QString KXHunSpell::affixPathFor(const QString& dictionaryPath)
{
    QString affix = dictionaryPath;
    // "de.dic" becomes "de.aff"; a path not ending in "dic" comes back unchanged.
    affix.replace(QRegularExpression(QStringLiteral("dic$")), QStringLiteral("aff"));
    return affix;
}

bool KXHunSpell::load(const QString& dictionaryPath, const QString& affixPath)
{
    // Dropping the old dictionary first means that a failed load leaves none, rather than the
    // previous one.
    unload();
    const QFileInfo dictionary(dictionaryPath);
    const QFileInfo affix(affixPath);
    if (!dictionary.isFile() || !dictionary.isReadable() || !affix.isFile() || !affix.isReadable())
        return false;
    // Hunspell reads a file that is no word list as an empty one; a list
    // whose first line is not its word count is refused here.
    QFile file(dictionaryPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool isCount = false;
    // "1200" passes, "1200 words" does not.
    QString::fromUtf8(file.readLine()).trimmed().toInt(&isCount);
    if (!isCount)
        return false;
    myHandle = Hunspell_create(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    return myHandle != nullptr;
}

void KXHunSpell::unload()
{
    if (myHandle)
        Hunspell_destroy(myHandle);
    // Reset so that a second unload(), as from the destructor, does not free the handle twice.
    myHandle = nullptr;
}

bool KXHunSpell::isCorrect(const QString& word) const
{
    // Without a dictionary no word is reported as wrong.
    if (!myHandle)
        return true;
    const QByteArray encoded = QString::fromLatin1(Hunspell_get_dic_encoding(myHandle)).compare(
                                   QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0
                                   ? word.toUtf8()
                                   : word.toLatin1();
    return Hunspell_spell(myHandle, encoded.constData()) != 0;
}

QString KXHunSpell::copyright() const
{
    return QStringLiteral("Hunspell spell checker, Copyright (C) 2002-2022 Németh László (MPL 1.1/GPL 2.0/LGPL 2.1)");
}
