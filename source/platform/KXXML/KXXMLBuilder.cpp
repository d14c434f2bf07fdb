/*
 * Helpers for building DOM elements with uniform attribute values and for writing the finished
 * document to disk. Failures to write are returned and, if a history is given, also recorded there
 * with a reason.
 */
#include "KXXMLBuilder.h"

#include "KXErrorHistory.h"
#include "KXFileErrorText.h"
#include "KXFileHandler.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>

QDomElement KXXMLBuilder::buildDomElement(QDomElement& parent, const QString& name, const QString& value)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement child = document.createElement(name);
    // A null value gives an element without a text node, while an empty but non-null one still
    // gets a node.
    if (!value.isNull())
        child.appendChild(document.createTextNode(value));
    parent.appendChild(child);
    return child;
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, int value)
{
    element.setAttribute(name, QString::number(value));
}

void KXXMLBuilder::addAttribute(QDomElement& element, const QString& name, bool value)
{
    element.setAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString KXXMLBuilder::saveLeft(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    int length = qMax(0, maxLength);
    // A cut must not split a surrogate pair. If the last unit kept is the first half of a pair, it
    // goes too: a letter followed by an emoji has three units, and a limit of 2 leaves just the
    // letter.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

bool KXXMLBuilder::saveUTF8(const QDomDocument& document, const QString& file, KXErrorHistory* history)
{
    QByteArray bytes = document.toByteArray(2);
    if (!bytes.startsWith("<?xml"))
        bytes.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // QSaveFile writes to a temporary file and replaces the target only on commit(). The chain
    // stops at the first failure, so an incomplete write never reaches the old file.
    QSaveFile out(file);
    int systemError = 0;
    const bool written =
        out.open(QIODevice::WriteOnly) && KXFileHandler::writeAll(out, bytes, &systemError) && out.commit();
    if (!written && history) {
        const QString reason = KXFileErrorText::of(out, systemError);
        history->append(256, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                                 .arg(QDir::toNativeSeparators(file), reason));
    }
    return written;
}

void KXXMLBuilder::addRotation(QDomElement& element, int degreesCW, const QString& name)
{
    // The remainder of a negative number is negative in C++, hence the added turn: -90 becomes
    // 270, and 450 becomes 90.
    element.setAttribute(name, ((degreesCW % 360) + 360) % 360);
}
