/*
 * Makes text fit for XML and writes text files by way of QSaveFile. The two functions are
 * independent: writing does not filter the text first.
 */
#include "KXStringHelper.h"

#include <QSaveFile>

QString KXStringHelper::removeNonXMLCharacters(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied whole here; a surrogate that reaches the test below is therefore
        // unpaired and gets dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cleaned += c;
            cleaned += text.at(++i);
            continue;
        }
        const ushort u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
        if (allowed)
            cleaned += c;
    }
    return cleaned;
}

bool KXStringHelper::writeUTF8File(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = text.toUtf8();
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    // Only commit() puts the new content in the old file's place.
    return file.commit();
}
