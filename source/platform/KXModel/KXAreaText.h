#pragma once

#include "KXAreaAbstract.h"

#include <QTextDocument>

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
    bool hasContent() const override { return !text().isEmpty(); }
    void clearContent() override { setHtml(QString()); }

    int textType() const { return myTextType; }
    void setTextType(int textType);
    bool spotColorApplied() const override { return mySpotColor; }
    void setSpotColorApplied(bool applied);
    void applySpotColor(bool applied);
    // The text prints in the spot colour: it is applied to the area.
    bool effectivelyHasSpotColor() const { return mySpotColor; }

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
    // Puts the text in at the cursor, which then stands behind it; undoable.
    void insertText(const QString& text);
    // Takes the marked text out of the text; false when nothing was marked.
    bool removeSelectedText();

protected:
    // The HTML as the child element "text" with role and spot colour.
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    void updateDocument() const;

    QString myHtml;
    int myTextType = 0;
    bool mySpotColor = false;
    bool mySyntaxHighlighting = true;
    QString mySelectedText;
    int myTextCursor = -1;
    mutable QTextDocument* myDocument = nullptr;
    mutable QString myDocumentHtml;
    mutable QString myPlainText;
    mutable QString myPlainTextOf;
};
