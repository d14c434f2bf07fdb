#include "KXAutosaveReduction.h"

#include <QDomElement>
#include <QFile>
#include <QXmlStreamReader>
#include <QDomText>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace {
// A track or text that a copy may leave out, where it stood, what it holds.
struct Part
{
    QDomElement element;
    QDomNode parent;
    QDomNode next;
    QString key;
    qint64 bytes = 0;
    bool held = false;
    bool gone = false;
};

QString contentOf(const QDomElement& element)
{
    const QDomNode first = element.firstChild();
    return first.isText() ? first.toText().data() : QString();
}

// A track by its name and number of points (its text may be written with
// other digits by another program), a text by what it says.
QString trackKey(const QString& name, const QStringRef& points)
{
    return QStringLiteral("track:%1:%2").arg(points.isEmpty() ? 0 : points.count(QLatin1Char(';')) + 1).arg(name);
}

QString textKey(const QStringRef& html)
{
    return QStringLiteral("text:%1:%2").arg(html.size()).arg(qHash(html), 0, 16);
}

QString keyOf(const QDomElement& element)
{
    const QString content = contentOf(element);
    return element.tagName() == QLatin1String("track") ? trackKey(element.attribute(QStringLiteral("name")), &content)
                                                        : textKey(&content);
}

// Tracks of maps, and the texts of text areas.
bool isPart(const QDomElement& element)
{
    if (element.tagName() == QLatin1String("track"))
        return true;
    return element.tagName() == QLatin1String("text") && element.parentNode().toElement().tagName() == QLatin1String("area");
}

template <class Visit>
void visitParts(const QDomElement& root, Visit visit)
{
    for (QDomElement scene = root.firstChildElement(QStringLiteral("scene")); !scene.isNull();
         scene = scene.nextSiblingElement(QStringLiteral("scene"))) {
        // Areas lie in pages, maps' tracks one level deeper: a walk of the
        // few levels below each double page.
        QVector<QDomElement> open{scene};
        while (!open.isEmpty()) {
            const QDomElement element = open.takeLast();
            for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                if (isPart(child))
                    visit(child, scene);
                else
                    open.append(child);
            }
        }
    }
}

int doublePageOf(const QDomElement& scene)
{
    int index = 1;
    for (QDomElement before = scene.previousSiblingElement(QStringLiteral("scene")); !before.isNull();
         before = before.previousSiblingElement(QStringLiteral("scene")))
        ++index;
    return index;
}

// The first words of a text area's HTML, without its markup.
QString beginningOf(const QString& html)
{
    const int body = html.indexOf(QLatin1String("<body"));
    QString text = html.mid(body < 0 ? 0 : body, 4000);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text = text.simplified();
    return text.size() > 30 ? text.left(30) + QStringLiteral("…") : text;
}
}

QSet<QString> KXAutosaveReduction::partsOf(const QDomDocument& document)
{
    QSet<QString> parts;
    visitParts(document.documentElement(), [&parts](const QDomElement& element, const QDomElement&) {
        parts.insert(keyOf(element));
    });
    return parts;
}

QSet<QString> KXAutosaveReduction::partsOfFile(const QString& path)
{
    QSet<QString> parts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > KXProjectFileCheck::MAX_FILE_SIZE)
        return parts;
    QXmlStreamReader reader(&file);
    QStringList open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const bool track = reader.name() == QLatin1String("track");
            const bool text = reader.name() == QLatin1String("text") && open.value(open.size() - 1) == QLatin1String("area");
            open << reader.name().toString();
            if (!track && !text)
                continue;
            const QString name = reader.attributes().value(QStringLiteral("name")).toString();
            const QString content = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            open.removeLast();
            parts.insert(track ? trackKey(name, &content) : textKey(&content));
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            open.removeLast();
        }
    }
    return reader.hasError() ? QSet<QString>() : parts;
}

namespace {
// Leaving out tracks and texts helps these.
bool tooBig(KXProjectFileCheck::Verdict verdict)
{
    return verdict == KXProjectFileCheck::TooLarge || verdict == KXProjectFileCheck::TextTooLong;
}

// Leaving out the last double pages helps these.
bool tooMany(KXProjectFileCheck::Verdict verdict)
{
    return verdict == KXProjectFileCheck::TooManyDoublePages || verdict == KXProjectFileCheck::TooManyElements;
}

int elementsIn(const QDomElement& element)
{
    int count = 1;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        count += elementsIn(child);
    return count;
}

// A double page taken out of the document, and the node it stood before.
struct TakenPage
{
    QDomElement scene;
    QDomNode next;
};

// The last double pages, taken out of the document (the last first) so
// that it keeps within the bounds of double pages and elements; *first is
// the number of the first of them.
QVector<TakenPage> takeLastDoublePages(QDomDocument& document, int* first)
{
    QDomElement root = document.documentElement();
    QVector<QDomElement> scenes;
    for (QDomElement scene = root.firstChildElement(QStringLiteral("scene")); !scene.isNull();
         scene = scene.nextSiblingElement(QStringLiteral("scene")))
        scenes.append(scene);
    int elements = elementsIn(root);
    QVector<TakenPage> taken;
    // The first double page (the cover) always stays.
    for (int kept = scenes.size();
         kept > 1 && (kept > KXProjectFileCheck::MAX_DOUBLE_PAGES || elements > KXProjectFileCheck::MAX_ELEMENTS);) {
        const QDomElement scene = scenes.at(--kept);
        elements -= elementsIn(scene);
        taken.append({scene, scene.nextSibling()});
        root.removeChild(scene);
    }
    *first = scenes.size() - taken.size() + 1;
    return taken;
}

QString describeDoublePages(int first, int last)
{
    return first == last ? KXAutosaveReduction::tr("die Doppelseite %1").arg(first)
                         : KXAutosaveReduction::tr("die Doppelseiten %1 bis %2").arg(first).arg(last);
}
}

bool KXAutosaveReduction::canHelp(KXProjectFileCheck::Verdict verdict)
{
    return tooBig(verdict) || tooMany(verdict);
}

QByteArray KXAutosaveReduction::within(QDomDocument& document, const QByteArray& text,
                                       KXProjectFileCheck::Verdict verdict, const QSet<QString>& held,
                                       QStringList* leftOut, QSet<QString>* parts)
{
    if (!canHelp(verdict))
        return QByteArray();
    QByteArray reduced = text;
    KXProjectFileCheck::Verdict now = verdict;
    QVector<TakenPage> takenPages;
    int firstTaken = 0;
    if (tooMany(verdict)) {
        takenPages = takeLastDoublePages(document, &firstTaken);
        reduced = document.toByteArray();
        now = KXProjectFileCheck::checkContent(reduced);
    }
    QVector<Part> candidates;
    QHash<QString, QString> descriptions;
    const QLocale german(QLocale::German, QLocale::Germany);
    visitParts(document.documentElement(), [&](const QDomElement& element, const QDomElement& scene) {
        Part part;
        part.element = element;
        part.parent = element.parentNode();
        part.key = keyOf(element);
        part.bytes = contentOf(element).size();
        part.held = held.contains(part.key);
        const int page = doublePageOf(scene);
        descriptions.insert(part.key,
                            element.tagName() == QLatin1String("track")
                                ? tr("der GPS-Track „%1“ (Doppelseite %2)").arg(element.attribute(QStringLiteral("name"))).arg(page)
                                : tr("der Text „%1“ (Doppelseite %2, %3 MB)")
                                      .arg(beginningOf(contentOf(element)))
                                      .arg(page)
                                      .arg(german.toString(part.bytes / (1024.0 * 1024.0), 'f', 1)));
        candidates.append(part);
    });
    // What the last copy did not hold goes first; within each, the largest.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Part& a, const Part& b) {
        return a.held != b.held ? !a.held : a.bytes > b.bytes;
    });
    // In the order of their removal; each with the node it stood before then.
    QVector<int> removals;
    bool tookAny = true;
    while (tooBig(now) && tookAny) {
        // Enough to make up for the excess (or every text beyond the bound
        // of one text), then the bounds are checked anew.
        const qint64 excess = now == KXProjectFileCheck::TooLarge ? reduced.size() - KXProjectFileCheck::MAX_FILE_SIZE : 0;
        qint64 freed = 0;
        tookAny = false;
        for (int i = 0; i < candidates.size(); ++i) {
            Part& part = candidates[i];
            if (part.gone || (now == KXProjectFileCheck::TextTooLong && part.bytes <= KXProjectFileCheck::MAX_TEXT_BYTES))
                continue;
            part.next = part.element.nextSibling();
            part.parent.removeChild(part.element);
            part.gone = true;
            removals.append(i);
            freed += part.bytes;
            tookAny = true;
            if (now == KXProjectFileCheck::TooLarge && freed >= excess)
                break;
        }
        if (tookAny) {
            reduced = document.toByteArray();
            now = KXProjectFileCheck::checkContent(reduced);
        }
    }
    const bool helped = now == KXProjectFileCheck::Acceptable;
    if (helped && parts)
        *parts = partsOf(document);
    // The document goes back as it was, in the reverse order of the
    // removals: the product's state when the job was made.
    for (int r = removals.size() - 1; r >= 0; --r) {
        Part& part = candidates[removals.at(r)];
        if (part.next.isNull())
            part.parent.appendChild(part.element);
        else
            part.parent.insertBefore(part.element, part.next);
        if (helped && leftOut)
            leftOut->prepend(descriptions.value(part.key));
    }
    for (int t = takenPages.size() - 1; t >= 0; --t) {
        const TakenPage& page = takenPages.at(t);
        if (page.next.isNull())
            document.documentElement().appendChild(page.scene);
        else
            document.documentElement().insertBefore(page.scene, page.next);
    }
    if (helped && leftOut && !takenPages.isEmpty())
        leftOut->append(describeDoublePages(firstTaken, firstTaken + takenPages.size() - 1));
    return now == KXProjectFileCheck::Acceptable ? reduced : QByteArray();
}
