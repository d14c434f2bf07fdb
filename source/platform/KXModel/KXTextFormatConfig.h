#pragma once

#include "KXRange.h"
#include "KXSingleton.h"
#include "KXTextFormat.h"

#include <QObject>
#include <functional>

// The editor's current text format: what the text tools show and what new
// texts get. Each setter announces the change; configure and the silent
// setters only take the values (the text controls are set from them).
class KXTextFormatConfig : public QObject, public KXSingleton<KXTextFormatConfig>
{
    Q_OBJECT
    friend class KXSingleton<KXTextFormatConfig>;

public:
    KXTextFormat currentTextFormat() const { return myFormat; }
    void setCurrentTextFormat(const KXTextFormat& format);
    // The format of the selected text with the font sizes it spans and its
    // smallest line height (-1 when none is known).
    void configure(const KXTextFormat& format, const KXIntRange& fontSizeRange, int minLineHeight);
    KXIntRange fontSizeRange() const { return myFontSizeRange; }
    int minLineHeight() const { return myMinLineHeight; }

    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontFamily(const QString& family);
    void setFontPointSize(int size);
    void setAlignment(KXAlignment alignment);
    void setLineHeight(int percent);
    void setIndentMargin(const KXDistance& indent);
    void setFGColor(const QColor& color);
    void setBGColor(const QColor& color);
    void silentUpdateBGColor(const QColor& color) { myFormat.setBackground(color); }
    void silentUpdateOutlineConfig(const KXOutlineConfig& outline) { myFormat.setOutline(outline); }

signals:
    void currentTextFormatChanged();
    void configured();

private:
    KXTextFormatConfig() = default;
    void change(const KXTextFormat& format);
    void changeFont(const std::function<void(QFont&)>& adjust);

    KXTextFormat myFormat;
    KXIntRange myFontSizeRange = KXIntRange(0, 0);
    int myMinLineHeight = -1;
};
