/*
 * Lists a book template's double pages as rows with name and preview, and turns a row into drag
 * data and back. setBookTemplate fills the page list, from which rowCount, data and doublePageAt
 * answer; previews are drawn on first request and cached by row. A drag carries only the
 * template's id and two indexes, so readMimeData returns a template without pages, and
 * setBookTemplate looks up such a template in the registry.
 */
#include "KXBookTemplateListModel.h"

#include "KXDesignStyleRegistry.h"
#include "KXDoublePagePreviewPainter.h"

#include <QMimeData>

namespace {
const QString DESIGN_ELEMENT_ID = QStringLiteral("text/tav.bookTemplatesDesignElementId");
const QString DOUBLE_PAGE_INDEX = QStringLiteral("text/tav.bookTemplatesDoublePageIndex");
// Twice as wide as high, matching preferedIconRatio.
const QSize PREVIEW_SIZE(300, 150);
}

KXBookTemplateListModel::KXBookTemplateListModel(QObject* parent) : KXContentListModel(parent) {}

void KXBookTemplateListModel::setBookTemplate(const KXDesignStyle& bookTemplate)
{
    KXDesignStyle shown = bookTemplate;
    if (shown.isValid() && shown.doublePages().isEmpty()) {
        const KXDesignStyle known =
            KXDesignStyleRegistry::instance()->findStyleByDesignElementId(bookTemplate.designElementID());
        // When the registry does not know the template either, the given one stays and the list is
        // empty.
        if (known.isValid())
            shown = known;
    }
    // Pages and previews change together inside the reset. The cache is keyed by row alone, so
    // previews left over from the former template would appear on the new one's rows.
    beginResetModel();
    myBookTemplate = shown;
    myPages = shown.doublePages();
    myPreviews.clear();
    endResetModel();
}

KXBookTemplateDoublePage KXBookTemplateListModel::doublePageAt(const QModelIndex& index) const
{
    // Indexes of another model and rows beyond the list yield a default page; callers recognise it
    // by a negative index.
    if (!index.isValid() || index.model() != this || index.row() >= myPages.size())
        return KXBookTemplateDoublePage();
    return myPages.at(index.row());
}

int KXBookTemplateListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: rows have no children.
    return parent.isValid() ? 0 : myPages.size();
}

QVariant KXBookTemplateListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return KXContentListModel::data(index, role);
    if (index.model() != this || index.row() >= myPages.size())
        return QVariant();
    const KXBookTemplateDoublePage page = myPages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // Page indexes count from 0 but are shown from 1, so an unnamed page with index 0 reads
        // "Doppelseite 1".
        const QString name = page.name().isEmpty() ? tr("Doppelseite %1").arg(page.index() + 1) : page.name();
        return page.isAlternative() ? tr("%1 (Alternative %2)").arg(name).arg(page.alternativeIndex()) : name;
    }
    case Qt::DecorationRole:
        // Drawn only when a view asks for the row, then reused until the next setBookTemplate; the
        // cache is mutable because data is const.
        if (!myPreviews.contains(index.row()))
            myPreviews.insert(index.row(),
                              KXDoublePagePreviewPainter::draw(page.leftLayout(), page.rightLayout(), PREVIEW_SIZE));
        return myPreviews.value(index.row());
    case DOUBLE_PAGE_INDEX_ROLE:
        return page.index();
    case ALTERNATIVE_INDEX_ROLE:
        return page.alternativeIndex();
    default:
        return QVariant();
    }
}

Qt::ItemFlags KXBookTemplateListModel::flags(const QModelIndex& index) const
{
    if (doublePageAt(index).index() < 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList KXBookTemplateListModel::mimeTypes() const
{
    return {DESIGN_ELEMENT_ID, DOUBLE_PAGE_INDEX, KXSpotColor::mimeType()};
}

QMimeData* KXBookTemplateListModel::mimeData(const QModelIndexList& indexes) const
{
    // Only the first index is dragged, even when several are passed.
    const KXBookTemplateDoublePage page = indexes.isEmpty() ? KXBookTemplateDoublePage() : doublePageAt(indexes.first());
    if (page.index() < 0)
        return nullptr;
    // The caller takes ownership of the returned object, as Qt expects of mimeData.
    auto* mime = new QMimeData();
    writeMimeData(myBookTemplate, page.index(), page.alternativeIndex(), mime);
    selectedSpotColor().writeTo(mime);
    return mime;
}

bool KXBookTemplateListModel::containsBookTemplate(const QMimeData* mimeData)
{
    // A missing format yields empty data, so a missing id and a blank one are both refused.
    return mimeData && !mimeData->data(DESIGN_ELEMENT_ID).trimmed().isEmpty();
}

bool KXBookTemplateListModel::readMimeData(const QMimeData* mimeData, KXDesignStyle& bookTemplate,
                                           int& doublePageIndex, int& alternativeIndex)
{
    if (!containsBookTemplate(mimeData))
        return false;
    const QString id = QString::fromUtf8(mimeData->data(DESIGN_ELEMENT_ID)).trimmed();
    // Only the id is known here; name and pages are not part of the drag.
    bookTemplate = KXDesignStyle(KXDesignElementID(id), QString(), true);
    // "3/1" gives double page 3 and alternative 1. With "3" alone the second value is an empty
    // string that fails to parse, so alternativeIndex keeps what the caller put in.
    const QStringList indexes = QString::fromUtf8(mimeData->data(DOUBLE_PAGE_INDEX)).trimmed().split(QLatin1Char('/'));
    bool ok = false;
    const int index = indexes.value(0).toInt(&ok);
    if (ok)
        doublePageIndex = index;
    const int alternative = indexes.value(1).toInt(&ok);
    if (ok)
        alternativeIndex = alternative;
    return true;
}

void KXBookTemplateListModel::writeMimeData(const KXDesignStyle& bookTemplate, int doublePageIndex,
                                            int alternativeIndex, QMimeData* mimeData)
{
    mimeData->setData(DESIGN_ELEMENT_ID, bookTemplate.designElementID().toString().toUtf8());
    mimeData->setData(DOUBLE_PAGE_INDEX, QStringLiteral("%1/%2").arg(doublePageIndex).arg(alternativeIndex).toUtf8());
}
