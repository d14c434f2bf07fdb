/*
 * Reads and writes variant choices as key and value pairs. They lie in a sorted map, so each
 * output form lists them by key, not as entered: "size=large;color=red" comes back as
 * "color=red;size=large".
 */
#include "KXArticleVariants.h"

#include <QStringList>

KXArticleVariants::KXArticleVariants(const QString& text)
{
    const QStringList pairs = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        // Skips a pair without an equals sign (-1) or with nothing before it (0). Only the first
        // sign splits, so "a=b=c" gives the value "b=c".
        if (equals <= 0)
            continue;
        const QString key = pair.left(equals).trimmed();
        const QString value = pair.mid(equals + 1).trimmed();
        if (!key.isEmpty() && !value.isEmpty())
            myValues.insert(key, value);
    }
}

void KXArticleVariants::insert(const KXArticleVariants& other)
{
    // For a key both have, the other's value wins; keys only found here stay.
    for (auto it = other.myValues.cbegin(); it != other.myValues.cend(); ++it)
        myValues.insert(it.key(), it.value());
}

QString KXArticleVariants::toString() const
{
    QStringList pairs;
    for (auto it = myValues.cbegin(); it != myValues.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    return pairs.join(QLatin1Char(';'));
}

QStringList KXArticleVariants::toOrderTxt() const
{
    QStringList lines;
    // Only the key is put in capitals: color=red becomes "VARIANT_COLOR=red".
    for (auto it = myValues.cbegin(); it != myValues.cend(); ++it)
        lines << QStringLiteral("VARIANT_%1=%2").arg(it.key().toUpper(), it.value());
    return lines;
}

void KXArticleVariants::toXTCI(QDomElement& parent) const
{
    for (auto it = myValues.cbegin(); it != myValues.cend(); ++it) {
        // A DOM element has to be created by the document it is to be placed in.
        QDomElement variant = parent.ownerDocument().createElement(QStringLiteral("variant"));
        variant.setAttribute(QStringLiteral("key"), it.key());
        variant.setAttribute(QStringLiteral("value"), it.value());
        parent.appendChild(variant);
    }
}
