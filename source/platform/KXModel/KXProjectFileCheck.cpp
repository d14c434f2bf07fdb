#include "KXProjectFileCheck.h"

#include <QCoreApplication>
#include <QLocale>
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

QString KXProjectFileCheck::describeForUser(Verdict verdict)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto text = [](const char* source) { return QCoreApplication::translate("KXProjectFileCheck", source); };
    switch (verdict) {
    case Acceptable:
        return QString();
    case TooLarge:
        return text("Die Projektdatei würde größer als %1 MB.").arg(MAX_FILE_SIZE / (1024 * 1024));
    case TooDeep:
        return text("Das Projekt ist tiefer als %1 Ebenen verschachtelt.").arg(MAX_DEPTH);
    case TooManyDoublePages:
        return text("Das Projekt hat mehr als %1 Doppelseiten.").arg(german.toString(MAX_DOUBLE_PAGES));
    case TooManyElements:
        return text("Das Projekt hat mehr als %1 Elemente.").arg(german.toString(MAX_ELEMENTS));
    case HasDocumentType:
    case NotWellFormed:
        return text("Die Projektdatei wäre nicht lesbar.");
    }
    return QString();
}
