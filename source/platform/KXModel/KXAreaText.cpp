#include "KXAreaText.h"

#include <QDomDocument>
#include <QTextCursor>

namespace {
QString htmlOfPlainText(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QTextDocument document;
    document.setPlainText(text);
    return document.toHtml();
}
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
    if (!myDocument)
        myDocument = new QTextDocument(const_cast<KXAreaText*>(this));
    myDocument->setHtml(myHtml);
    myDocumentHtml = myHtml;
}

QString KXAreaText::text() const
{
    // Kept apart from the shown document, so that any thread may ask.
    if (myPlainTextOf != myHtml) {
        QTextDocument document;
        document.setHtml(myHtml);
        myPlainText = myHtml.isEmpty() ? QString() : document.toPlainText();
        myPlainTextOf = myHtml;
    }
    return myPlainText;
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
    QTextDocument copy;
    copy.setHtml(myHtml);
    const int length = copy.toPlainText().size();
    const int at = myTextCursor < 0 ? length : qMin(myTextCursor, length);
    QTextCursor cursor(&copy);
    cursor.setPosition(at);
    cursor.insertText(text);
    setHtml(copy.toHtml());
    myTextCursor = at + text.size();
}

bool KXAreaText::removeSelectedText()
{
    if (mySelectedText.isEmpty())
        return false;
    QTextDocument copy;
    copy.setHtml(myHtml);
    const int at = copy.toPlainText().indexOf(mySelectedText);
    if (at < 0)
        return false;
    QTextCursor cursor(&copy);
    cursor.setPosition(at);
    cursor.setPosition(at + mySelectedText.size(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    mySelectedText.clear();
    setHtml(copy.toPlainText().isEmpty() ? QString() : copy.toHtml());
    return true;
}

void KXAreaText::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    if (myHtml.isEmpty() && !myTextType && !mySpotColor)
        return;
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("text"));
    if (myTextType)
        element.setAttribute(QStringLiteral("type"), myTextType);
    if (mySpotColor)
        element.setAttribute(QStringLiteral("spotcolor"), 1);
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
    setHtml(element.text());
    setTextType(element.attribute(QStringLiteral("type")).toInt());
    setSpotColorApplied(element.attribute(QStringLiteral("spotcolor")) == QLatin1String("1"));
}
