/*
 * Turns page numbers into display text and stores the page number settings as attributes of an XML
 * element. textForPage and exampleText share numberInFormat, so a preview shows numbers just as
 * the pages do. writeTo and readFrom are counterparts: attribute names and the treatment of unset
 * values must stay in step, or saved settings are lost on loading.
 */
#include "KXPageNumberConfig.h"

#include <QCoreApplication>
#include <QDomElement>

namespace {

QString roman(int number)
{
    // Values must stay in descending order with the subtractive pairs in between, as the loop
    // takes the largest that fits: 1994 becomes M, CM, XC, IV. Zero and negative numbers give an
    // empty text.
    static const std::pair<int, const char*> digits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                         {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                         {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                         {1, "I"}};
    QString text;
    for (const auto& digit : digits) {
        while (number >= digit.first) {
            text += QLatin1String(digit.second);
            number -= digit.first;
        }
    }
    return text;
}

// 1 a, 26 z, 27 aa: the way spreadsheet columns count.
QString letters(int number)
{
    QString text;
    while (number > 0) {
        // The decrement shifts 1 to 26 onto 0 to 25, as this notation has no zero digit. For 28,
        // 27 % 26 gives b and 27 / 26 leaves 1, which gives a, so the text is "ab". Zero gives an
        // empty text.
        --number;
        text.prepend(QChar('a' + number % 26));
        number /= 26;
    }
    return text;
}

QString numberInFormat(int number, int format)
{
    switch (format) {
    case 1:
        return QStringLiteral("- %1 -").arg(number);
    case 2:
        return QCoreApplication::translate("KXPageNumberConfig", "Seite %1").arg(number);
    case 3:
        return roman(number);
    case 4:
        return roman(number).toLower();
    case 5:
        return letters(number).toUpper();
    case 6:
        return letters(number);
    // Takes format 0 and unknown values, which show the plain number.
    default:
        return QString::number(number);
    }
}

QString colorName(const QColor& color)
{
    // HexArgb keeps the transparency, which the default name format would drop. An unset colour is
    // written as an empty text, which QColor reads back as invalid.
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

} // namespace

QString KXPageNumberConfig::exampleText(KXPhotoFunPageNumberFormat format)
{
    // The three texts go in with a single arg() call, so a percent sign in one is not taken for a
    // placeholder. Format 3 gives "I, II, III".
    return QStringLiteral("%1, %2, %3").arg(numberInFormat(1, format), numberInFormat(2, format),
                                            numberInFormat(3, format));
}

QString KXPageNumberConfig::textForPage(int number) const
{
    const QString text = pageTemplate.isEmpty() ? QStringLiteral("%") : pageTemplate;
    QString result = text;
    // Each percent sign is replaced, so "% / %" on page 7 in format 0 becomes "7 / 7". A template
    // without one is returned unchanged.
    return result.replace(QLatin1Char('%'), numberInFormat(number, format));
}

void KXPageNumberConfig::writeTo(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("position"), position);
    element.setAttribute(QStringLiteral("format"), format);
    element.setAttribute(QStringLiteral("template"), pageTemplate);
    element.setAttribute(QStringLiteral("font"), textFormat.font().toString());
    element.setAttribute(QStringLiteral("foreground"), colorName(textFormat.foreground()));
    element.setAttribute(QStringLiteral("background"), colorName(textFormat.background()));
    element.setAttribute(QStringLiteral("outlinecolor"), colorName(textFormat.outline().color()));
    // An unset distance is left out instead of being written as a number, so that readFrom can
    // tell it from a real 0. The two indents follow the same rule.
    if (textFormat.outline().width().isValid())
        element.setAttribute(QStringLiteral("outlinewidth"), textFormat.outline().width().value());
    if (textFormat.indentMargin().isValid())
        element.setAttribute(QStringLiteral("indent"), textFormat.indentMargin().value());
    if (textFormat.verticalIndentMargin().isValid())
        element.setAttribute(QStringLiteral("vindent"), textFormat.verticalIndentMargin().value());
}

KXPageNumberConfig KXPageNumberConfig::readFrom(const QDomElement& element)
{
    KXPageNumberConfig config;
    if (element.isNull())
        return config;
    config.position = element.attribute(QStringLiteral("position")).toInt();
    // A missing or unreadable format becomes 0, and values beyond the known formats are clamped to
    // the nearest one.
    config.format = qBound(0, element.attribute(QStringLiteral("format")).toInt(), FORMAT_COUNT - 1);
    config.pageTemplate = element.attribute(QStringLiteral("template"));
    QFont font;
    font.fromString(element.attribute(QStringLiteral("font")));
    config.textFormat.setFont(font);
    config.textFormat.setForeground(QColor(element.attribute(QStringLiteral("foreground"))));
    config.textFormat.setBackground(QColor(element.attribute(QStringLiteral("background"))));
    const auto distance = [&element](const QString& name) {
        return element.hasAttribute(name) ? KXDistance(element.attribute(name).toDouble()) : KXDistance::invalid();
    };
    KXOutlineConfig outline;
    outline.setColor(QColor(element.attribute(QStringLiteral("outlinecolor"))));
    outline.setWidth(distance(QStringLiteral("outlinewidth")));
    config.textFormat.setOutline(outline);
    config.textFormat.setIndentMargin(distance(QStringLiteral("indent")));
    config.textFormat.setVerticalIndentMargin(distance(QStringLiteral("vindent")));
    return config;
}
