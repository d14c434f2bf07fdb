/*
 * Holds one format and passes the announced edits through change, which stores and signals only
 * when something differs. The setters copy the format, alter one value and hand the copy over, the
 * font setters by way of changeFont. configure goes round that path and emits its own signal, so
 * listeners can tell values taken over from an edit.
 */
#include "KXTextFormatConfig.h"

void KXTextFormatConfig::change(const KXTextFormat& format)
{
    if (format == myFormat)
        return;
    // Stored before the signal, so that a slot asking for the current format gets the new one.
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
    // Emitted even when the values are the same as before.
    emit configured();
}

void KXTextFormatConfig::setFontBold(bool on)
{
    changeFont([&](QFont& font) { font.setBold(on); });
}

void KXTextFormatConfig::setFontItalic(bool on)
{
    changeFont([&](QFont& font) { font.setItalic(on); });
}

void KXTextFormatConfig::setFontUnderline(bool on)
{
    changeFont([&](QFont& font) { font.setUnderline(on); });
}

void KXTextFormatConfig::setFontFamily(const QString& family)
{
    changeFont([&](QFont& font) { font.setFamily(family); });
}

void KXTextFormatConfig::setFontPointSize(int size)
{
    // QFont takes only point sizes above zero.
    if (size <= 0)
        return;
    changeFont([size](QFont& font) { font.setPointSize(size); });
}

void KXTextFormatConfig::setAlignment(KXAlignment alignment)
{
    KXTextFormat format = myFormat;
    // Replaces horizontal and vertical flags together: setting 0x4 over 0x21 drops the vertical
    // 0x20.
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

void KXTextFormatConfig::changeFont(const std::function<void(QFont&)>& adjust)
{
    KXTextFormat format = myFormat;
    QFont font = format.font();
    adjust(font);
    format.setFont(font);
    change(format);
}
