#include "KXProjectFileCheck.h"

#include <QXmlStreamReader>

KXProjectFileCheck::Verdict KXProjectFileCheck::checkSize(qint64 bytes)
{
    return bytes > MAX_FILE_SIZE ? TooLarge : Acceptable;
}

KXProjectFileCheck::Verdict KXProjectFileCheck::checkContent(const QByteArray& content)
{
    Verdict size = checkSize(content.size());
    if (size != Acceptable)
        return size;
    QXmlStreamReader reader(content);
    int depth = 0;
    int elements = 0;
    int doublePages = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MAX_DEPTH)
                return TooDeep;
            if (++elements > MAX_ELEMENTS)
                return TooManyElements;
            if (reader.name() == QLatin1String("scene") && ++doublePages > MAX_DOUBLE_PAGES)
                return TooManyDoublePages;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return HasDocumentType;
        default:
            break;
        }
    }
    return reader.hasError() ? NotWellFormed : Acceptable;
}

QString KXProjectFileCheck::describe(Verdict verdict)
{
    switch (verdict) {
    case Acceptable:
        return QStringLiteral("acceptable");
    case TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(MAX_FILE_SIZE);
    case TooDeep:
        return QStringLiteral("nested deeper than %1 levels").arg(MAX_DEPTH);
    case TooManyDoublePages:
        return QStringLiteral("more than %1 double pages").arg(MAX_DOUBLE_PAGES);
    case TooManyElements:
        return QStringLiteral("more than %1 elements").arg(MAX_ELEMENTS);
    case HasDocumentType:
        return QStringLiteral("a document type declaration");
    case NotWellFormed:
        return QStringLiteral("not well-formed XML");
    }
    return QString();
}
