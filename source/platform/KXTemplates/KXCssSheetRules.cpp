/*
 * Reads single values out of the sheet's text with regular expressions: property finds the block
 * of the class, then the declaration in it, and the getters for one class build on that.
 */
#include "KXCssSheetRules.h"

#include <QRegularExpression>

QString KXCssSheetRules::property(const QString& styleClass, const QString& name) const
{
    if (styleClass.isEmpty())
        return QString();
    // The class must follow the start, white space or a closing brace, so "title" is not found in
    // "subtitle {". Only the first matching block is read.
    const QRegularExpression block(QStringLiteral("(?:^|[\\s}])%1\\s*\\{([^}]*)\\}")
                                       .arg(QRegularExpression::escape(styleClass)));
    const QRegularExpressionMatch found = block.match(myRules);
    if (!found.hasMatch())
        return QString();
    // The name has to begin a declaration, so "color" does not match within "background-color".
    // Without a match the captured text, and so the result, is empty.
    const QRegularExpression value(QStringLiteral("(?:^|;)\\s*%1\\s*:\\s*([^;]+)").arg(QRegularExpression::escape(name)));
    return value.match(found.captured(1)).captured(1).trimmed();
}

QColor KXCssSheetRules::color(const QString& styleClass) const
{
    const QString value = property(styleClass, QStringLiteral("color"));
    return value.isEmpty() ? QColor() : QColor(value);
}

QColor KXCssSheetRules::backgroundColor(const QString& styleClass) const
{
    const QString value = property(styleClass, QStringLiteral("background"));
    return value.isEmpty() ? QColor() : QColor(value);
}

QString KXCssSheetRules::fontFamily(const QString& styleClass) const
{
    return property(styleClass, QStringLiteral("font-family"));
}

QColor KXCssSheetRules::anyColor() const
{
    // Takes six-digit colours only; a short "#fff" or a named colour is passed over.
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("#[0-9a-fA-F]{6}")).match(myRules);
    return found.hasMatch() ? QColor(found.captured()) : QColor();
}
