#include "KXProjectFileContent.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The XML declaration at the start (after a byte order mark), or nothing.
QByteArray declarationOf(const QByteArray& content)
{
    const int start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (content.mid(start, 5) != "<?xml")
        return content.left(start);
    const int end = content.indexOf("?>", start);
    return end < 0 ? QByteArray() : content.left(end + 2);
}

// The double pages are cut out by their bytes: only where every markup
// character is one byte, as in UTF-8 (what the program writes).
bool isByteOriented(const QByteArray& declaration, const QByteArray& content)
{
    if (content.startsWith("\xFE\xFF") || content.startsWith("\xFF\xFE") || content.left(64).contains('\0'))
        return false;
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return true;
    const QByteArray name = declaration.mid(encoding + 8).trimmed().mid(1).trimmed().mid(1).toLower();
    return name.startsWith("utf-8") || name.startsWith("utf8") || name.startsWith("us-ascii");
}

}

KXProjectFileContent KXProjectFileContent::read(const QString& path, const std::atomic<bool>* stop)
{
    KXProjectFileContent result;
    QFile input(path);
    if (!QFileInfo(path).isFile() || !input.open(QIODevice::ReadOnly))
        return result;
    result.myExists = true;
    result.myVerdict = KXProjectFileCheck::checkSize(input.size());
    if (result.myVerdict != KXProjectFileCheck::Acceptable)
        return result;
    // Read once and checked as read: the product is built from exactly the
    // bytes that passed, even when the file changes meanwhile.
    QByteArray content = input.read(KXProjectFileCheck::MAX_FILE_SIZE + 1);
    QVector<KXXmlBoundsScan::Range> doublePages;
    result.myVerdict = KXProjectFileCheck::checkContent(content, stop, &doublePages);
    if (result.myVerdict != KXProjectFileCheck::Acceptable)
        return result;
    result.myDeclaration = declarationOf(content);
    if (doublePages.isEmpty() || !isByteOriented(result.myDeclaration, content)) {
        result.myRoot.setContent(content);
        return result;
    }
    // The root with the gaps between the double pages.
    QByteArray root;
    int from = 0;
    for (const KXXmlBoundsScan::Range& page : qAsConst(doublePages)) {
        root.append(content.constData() + from, page.begin - from);
        from = page.end;
    }
    root.append(content.constData() + from, content.size() - from);
    result.myRoot.setContent(root);
    result.myDoublePages = doublePages;
    result.myContent = std::move(content);
    return result;
}

KXProjectFileContent KXProjectFileContent::cancelledReading()
{
    KXProjectFileContent result;
    result.myExists = true;
    result.myVerdict = KXProjectFileCheck::Cancelled;
    return result;
}

QDomElement KXProjectFileContent::doublePage(int index) const
{
    return parseDoublePage(doublePageText(index));
}

QByteArray KXProjectFileContent::doublePageText(int index) const
{
    const KXXmlBoundsScan::Range page = myDoublePages.value(index);
    return page.end > page.begin ? myDeclaration + myContent.mid(page.begin, page.end - page.begin) : QByteArray();
}

QDomElement KXProjectFileContent::parseDoublePage(const QByteArray& text)
{
    QDomDocument document;
    if (!text.isEmpty())
        document.setContent(text);
    return document.documentElement();
}
