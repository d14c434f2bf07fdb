#include "KXSafeFileName.h"

#include "KXMediaLoader.h"

namespace {
// Leaves room below NAME_MAX for " (99999)" and the ".jpg" of a name
// without extension.
const int MAX_NAME_BYTES = 240;

QString cutToBytes(const QString& name, int maxBytes)
{
    QString cut = name;
    while (cut.toUtf8().size() > maxBytes) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

// Cuts the part before the extension, so the file keeps its type.
QString fitName(const QString& name)
{
    if (name.toUtf8().size() <= MAX_NAME_BYTES)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    if (suffix.toUtf8().size() > MAX_NAME_BYTES / 2)
        return cutToBytes(name, MAX_NAME_BYTES).trimmed();
    return cutToBytes(name.left(dot), MAX_NAME_BYTES - suffix.toUtf8().size()).trimmed() + suffix;
}
}

QString KXSafeFileName::baseName(const QString& name, const QString& fallback)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool forbidden = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                               || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        safe.append(forbidden ? QLatin1Char('_') : c);
    }
    safe = fitName(safe.trimmed());
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return fallback;
    return safe;
}

QFileInfo KXSafeFileName::photoFileIn(const QDir& folder, const QString& description)
{
    QString name = baseName(description, QStringLiteral("Foto"));
    // A name of a format the program cannot read gets the ending of what
    // it can: the copy is opened as a JPEG.
    if (!KXMediaLoader::instance()->canHandle(KXMediaFormat::fromFileName(name), name))
        name += QStringLiteral(".jpg");
    return QFileInfo(folder.absoluteFilePath(name));
}
