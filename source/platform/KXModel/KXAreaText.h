#pragma once

#include "KXAreaAbstract.h"
#include "KXAreaTextState.h"
#include "KXTextFormat.h"
#include "KXTextFormatMask.h"

#include <QTextDocument>
#include <functional>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;

// A text area (area type 32, or 0x2000 for the second text kind): its rich
// text, the role of its text (KXAreaTextType) and whether it prints in
// the product's spot colour. The text is kept as the document's HTML, so
// a change can be undone exactly; textDocument() shows it.
class KXAreaText : public KXAreaAbstract
{
    Q_OBJECT

public:
    explicit KXAreaText(int areaType = KXAreaTypeText, QObject* parent = nullptr) : KXAreaAbstract(areaType, parent) {}

    // The text without formatting; setText replaces all of it. Undoable.
    QString text() const;
    void setText(const QString& text);
    QString html() const { return myHtml; }
    void setHtml(const QString& html);
    // The rich text of the area. Changes go through the setters, which
    // keep the document up to date.
    QTextDocument* textDocument() const;
    // Gives a document the area's default font and its HTML, as
    // textDocument() has them; on any thread.
    static void prepareDocument(QTextDocument& document, const QString& html);
    bool hasContent() const override;
    void clearContent() override { setHtml(QString()); }

    int textType() const { return myTextType; }
    void setTextType(int textType);
    bool spotColorApplied() const override { return mySpotColor; }
    void setSpotColorApplied(bool applied);
    void applySpotColor(bool applied);
    // The text prints in the spot colour: it is applied to the area.
    bool effectivelyHasSpotColor() const { return mySpotColor; }
    // The product's spine text runs along the narrow strip: it takes
    // neither a vertical alignment nor the spot colour.
    bool restrictsTextFormatting() const override;

    // Spell-check highlighting, a view setting, not stored.
    bool syntaxHighlightingEnabled() const { return mySyntaxHighlighting; }
    void setSyntaxHighlightingEnabled(bool on) { mySyntaxHighlighting = on; }
    // The part of the text that is marked while it is edited.
    QString selectedText() const { return mySelectedText; }
    void setSelectedText(const QString& text) { mySelectedText = text; }
    // Where the cursor stands while the text is edited, as a character
    // index; -1 when no cursor is placed (text then goes at the end).
    int textCursor() const { return myTextCursor; }
    void setTextCursor(int position) { myTextCursor = position; }
    // Puts the text in at the cursor, which then stands behind it; a
    // marked part is replaced. Undoable.
    void insertText(const QString& text);
    // Takes the marked text out of the text; false when nothing was marked.
    bool removeSelectedText();
    // The part marked on the canvas, from anchor to cursor (character
    // indexes); the formatting setters then change only that part.
    void setSelection(int anchor, int position);
    void clearSelection();
    bool hasSelection() const { return selectionEnd() > selectionStart(); }
    int selectionStart() const;
    int selectionEnd() const;
    int selectionAnchor() const { return myAnchor; }
    // Takes one character before (or after) the cursor out, or the marked part. Undoable.
    void deleteCharacter(bool before);

    // Formatting of the marked part, or of the whole text when nothing is
    // marked. Undoable.
    void toggleTextBold(bool on);
    void toggleTextItalics(bool on);
    void toggleTextUnderlined(bool on);
    // A horizontal flag aligns the paragraphs, a vertical one the text in the area.
    void setTextAlignment(KXAlignment alignment);
    // In per cent of the font's line height.
    void setTextLineHeight(int percent);
    void setTextFamily(const QString& family);
    void setTextSize(int pointSize);
    // KXTextFormatIncreaseSize or KXTextFormatDecreaseSize: one point per step.
    void increaseOrDecreaseTextSize(KXTextFormatMask mode);
    void setTextColor(const QColor& color);
    // The box behind the text; transparent for none. Undoable.
    QColor backgroundColor() const { return myState.background; }
    void setBackgroundColor(const QColor& color);
    void applyBackgroundColor(const QColor& color);
    KXOutlineConfig outlineConfig() const { return myState.outline; }
    void setOutlineConfig(const KXOutlineConfig& outline);
    int vAlignment() const { return myState.vAlignment; }
    double vPadding() const { return myState.vPadding; }
    double hPadding() const { return myState.hPadding; }
    // The smallest line height in per cent the text may be given.
    int minLineHeight() const { return 50; }
    // The format at the start of the marked part (or of the text).
    KXTextFormat textFormat() const;
    // The font family of the text given as HTML (of html()): that of its
    // first character; the fallback for an empty text. mixed tells whether
    // more than one family is used.
    QString detectFontFamily(const QString& html, const QString& fallback, bool* mixed) const;

    // Everything formatting may change, as one value; applyTextState sets
    // it without recording, for undo commands.
    KXAreaTextState textState() const;
    void applyTextState(const KXAreaTextState& state);
    void changeTextState(const KXAreaTextState& state);
    // The HTML after an edit of the marked part (or of all of the text).
    QString editedHtml(const std::function<void(QTextCursor&)>& edit) const;

protected:
    // The HTML as the child element "text" with role and spot colour.
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    void updateDocument() const;
    void editSelection(const std::function<void(QTextCursor&)>& edit);

    QString myHtml;
    // All but the HTML, which is kept apart for the readers above.
    KXAreaTextState myState;
    int myAnchor = -1;
    int myTextType = 0;
    bool mySpotColor = false;
    bool mySyntaxHighlighting = true;
    QString mySelectedText;
    int myTextCursor = -1;
    mutable QTextDocument* myDocument = nullptr;
    mutable QString myDocumentHtml;
    mutable QString myPlainText;
    mutable QString myPlainTextOf;
    // The HTML last seen to show characters, on the area's thread.
    mutable QString myCharactersShownBy;
};
