#include "KXAreaText.h"

#include "KXModel.h"
#include "KXTextLayoutCache.h"

#include <QAbstractTextDocumentLayout>
#include <QDomDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

namespace {
// Texts without a size of their own show in this one.
const int DEFAULT_POINT_SIZE = 20;
const int SMALLEST_POINT_SIZE = 4;
// The spine text stands on a page of whatever type the product gives it.
const int ANY_PAGE = ~0;

// The area's own document holds its text and formats, and is never drawn
// (a text is drawn from its layout for the frame, KXTextLayoutCache): it
// needs no lines, whose making for a long text takes longer than reading it.
class UnlaidLayout : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame*) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock&) const override { return QRectF(); }

protected:
    void documentChanged(int, int, int) override {}
};

void prepare(QTextDocument& document, const QString& html)
{
    QFont font = document.defaultFont();
    font.setPointSize(DEFAULT_POINT_SIZE);
    document.setDefaultFont(font);
    document.setHtml(html);
}

QString htmlOfPlainText(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QTextDocument document;
    prepare(document, QString());
    document.setPlainText(text);
    return document.toHtml();
}
}

void KXAreaText::prepareDocument(QTextDocument& document, const QString& html)
{
    prepare(document, html);
}

bool KXAreaText::restrictsTextFormatting() const
{
    const KXModel* product = model();
    return product && product->spineArea(ANY_PAGE) == this;
}

QTextDocument* KXAreaText::textDocument() const
{
    updateDocument();
    return myDocument;
}

void KXAreaText::updateDocument() const
{
    if (myDocument && myDocumentHtml == myHtml)
        return;
    auto* self = const_cast<KXAreaText*>(this);
    // A long text's HTML read aside for its layout is taken as it is, as
    // the first document (others may hold on to the one there is).
    QTextDocument* read = !myDocument && QThread::currentThread() == thread()
                              ? KXTextLayoutCache::instance()->takeRead(myHtml, self)
                              : nullptr;
    if (!myDocument) {
        myDocument = read ? read : new QTextDocument(self);
        // Typing edits it in place (insertText); the product keeps the undo
        // steps. Set before anything asks for its layout, which would lay
        // the whole text out.
        myDocument->setUndoRedoEnabled(false);
        myDocument->setDocumentLayout(new UnlaidLayout(myDocument));
    }
    if (!read)
        prepare(*myDocument, myHtml);
    myDocumentHtml = myHtml;
}

QString KXAreaText::text() const
{
    // Another thread reads a document of its own; this one the area's
    // document, read once for both: a long text's HTML takes a while to read.
    if (myPlainTextOf != myHtml) {
        if (QThread::currentThread() == thread()) {
            myPlainText = myHtml.isEmpty() ? QString() : textDocument()->toPlainText();
        } else {
            QTextDocument document;
            document.setHtml(myHtml);
            myPlainText = myHtml.isEmpty() ? QString() : document.toPlainText();
        }
        myPlainTextOf = myHtml;
    }
    return myPlainText;
}

namespace {
// Whether HTML shows characters in its body: any but white space outside
// the tags. A glance where reading a long text takes a while.
bool showsCharacters(const QString& html)
{
    const int body = html.indexOf(QLatin1String("<body"));
    bool inTag = false;
    for (int i = qMax(0, body); i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag && !c.isSpace())
            return true;
    }
    return false;
}
}

bool KXAreaText::hasContent() const
{
    if (myPlainTextOf == myHtml)
        return !myPlainText.isEmpty();
    // Every paint of the canvas, the storyboard and the previews asks, and
    // the glance goes over megabytes of a long text: it is kept for the HTML.
    const bool own = QThread::currentThread() == thread();
    if (own && !myHtml.isEmpty() && myCharactersShownBy.isSharedWith(myHtml))
        return true;
    if (showsCharacters(myHtml)) {
        if (own)
            myCharactersShownBy = myHtml;
        return true;
    }
    // What shows no character is read to be sure: an empty paragraph may
    // still hold one.
    return !text().isEmpty();
}

void KXAreaText::setText(const QString& text)
{
    if (text == this->text())
        return;
    setHtml(htmlOfPlainText(text));
}

void KXAreaText::setHtml(const QString& html)
{
    changeMember(&KXAreaText::myHtml, html);
}

void KXAreaText::setTextType(int textType)
{
    changeMember(&KXAreaText::myTextType, textType);
}

void KXAreaText::setSpotColorApplied(bool applied)
{
    changeMember(&KXAreaText::mySpotColor, applied);
}

void KXAreaText::applySpotColor(bool applied)
{
    if (mySpotColor == applied)
        return;
    mySpotColor = applied;
    announceChange();
}

void KXAreaText::insertText(const QString& text)
{
    // Typed into the area's document itself: a letter typed into a long
    // text does not read its HTML again.
    QTextDocument& copy = *textDocument();
    const int length = this->text().size();
    QTextCursor cursor(&copy);
    if (hasSelection()) {
        cursor.setPosition(qMin(selectionStart(), length));
        cursor.setPosition(qMin(selectionEnd(), length), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(myTextCursor < 0 ? length : qMin(myTextCursor, length));
    }
    const int at = cursor.selectionStart();
    // Typed letters take the format of the letter before them.
    cursor.beginEditBlock();
    cursor.insertText(text, cursor.charFormat());
    cursor.endEditBlock();
    const QString html = copy.toHtml();
    myDocumentHtml = html;
    myPlainText = copy.toPlainText();
    myPlainTextOf = html;
    setHtml(html);
    myTextCursor = at + text.size();
    clearSelection();
}

bool KXAreaText::removeSelectedText()
{
    QTextDocument copy;
    prepare(copy, myHtml);
    int from = selectionStart();
    int to = selectionEnd();
    if (from >= to) {
        // Marked by its text only (taken from elsewhere).
        from = mySelectedText.isEmpty() ? -1 : copy.toPlainText().indexOf(mySelectedText);
        to = from + mySelectedText.size();
    }
    if (from < 0 || from >= to)
        return false;
    QTextCursor cursor(&copy);
    cursor.setPosition(from);
    cursor.setPosition(qMin(to, copy.toPlainText().size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    clearSelection();
    myTextCursor = from;
    setHtml(copy.toPlainText().isEmpty() ? QString() : copy.toHtml());
    return true;
}

void KXAreaText::deleteCharacter(bool before)
{
    if (hasSelection()) {
        removeSelectedText();
        return;
    }
    const int length = text().size();
    const int at = myTextCursor < 0 ? length : qMin(myTextCursor, length);
    const int from = before ? at - 1 : at;
    if (from < 0 || from >= length)
        return;
    setSelection(from, from + 1);
    removeSelectedText();
}

void KXAreaText::setSelection(int anchor, int position)
{
    const QString plain = text();
    myAnchor = qBound(0, anchor, plain.size());
    myTextCursor = qBound(0, position, plain.size());
    mySelectedText = plain.mid(selectionStart(), selectionEnd() - selectionStart());
    // The text tools show the format of what is marked now.
    if (KXModel* product = model()) {
        const KXTextFormat format = textFormat();
        const int size = format.font().pointSize();
        emit product->textFormatChanged(format, KXIntRange(size, size), minLineHeight());
    }
}

void KXAreaText::clearSelection()
{
    myAnchor = -1;
    mySelectedText.clear();
}

int KXAreaText::selectionStart() const
{
    return myAnchor < 0 ? myTextCursor : qMin(myAnchor, myTextCursor);
}

int KXAreaText::selectionEnd() const
{
    return myAnchor < 0 ? myTextCursor : qMax(myAnchor, myTextCursor);
}

QString KXAreaText::editedHtml(const std::function<void(QTextCursor&)>& edit) const
{
    QTextDocument copy;
    prepare(copy, myHtml);
    QTextCursor cursor(&copy);
    const int length = copy.toPlainText().size();
    if (hasSelection()) {
        cursor.setPosition(qMin(selectionStart(), length));
        cursor.setPosition(qMin(selectionEnd(), length), QTextCursor::KeepAnchor);
    } else {
        cursor.select(QTextCursor::Document);
    }
    if (length > 0) {
        edit(cursor);
        return copy.toHtml();
    }
    // An empty text (a new one) keeps its format for what is typed into
    // it: its empty paragraph carries the format. Nothing set, it stays
    // as it was.
    const QString untouched = copy.toHtml();
    edit(cursor);
    cursor.setBlockCharFormat(cursor.charFormat());
    const QString edited = copy.toHtml();
    return edited == untouched ? myHtml : edited;
}

void KXAreaText::editSelection(const std::function<void(QTextCursor&)>& edit)
{
    KXAreaTextState state = textState();
    state.html = editedHtml(edit);
    changeTextState(state);
}

void KXAreaText::toggleTextBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::toggleTextItalics(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::toggleTextUnderlined(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::setTextAlignment(KXAlignment alignment)
{
    KXAreaTextState state = textState();
    if (alignment & KXVerticalAlignmentMask)
        state.vAlignment = alignment & KXVerticalAlignmentMask;
    if (alignment & KXHorizontalAlignmentMask) {
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(alignment & KXHorizontalAlignmentMask));
        state.html = editedHtml([&format](QTextCursor& cursor) { cursor.mergeBlockFormat(format); });
    }
    changeTextState(state);
}

void KXAreaText::setTextLineHeight(int percent)
{
    QTextBlockFormat format;
    format.setLineHeight(qMax(percent, minLineHeight()), QTextBlockFormat::ProportionalHeight);
    editSelection([&format](QTextCursor& cursor) { cursor.mergeBlockFormat(format); });
}

void KXAreaText::setTextFamily(const QString& family)
{
    QTextCharFormat format;
    // The list of families wins over the family; both name the new one.
    format.setFontFamily(family);
    format.setFontFamilies({family});
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::setTextSize(int pointSize)
{
    QTextCharFormat format;
    format.setFontPointSize(qMax(pointSize, SMALLEST_POINT_SIZE));
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::increaseOrDecreaseTextSize(KXTextFormatMask mode)
{
    const int step = mode.testFlag(KXTextFormatIncreaseSize) ? 1 : mode.testFlag(KXTextFormatDecreaseSize) ? -1 : 0;
    if (!step)
        return;
    editSelection([step](QTextCursor& cursor) {
        // Each run of the text keeps its own size, one step bigger or smaller.
        const int from = cursor.selectionStart();
        const int to = cursor.selectionEnd();
        QTextCursor run(cursor.document());
        for (int at = from; at < to; ++at) {
            run.setPosition(at);
            run.setPosition(at + 1, QTextCursor::KeepAnchor);
            QTextCharFormat format = run.charFormat();
            const qreal size = format.font().pointSizeF() > 0 ? format.font().pointSizeF() : DEFAULT_POINT_SIZE;
            format.setFontPointSize(qMax<qreal>(size + step, SMALLEST_POINT_SIZE));
            run.mergeCharFormat(format);
        }
    });
}

void KXAreaText::setTextColor(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(color);
    editSelection([&format](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
}

void KXAreaText::setBackgroundColor(const QColor& color)
{
    KXAreaTextState state = textState();
    state.background = color;
    changeTextState(state);
}

void KXAreaText::applyBackgroundColor(const QColor& color)
{
    KXAreaTextState state = textState();
    state.background = color;
    applyTextState(state);
}

void KXAreaText::setOutlineConfig(const KXOutlineConfig& outline)
{
    KXAreaTextState state = textState();
    state.outline = outline;
    changeTextState(state);
}

QString KXAreaText::detectFontFamily(const QString& html, const QString& fallback, bool* mixed) const
{
    QTextDocument copy;
    prepare(copy, html);
    QStringList families;
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().isValid() && !families.contains(fragment.fragment().charFormat().font().family()))
                families << fragment.fragment().charFormat().font().family();
    if (mixed)
        *mixed = families.size() > 1;
    return families.isEmpty() ? fallback : families.first();
}

KXTextFormat KXAreaText::textFormat() const
{
    // Read from the area's document on its thread: a long text's HTML
    // takes a while to read.
    QTextDocument copy;
    const bool own = QThread::currentThread() == thread();
    if (!own)
        prepare(copy, myHtml);
    QTextDocument* document = own ? textDocument() : &copy;
    QTextCursor cursor(document);
    cursor.setPosition(qMin(qMax(selectionStart(), 0) + 1, own ? text().size() : copy.toPlainText().size()));
    KXTextFormat format;
    QFont font = cursor.charFormat().font();
    if (font.pointSizeF() <= 0)
        font.setPointSize(DEFAULT_POINT_SIZE);
    format.setFont(font);
    format.setAlignment(int(cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) |
                       myState.vAlignment);
    if (cursor.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight)
        format.setLineHeight(int(cursor.blockFormat().lineHeight()));
    const QBrush foreground = cursor.charFormat().foreground();
    if (foreground.style() != Qt::NoBrush)
        format.setForeground(foreground.color());
    format.setIndentMargin(KXDistance(myState.hPadding));
    format.setBackground(myState.background);
    format.setOutline(myState.outline);
    return format;
}

KXAreaTextState KXAreaText::textState() const
{
    KXAreaTextState state = myState;
    state.html = myHtml;
    return state;
}

void KXAreaText::applyTextState(const KXAreaTextState& state)
{
    if (state == textState())
        return;
    myHtml = state.html;
    myState = state;
    myState.html.clear();
    announceChange();
}

void KXAreaText::changeTextState(const KXAreaTextState& state)
{
    const KXAreaTextState old = textState();
    if (state == old)
        return;
    if (!parent()) {
        applyTextState(state);
        return;
    }
    QPointer<KXAreaText> guard(this);
    record([guard, state] {
               if (guard)
                   guard->applyTextState(state);
           },
           [guard, old] {
               if (guard)
                   guard->applyTextState(old);
           });
}

void KXAreaText::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    const KXAreaTextState plain;
    const bool formatted = myState.vAlignment != plain.vAlignment || myState.vPadding != plain.vPadding ||
                           myState.hPadding != plain.hPadding || myState.background != plain.background ||
                           myState.outline != plain.outline;
    if (myHtml.isEmpty() && !myTextType && !mySpotColor && !formatted)
        return;
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("text"));
    if (myTextType)
        element.setAttribute(QStringLiteral("type"), myTextType);
    if (mySpotColor)
        element.setAttribute(QStringLiteral("spotcolor"), 1);
    if (formatted) {
        element.setAttribute(QStringLiteral("valign"), myState.vAlignment);
        element.setAttribute(QStringLiteral("vpadding"), myState.vPadding);
        element.setAttribute(QStringLiteral("hpadding"), myState.hPadding);
        element.setAttribute(QStringLiteral("box"), myState.background.name(QColor::HexArgb));
        element.setAttribute(QStringLiteral("outlinecolor"), myState.outline.color().name(QColor::HexArgb));
        element.setAttribute(QStringLiteral("outlinewidth"), myState.outline.width().value());
    }
    element.appendChild(area.ownerDocument().createTextNode(myHtml));
    area.appendChild(element);
}

void KXAreaText::readContent(const QDomElement& area, const KXAreaFileContext&)
{
    const QDomElement element = area.firstChildElement(QStringLiteral("text"));
    if (element.isNull()) {
        // Earlier files kept the plain text as the element's text.
        setHtml(htmlOfPlainText(area.text()));
        setSpotColorApplied(area.attribute(QStringLiteral("spotcolor")) == QLatin1String("1"));
        return;
    }
    KXAreaTextState state;
    state.html = element.text();
    if (element.hasAttribute(QStringLiteral("valign"))) {
        state.vAlignment = element.attribute(QStringLiteral("valign")).toInt();
        state.vPadding = element.attribute(QStringLiteral("vpadding")).toDouble();
        state.hPadding = element.attribute(QStringLiteral("hpadding")).toDouble();
        state.background = QColor(element.attribute(QStringLiteral("box")));
        state.outline.setColor(QColor(element.attribute(QStringLiteral("outlinecolor"))));
        state.outline.setWidth(KXDistance(element.attribute(QStringLiteral("outlinewidth")).toDouble()));
    }
    changeTextState(state);
    setTextType(element.attribute(QStringLiteral("type")).toInt());
    setSpotColorApplied(element.attribute(QStringLiteral("spotcolor")) == QLatin1String("1"));
}
