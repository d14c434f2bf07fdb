#include "KXTextFormatConfig.h"

void KXTextFormatConfig::change(const KXTextFormat& format)
{
    if (format == myFormat)
        return;
    myFormat = format;
    emit currentTextFormatChanged();
}

void KXTextFormatConfig::setCurrentTextFormat(const KXTextFormat& format)
{
    change(format);
}

void KXTextFormatConfig::configure(const KXTextFormat& format, const KXIntRange& fontSizeRange, int minLineHeight)
{
    myFormat = format;
    myFontSizeRange = fontSizeRange;
    myMinLineHeight = minLineHeight;
    emit configured();
}

void KXTextFormatConfig::setFontBold(bool on)
{
    KXTextFormat format = myFormat;
    QFont font = format.font();
    font.setBold(on);
    format.setFont(font);
    change(format);
}

void KXTextFormatConfig::setFontItalic(bool on)
{
    KXTextFormat format = myFormat;
    QFont font = format.font();
    font.setItalic(on);
    format.setFont(font);
    change(format);
}

void KXTextFormatConfig::setFontUnderline(bool on)
{
    KXTextFormat format = myFormat;
    QFont font = format.font();
    font.setUnderline(on);
    format.setFont(font);
    change(format);
}

void KXTextFormatConfig::setFontFamily(const QString& family)
{
    KXTextFormat format = myFormat;
    QFont font = format.font();
    font.setFamily(family);
    format.setFont(font);
    change(format);
}

void KXTextFormatConfig::setFontPointSize(int size)
{
    if (size <= 0)
        return;
    KXTextFormat format = myFormat;
    QFont font = format.font();
    font.setPointSize(size);
    format.setFont(font);
    change(format);
}

void KXTextFormatConfig::setAlignment(KXAlignment alignment)
{
    KXTextFormat format = myFormat;
    format.setAlignment(alignment);
    change(format);
}

void KXTextFormatConfig::setLineHeight(int percent)
{
    KXTextFormat format = myFormat;
    format.setLineHeight(percent);
    change(format);
}

void KXTextFormatConfig::setIndentMargin(const KXDistance& indent)
{
    KXTextFormat format = myFormat;
    format.setIndentMargin(indent);
    change(format);
}

void KXTextFormatConfig::setFGColor(const QColor& color)
{
    KXTextFormat format = myFormat;
    format.setForeground(color);
    change(format);
}

void KXTextFormatConfig::setBGColor(const QColor& color)
{
    KXTextFormat format = myFormat;
    format.setBackground(color);
    change(format);
}
