/*
 * Cuts the HTML down by a fixed series of regular expressions, without parsing it.
 */
#include "KXHtmlFilter.h"

#include <QRegularExpression>

QString KXHtmlFilter::filterClipboardText(const QString& html)
{
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    QString text = html;
    const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"), options);
    const QRegularExpressionMatch match = body.match(text);
    // Text without a body element, such as a bare fragment, is filtered whole.
    if (match.hasMatch())
        text = match.captured(1);
    text.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), options));
    // The back reference finds the matching end tag; an element never closed is removed up to the
    // end.
    text.remove(QRegularExpression(QStringLiteral("<(script|style|object|embed|iframe)\\b.*?(</\\1\\s*>|$)"), options));
    text.remove(QRegularExpression(QStringLiteral("<(meta|link|base)\\b[^>]*>"), options));
    text.remove(QRegularExpression(QStringLiteral("\\s+on\\w+\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"), options));
    return text.trimmed();
}
