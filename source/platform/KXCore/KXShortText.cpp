/*
 * Shortens strings for display by replacing what is left out with one ellipsis character. path()
 * takes from the middle, text() from the end, and pathList() runs path() on the lines it keeps.
 * The cut helpers shift a cut that would fall inside a surrogate pair so that the whole pair goes,
 * which makes a result shorter, not longer.
 */
#include "KXShortText.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QChar ELLIPSIS(0x2026);

// A cut never splits a character of two UTF-16 units.
int cutBefore(const QString& text, int position)
{
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() ? position - 1 : position;
}

int cutAfter(const QString& text, int position)
{
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() ? position + 1 : position;
}
}

QString KXShortText::path(const QString& path, int maxCharacters)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= maxCharacters)
        return native;
    // Somewhat more of the end, which holds the file's name.
    const int kept = qMax(2, maxCharacters - 1);
    // Two fifths go to the start. With a limit of 120, kept is 119: 47 characters in front, the
    // ellipsis, 72 behind.
    const int head = cutBefore(native, kept * 2 / 5);
    const int tail = cutAfter(native, native.size() - (kept - kept * 2 / 5));
    return native.left(head) + ELLIPSIS + native.mid(tail);
}

QString KXShortText::text(const QString& text, int maxCharacters)
{
    if (text.size() <= maxCharacters)
        return text;
    return text.left(cutBefore(text, qMax(1, maxCharacters - 1))) + ELLIPSIS;
}

QString KXShortText::pathList(const QStringList& paths, int maxLines)
{
    QStringList lines;
    for (int i = 0; i < paths.size() && i < maxLines; ++i)
        lines << path(paths.at(i));
    // Negative or zero when the list fits; then no closing line is added.
    const int more = paths.size() - maxLines;
    if (more > 0)
        lines << QCoreApplication::translate("KXRequestDiskAccess", "… und %1 weitere").arg(more);
    return lines.join(QLatin1Char('\n'));
}
