#pragma once

#include "KXAreaAbstractList.h"
#include "KXRange.h"
#include "KXSingleton.h"
#include "KXTextFormat.h"
#include "KXTextFormatMask.h"

#include <QObject>

class KXArticle;
class KXAreaText;
class KXFontListModel;
class KXTextFormatConfig;

// The text tools: formats the text areas selected on the canvas (the
// marked words of a text being edited) and keeps the current text format
// in step. Each tool is one undo step over all the areas it changes.
class KXTextFormatController : public QObject, public KXSingleton<KXTextFormatController>
{
    Q_OBJECT
    friend class KXSingleton<KXTextFormatController>;

public:
    // Hands the format to the text controls and enables the font colour.
    void updateTextControls(const KXTextFormat& format, const KXIntRange& range, int value);
    bool fontColorEnabled() const;
    bool outlineEnabled() const;
    KXTextFormat currentTextFormat() const;

    KXTextFormatConfig* textFormatConfig() const;
    QFont currentFont() const;
    QString getFontFamily() const;
    int getFontSize() const;
    KXTextFormat currentUserTextFormat() const;
    bool isUserTextFormatDefault() const;
    void updateTextBGColor(const QColor& color);
    KXAreaAbstractList selectedAreas() const;
    QList<KXAreaText*> targetAreas() const;
    KXAreaAbstractList targetAreasAbstract() const;
    KXArticle article() const;
    // The new alignment with the other direction's bits of the old one.
    static KXAlignment mergeAlignment(KXAlignment oldAlignment, KXAlignment newAlignment);

public slots:
    void setCurrentTextFormat(const KXTextFormat& theFormat);
    void updateTextControls();
    void toggleTextBold(bool theEnabledFlag);
    void toggleTextItalics(bool theEnabledFlag);
    void toggleTextUnderlined(bool theEnabledFlag);
    void setTextAlignLeft();
    void setTextAlignRight();
    void setTextAlignCentered();
    void setTextAlignJustified();
    void setTextVAlignTop();
    void setTextVAlignCentered();
    void setTextVAlignBottom();
    void setTextFamily(const QString& textFamily);
    void setTextSize(int fontSize);
    void decreaseTextSize();
    void increaseTextSize();
    void increaseOrDecreaseFontSizeInSteps(KXTextFormatMaskEnum theChangeMode);
    void setTextColor(const QColor& theColor);
    void setTextBackgroundColor(const QColor& theColor);
    void setTextOutlineColor(const QColor& theColor);
    void setTextOutlineWidth(const KXDistance& theWidth);
    void setTextIndent(const KXDistance& theIndent);
    void setTextLineHeight(int theLineHeight);
    void savePreferences();
    KXTextFormat loadPreferences();
    KXTextFormat resetToFactoryDefault();

signals:
    void textControlsUpdated();

private:
    KXTextFormatController();
    void setTextAlignment(KXAlignment flag);
    void setTextVAlignment(KXAlignment flag);
    // The style switches, colours and lengths of the tool rows show the format.
    void showInControls(const KXTextFormat& format);
    // Grey on products printed in grey, the colour itself elsewhere.
    QColor printableColor(const QColor& color) const;
    bool spotColorBlocks(bool strict) const;
};
