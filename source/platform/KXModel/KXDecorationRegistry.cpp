/*
 * Loads cliparts and masks, keeps them by id and serves them to panes, drags and template saving.
 * init() reads the catalogue, then loose pictures, then the user's templates, each step skipping
 * ids already held. All of them end in add(), which takes ownership; pointers handed out by the
 * lookups and lists stay the registry's. Image files and template configurations sit in separate
 * tables under the same id string. Ids read are collected for consumeReadDecorations(), and
 * reloaded tells listeners to read the registry again.
 */
#include "KXDecorationRegistry.h"

#include "KXDirectoryConfig.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

namespace {
// Both words serve as tag names in the catalogue and as the kind stored in user template files.
// Changing MASK would make saved mask templates load as cliparts, since addUserTemplate() treats
// any other kind as a clipart.
const QString CLIPART = QStringLiteral("clipart");
const QString MASK = QStringLiteral("mask");

// Splits a comma-separated attribute into categories; blanks around a name are dropped.
KXThematicCategorySet categoriesOf(const QString& names)
{
    KXThematicCategorySet categories;
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString internal = name.trimmed();
        KXThematicCategory category(internal, QString());
        // A name that belongs to a fixed category is replaced by that category object; other names
        // keep the one built from the name with an empty second argument.
        for (const KXThematicCategory& fixed : {KXThematicCategory::frames(), KXThematicCategory::passpartouts(),
                                                KXThematicCategory::linnenCapable()}) {
            if (fixed.internalName() == internal)
                category = fixed;
        }
        // The prefix is 10 characters long, so "spotcolor-gold" hands "gold" on.
        if (internal.startsWith(QLatin1String("spotcolor-")))
            category = KXThematicCategory::fromSpotColorName(internal.mid(10));
        categories.insert(category);
    }
    return categories;
}

// Height divided by width, asked of the image reader without decoding the picture: 200 wide and
// 100 high gives 0.5. A file whose size can't be read, or whose width is 0, counts as square.
qreal ratioOf(const QString& path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() && size.width() > 0 ? qreal(size.height()) / size.width() : 1.0;
}

// The colours an SVG is drawn with: its fill and stroke colours written
// as "#rrggbb", each once, in the order they appear.
QList<QRgb> colorsOf(const QString& path)
{
    QList<QRgb> colors;
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return colors;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return colors;
    // Matches the attribute form fill="#1f3a5f" as well as the style form fill:#1f3a5f. Named
    // colours and three-digit values are not picked up.
    static const QRegularExpression paint(QStringLiteral("(?:fill|stroke)\\s*[=:]\\s*\"?(#[0-9a-fA-F]{6})"));
    auto match = paint.globalMatch(QString::fromUtf8(file.readAll()));
    while (match.hasNext()) {
        // The value carries full opacity, #1f3a5f becoming 0xff1f3a5f, and is the form in which
        // addUserTemplate() looks up replacements.
        const QRgb color = QColor(match.next().captured(1)).rgba();
        if (!colors.contains(color))
            colors << color;
    }
    return colors;
}
}

// Takes ownership of the decoration. A pointer may be handed over only once, as each call starts a
// shared ownership of its own. A decoration already held under the id is released, and pointers to
// it must not be used afterwards.
void KXDecorationRegistry::add(KXAbstractDecoration* decoration)
{
    if (!decoration)
        return;
    myDecorations.insert(decoration->designElementID().toString(), std::shared_ptr<KXAbstractDecoration>(decoration));
    // A decoration that brings its picture is drawn from it.
    if (!decoration->filePath().isEmpty())
        myImageFiles.insert(decoration->designElementID().toString(), decoration->filePath());
}

KXAbstractDecoration* KXDecorationRegistry::find(const KXDesignElementID& id) const
{
    const auto found = myDecorations.find(id.toString());
    return found == myDecorations.end() ? nullptr : found->get();
}

KXDecorationClipart* KXDecorationRegistry::clipart(const KXDesignElementID& id) const
{
    // The cast yields null for an unknown id and also for an id that belongs to a mask.
    return dynamic_cast<KXDecorationClipart*>(find(id));
}

KXDecorationMask* KXDecorationRegistry::mask(const KXDesignElementID& id) const
{
    return dynamic_cast<KXDecorationMask*>(find(id));
}

// Expects UTF-8 text with one id per line, as writeIds() produces it. Data without the registry's
// format gives an empty list; whether an id is registered is left to the callers.
QList<KXDesignElementID> KXDecorationRegistry::readIds(const QMimeData* mimeData)
{
    QList<KXDesignElementID> ids;
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return ids;
    const QStringList lines = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        ids << KXDesignElementID(line.trimmed());
    return ids;
}

void KXDecorationRegistry::writeIds(const QList<KXDesignElementID>& ids, QMimeData* mimeData)
{
    QStringList lines;
    for (const KXDesignElementID& id : ids)
        lines << id.toString();
    // Unlike readIds(), this needs a non-null mimeData.
    mimeData->setData(mimeType(), lines.join(QLatin1Char('\n')).toUtf8());
}

QList<KXDecorationClipart*> KXDecorationRegistry::findCliparts(const QMimeData* mimeData) const
{
    QList<KXDecorationClipart*> result;
    for (const KXDesignElementID& id : readIds(mimeData)) {
        // Masks and unknown ids are passed over, while the cliparts keep the order of the dragged
        // ids.
        if (KXDecorationClipart* found = clipart(id))
            result << found;
    }
    return result;
}

KXDecorationMask* KXDecorationRegistry::findMask(const QMimeData* mimeData) const
{
    for (const KXDesignElementID& id : readIds(mimeData)) {
        // The first id that is a mask wins; cliparts before it are ignored.
        if (KXDecorationMask* found = mask(id))
            return found;
    }
    return nullptr;
}

void KXDecorationRegistry::insertDecoration(KXAbstractDecoration* decoration)
{
    if (!decoration)
        return;
    const int jigType = decoration->jigType();
    const KXDesignElementID id = decoration->designElementID();
    add(decoration);
    // Noted before the signal goes out, so a slot connected to reloaded can already fetch the
    // decoration with consumeLastAddedDecoration().
    myLastAdded.insert(jigType, id);
    emit reloaded();
}

KXAbstractDecoration* KXDecorationRegistry::consumeLastAddedDecoration(int jigType)
{
    // take() removes the note for this jig type and leaves those of other types alone. Of several
    // decorations added in between, the latest is the one returned.
    return find(myLastAdded.take(jigType));
}

KXAbstractDecorationList KXDecorationRegistry::decorations() const
{
    QStringList ids = myDecorations.keys();
    // The ids are sorted as text, which gives the panes a fixed order: "10" comes before "9".
    std::sort(ids.begin(), ids.end());
    KXAbstractDecorationList result;
    for (const QString& id : ids)
        result << myDecorations.value(id).get();
    return result;
}

KXThematicCategorySet KXDecorationRegistry::allCategories() const
{
    return decorations().unitedCategories();
}

int KXDecorationRegistry::readCatalogue()
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("decorations.xml")));
    QDomDocument document;
    // A catalogue that is absent or not well-formed counts as nothing read, and init() goes on
    // with the loose pictures.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return 0;
    // File attributes are resolved against the catalogue's own folder.
    const QDir resources = QFileInfo(file).dir();
    int read = 0;
    for (QDomElement entry = document.documentElement().firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        const KXDesignElementID id(entry.attribute(QStringLiteral("id")));
        // The first entry with an id wins. Decorations already held are not replaced, so pointers
        // to them stay valid when the catalogue is read again.
        if (!id.isValid() || myDecorations.contains(id.toString()))
            continue;
        const QString path = QFileInfo(resources.filePath(entry.attribute(QStringLiteral("file")))).absoluteFilePath();
        KXAbstractDecoration* decoration = nullptr;
        // The tag name decides the class; elements with other tags are skipped before anything is
        // created or counted.
        if (entry.tagName() == MASK)
            decoration = new KXDecorationMask(id, ratioOf(path));
        else if (entry.tagName() == CLIPART)
            decoration = new KXDecorationClipart(id, ratioOf(path));
        else
            continue;
        // The three attributes feed separate category types, which the filter and the panes query
        // independently.
        KXCategorization categories;
        categories.insert(KXCategoryType::Thematic, categoriesOf(entry.attribute(QStringLiteral("categories"))));
        categories.insert(KXCategoryType::Primary, categoriesOf(entry.attribute(QStringLiteral("primary"))));
        categories.insert(KXCategoryType::Restriction, categoriesOf(entry.attribute(QStringLiteral("restrictions"))));
        decoration->setCategories(categories);
        decoration->setFilePath(path);
        decoration->setColors(colorsOf(path));
        add(decoration);
        myImageFiles.insert(id.toString(), path);
        myReadIds << id;
        ++read;
    }
    return read;
}

// The order matters: a user template is built from its base decoration, so the catalogue and the
// loose pictures must be registered before the templates are read.
void KXDecorationRegistry::init()
{
    int read = readCatalogue();
    const QDir folder(KXDirectoryConfig::resource(QStringLiteral("cliparts")));
    const QStringList files = folder.entryList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        // The id is the file name without its last suffix. tree.png and tree.svg therefore share
        // the id "tree"; in name order the PNG is registered and the SVG skipped.
        const KXDesignElementID id(QFileInfo(name).completeBaseName());
        // Made absolute like the catalogue's paths so that the two compare equal. A picture listed
        // there under another id would otherwise be registered a second time under its file name.
        const QString path = QFileInfo(folder.filePath(name)).absoluteFilePath();
        // The catalogue's pictures are known under their ids.
        if (myDecorations.contains(id.toString()) || myImageFiles.key(path).size() > 0)
            continue;
        auto* clipart = new KXDecorationClipart(id, ratioOf(path));
        clipart->setColors(colorsOf(path));
        clipart->setFilePath(path);
        add(clipart);
        myImageFiles.insert(id.toString(), path);
        myReadIds << id;
        ++read;
    }
    // readUserTemplates() returns no count, so growth of myReadIds shows whether it added
    // something.
    const int before = myReadIds.size();
    readUserTemplates();
    if (read > 0 || myReadIds.size() > before)
        emit reloaded();
}

QString KXDecorationRegistry::userTemplateFolder()
{
    return QDir(KXDirectoryConfig::dataHome()).filePath(QStringLiteral("usertemplates"));
}

KXJigKey KXDecorationRegistry::saveClipartTemplate(const KXAbstractDecoration* decoration,
                                                   const KXClipartConfiguration& configuration)
{
    return saveTemplate(CLIPART, decoration, configuration);
}

KXJigKey KXDecorationRegistry::saveMaskFrameTemplate(const KXAbstractDecoration* decoration,
                                                     const KXClipartConfiguration& configuration)
{
    // Stored under the clipart kind, so the template comes back as a KXDecorationClipart and not
    // as a mask.
    return saveTemplate(CLIPART, decoration, configuration);
}

KXJigKey KXDecorationRegistry::saveMaskTemplate(const KXConfiguredDecoration& decoration)
{
    // An id that is not registered gives a null decoration, which saveTemplate() answers with a
    // default KXJigKey.
    return saveTemplate(MASK, find(decoration.designElementID()), decoration.configuration());
}

KXClipartConfiguration KXDecorationRegistry::templateConfiguration(const KXDesignElementID& id) const
{
    return myTemplateConfigurations.value(id.toString());
}

// Writes the picture first, then the XML, and registers the template only when both steps have
// succeeded. A failure on the way returns a default KXJigKey and leaves the registry unchanged.
KXJigKey KXDecorationRegistry::saveTemplate(const QString& kind, const KXAbstractDecoration* decoration,
                                            const KXClipartConfiguration& configuration)
{
    if (!decoration || !QDir().mkpath(userTemplateFolder()))
        return KXJigKey();
    // "user-" followed by 32 hex digits. The id is also the base name of both files, and
    // readUserTemplates() takes it back from there.
    const KXDesignElementID id(QStringLiteral("user-") + QUuid::createUuid().toString(QUuid::Id128));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("usertemplate"));
    root.setAttribute(QStringLiteral("kind"), kind);
    root.setAttribute(QStringLiteral("base"), decoration->designElementID().toString());
    root.setAttribute(QStringLiteral("spotcolor"), configuration.spotColorEnabled() ? 1 : 0);
    root.setAttribute(QStringLiteral("mirror"), configuration.mirrorRule());
    const KXColorReplacementInstructions colors = configuration.colorReplacements();
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        QDomElement color = document.createElement(QStringLiteral("color"));
        // The key is written as a decimal number, which readUserTemplates() reads with toUInt();
        // the replacement is written with its alpha, as in #ff1f3a5f.
        color.setAttribute(QStringLiteral("source"), it.key());
        color.setAttribute(QStringLiteral("value"), it.value().name(QColor::HexArgb));
        root.appendChild(color);
    }
    document.appendChild(root);
    const QDir folder(userTemplateFolder());
    // The template's picture is drawn as configured, so it shows as saved.
    const QString baseImage = myImageFiles.value(decoration->designElementID().toString());
    const QImage picture = baseImage.isEmpty() ? QImage() : configuration.appliedTo(QImage(baseImage));
    const QString pictureFile = folder.filePath(id.toString() + QStringLiteral(".png"));
    // A null picture is no failure: the template is then saved without one, and addUserTemplate()
    // falls back on the base's image.
    if (!picture.isNull() && !picture.save(pictureFile))
        return KXJigKey();
    // QSaveFile puts the file in place only on commit(), so an interrupted write leaves no partial
    // XML to be read at the next start.
    QSaveFile file(folder.filePath(id.toString() + QStringLiteral(".xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toByteArray()) < 0 || !file.commit())
        return KXJigKey();
    addUserTemplate(kind, id, decoration, configuration);
    // The user's new template is shown in its pane at once.
    myLastAdded.insert(find(id)->jigType(), id);
    emit reloaded();
    return KXJigKey(id);
}

void KXDecorationRegistry::readUserTemplates()
{
    const QDir folder(userTemplateFolder());
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const KXDesignElementID id(QFileInfo(name).completeBaseName());
        // Templates saved during this run are registered already and must not be created again.
        if (myDecorations.contains(id.toString()))
            continue;
        QFile file(folder.filePath(name));
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            continue;
        const QDomElement root = document.documentElement();
        const KXAbstractDecoration* base = find(KXDesignElementID(root.attribute(QStringLiteral("base"))));
        // A template can't be built without its base, which supplies ratio, colours and
        // categories; it is skipped and its file stays.
        if (!base)
            continue;
        KXClipartConfiguration configuration;
        configuration.setSpotColorEnabled(root.attribute(QStringLiteral("spotcolor")) == QLatin1String("1"));
        configuration.toggleMirrorRule(root.attribute(QStringLiteral("mirror")).toInt());
        for (QDomElement color = root.firstChildElement(QStringLiteral("color")); !color.isNull();
             color = color.nextSiblingElement(QStringLiteral("color")))
            configuration.setReplacementColor(color.attribute(QStringLiteral("source")).toUInt(),
                                              QColor(color.attribute(QStringLiteral("value"))));
        addUserTemplate(root.attribute(QStringLiteral("kind")), id, base, configuration);
    }
}

void KXDecorationRegistry::addUserTemplate(const QString& kind, const KXDesignElementID& id,
                                           const KXAbstractDecoration* base,
                                           const KXClipartConfiguration& configuration)
{
    // The cast gives both branches of the conditional the same pointer type.
    KXAbstractDecoration* created = kind == MASK
                                        ? static_cast<KXAbstractDecoration*>(new KXDecorationMask(id, base->heightToWidthRatio()))
                                        : new KXDecorationClipart(id, base->heightToWidthRatio());
    // The template shows its colours as the user chose them.
    QList<QRgb> colors;
    const KXColorReplacementInstructions replaced = configuration.colorReplacements();
    for (QRgb color : base->colors()) {
        // A colour without a replacement stands for itself. If the base has red and blue and blue
        // is replaced by red, the template lists red once.
        const QRgb shown = replaced.value(color, QColor::fromRgba(color)).rgba();
        if (!colors.contains(shown))
            colors << shown;
    }
    created->setColors(colors);
    created->setSpotColor(base->spotColor());
    created->setCategories(base->categories());
    created->setFilePath(base->filePath());
    const QString picture = QDir(userTemplateFolder()).filePath(id.toString() + QStringLiteral(".png"));
    // The picture saved with the template comes first, since it shows the configuration; otherwise
    // the base's image is used.
    const QString image = QFileInfo::exists(picture) ? picture : myImageFiles.value(base->designElementID().toString());
    // Must run before the next step: add() records the base's file path as the template's image,
    // and the insert after it puts the chosen image in its place.
    add(created);
    if (!image.isEmpty())
        myImageFiles.insert(id.toString(), image);
    myTemplateConfigurations.insert(id.toString(), configuration);
    myReadIds << id;
}

QList<KXDesignElementID> KXDecorationRegistry::consumeReadDecorations()
{
    // Swapping with an empty list hands each collected id out once. Templates saved by the user
    // are among them, as addUserTemplate() records them too.
    QList<KXDesignElementID> read;
    read.swap(myReadIds);
    return read;
}

QList<KXDecorationClipart*> KXDecorationRegistry::cliparts() const
{
    QStringList ids = myDecorations.keys();
    std::sort(ids.begin(), ids.end());
    QList<KXDecorationClipart*> result;
    for (const QString& id : ids) {
        // The cast leaves the masks out; the order is the same as in decorations().
        if (auto* found = dynamic_cast<KXDecorationClipart*>(myDecorations.value(id).get()))
            result << found;
    }
    return result;
}

QString KXDecorationRegistry::imageFile(const KXDesignElementID& id) const
{
    // An id without a recorded picture gives an empty string, which callers test before loading.
    return myImageFiles.value(id.toString());
}
