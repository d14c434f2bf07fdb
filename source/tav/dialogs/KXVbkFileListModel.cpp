/*
 * Lists the project files of one article as a flat model and feeds a view with label, preview and
 * item size. init() fills the file list; data() parses a project's XML only when a role that needs
 * it is asked for and the cache has no answer. Both caches use the absolute path as key and not
 * the row, so refilling the list cannot give a label or picture to the wrong file. A request to
 * clear the selection passes through as a signal, since the model holds no view.
 */
#include "KXVbkFileListModel.h"

#include "KXApplicationLocale.h"
#include "KXDirectoryConfig.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace {
// A file that cannot be opened or parsed gives an empty document. Callers need no test for it: a
// search in it finds nothing, and its root has an empty tag name.
QDomDocument loadDocument(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    QDomDocument document;
    if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input))
        return QDomDocument();
    return document;
}
}

// The cache holds up to 100 previews, as each one is inserted at cost 1.
KXVbkFileListModel::KXVbkFileListModel(const QString& name, QObject* parent)
    : QAbstractListModel(parent), myPreviews(100), myName(name), myLocaleName(KXApplicationLocale::name())
{
    init();
}

QStringList KXVbkFileListModel::folders(const QString& name)
{
    const QString key = QStringLiteral("default_vbk") + QLatin1Char('/') + name;
    return {KXDirectoryConfig::resource(key), KXDirectoryConfig::dataHome() + QLatin1Char('/') + key};
}

void KXVbkFileListModel::init()
{
    beginResetModel();
    myFiles.clear();
    // Each folder's files are sorted by name and follow those of the folder before. A missing
    // folder adds nothing, and a file name present in both is listed twice.
    for (const QString& folder : folders(myName))
        myFiles << QDir(folder).entryInfoList({QStringLiteral("*.vbk")}, QDir::Files, QDir::Name);
    endResetModel();
}

QFileInfo KXVbkFileListModel::vbkFileAtIndex(const QModelIndex& index) const
{
    if (index.row() < 0 || index.row() >= myFiles.size())
        return QFileInfo();
    return myFiles.at(index.row());
}

// Const because the dialog reaches the model through an index, which gives only a const pointer.
void KXVbkFileListModel::clearCurrentSelection() const
{
    emit clearSelection();
}

QString KXVbkFileListModel::exctractLabel(const QFileInfo& file) const
{
    const QString key = file.absoluteFilePath();
    const auto cached = myLabels.constFind(key);
    if (cached != myLabels.constEnd())
        return cached.value();
    QString label;
    const QDomDocument document = loadDocument(file);
    const QDomNodeList names = document.elementsByTagName(QStringLiteral("displaynames"));
    if (!names.isEmpty()) {
        const QDomNodeList children = names.at(0).childNodes();
        for (int i = 0; i < children.size(); ++i) {
            const QDomElement child = children.at(i).toElement();
            // A locale name of "de" matches the languages "de" and "de_DE". Text and comment nodes
            // become null elements and are skipped.
            if (!child.isNull() && child.attribute(QStringLiteral("language")).startsWith(myLocaleName)) {
                label = child.attribute(QStringLiteral("value"));
                break;
            }
        }
    }
    // An empty label is stored too, so a file without a match is not parsed again.
    myLabels.insert(key, label);
    return label;
}

QVariant KXVbkFileListModel::exctractPreview(const QFileInfo& file) const
{
    const QString key = file.absoluteFilePath();
    if (QVariant* cached = myPreviews.object(key))
        return cached->canConvert<QPixmap>() ? cached->value<QPixmap>() : QPixmap();
    const QDomDocument document = loadDocument(file);
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("fotobook"))
        return QVariant();
    const QString path = file.absolutePath() + QLatin1Char('/') + root.attribute(QStringLiteral("imagedir")) +
                         QLatin1Char('/') + QStringLiteral("preview.png");
    QImage image(path);
    QPixmap preview;
    // Scaling keeps the ratio and also enlarges: 400 x 300 becomes 200 x 150, and 100 x 50 becomes
    // 200 x 100.
    if (!image.isNull())
        preview = QPixmap::fromImage(image.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The cache takes ownership of the variant. For a missing picture a null pixmap is stored, so
    // the disk is not asked again while the entry lasts.
    myPreviews.insert(key, new QVariant(preview), 1);
    return preview;
}

QModelIndex KXVbkFileListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int KXVbkFileListModel::rowCount(const QModelIndex&) const
{
    return myFiles.size();
}

int KXVbkFileListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant KXVbkFileListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= myFiles.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return exctractLabel(myFiles.at(index.row()));
    case Qt::DecorationRole:
        return exctractPreview(myFiles.at(index.row()));
    case Qt::SizeHintRole:
        // The picture takes up to 200 of the height, which leaves 30 for the label.
        return QSize(200, 230);
    default:
        return QVariant();
    }
}
