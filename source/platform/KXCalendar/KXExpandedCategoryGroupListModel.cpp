#include "KXExpandedCategoryGroupListModel.h"

#include "KXTemplateRegistry.h"

#include <QPainter>
#include <QSet>

namespace {
const int CALENDARIUM_AREA = 64;
const int FOTO_AREAS = 2 | 4;

bool fitsArticle(const KXUnconfiguredTemplate& facts, const KXArticle& article)
{
    if (!facts.articles().isEmpty() && !facts.articles().contains(article.articleId()))
        return false;
    return facts.articleClasses() == 0 || article.hasArticleClass(KXArticleClass(facts.articleClasses()));
}

bool isCreative(const KXConfiguredTemplate& second)
{
    for (const KXTemplateAreaDefinition& area : second.areaDefinitions()) {
        if (area.areaType() == CALENDARIUM_AREA)
            return true;
    }
    return false;
}

// Page picture of a template: background, its photo areas in grey and its
// calendarium (or, for design calendars, a month grid below the picture).
QImage drawPreview(const KXConfiguredTemplate& shown, const QSize& size, const QColor& background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background.isValid() ? background : QColor(Qt::white));
    QPainter painter(&image);
    const QRectF page(0, 0, size.width(), size.height());
    bool hasCalendarium = false;
    for (const KXTemplateAreaDefinition& area : shown.areaDefinitions()) {
        const QRectF rect = area.rect();
        const QRectF onPage(rect.x() * page.width(), rect.y() * page.height(), rect.width() * page.width(),
                            rect.height() * page.height());
        if (area.areaType() & FOTO_AREAS) {
            painter.fillRect(onPage, QColor(QStringLiteral("#c8c8c8")));
        } else if (area.areaType() == CALENDARIUM_AREA) {
            hasCalendarium = true;
            painter.setPen(QColor(QStringLiteral("#505050")));
            for (int column = 0; column <= 7; ++column) {
                const qreal x = onPage.left() + onPage.width() * column / 7.0;
                painter.drawLine(QPointF(x, onPage.top()), QPointF(x, onPage.bottom()));
            }
        }
    }
    if (!hasCalendarium) {
        const QRectF grid(page.width() * 0.1, page.height() * 0.72, page.width() * 0.8, page.height() * 0.2);
        painter.setPen(QColor(QStringLiteral("#303030")));
        for (int row = 0; row <= 5; ++row) {
            const qreal y = grid.top() + grid.height() * row / 5.0;
            painter.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
        }
    }
    painter.setPen(QColor(QStringLiteral("#909090")));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    return image;
}
} // namespace

KXExpandedCategoryGroupListModel::KXExpandedCategoryGroupListModel(QObject* parent) : QAbstractListModel(parent) {}

KXExpandedCategoryGroupListModel::~KXExpandedCategoryGroupListModel() = default;

void KXExpandedCategoryGroupListModel::setArticle(const KXArticle& article)
{
    beginResetModel();
    myArticle = article;
    myPairs.clear();
    myPreviews.clear();
    endResetModel();
}

KXCalendarTemplatePairList KXExpandedCategoryGroupListModel::templateMap(bool designCalendars) const
{
    KXCalendarTemplatePairList pairs;
    if (!myArticle.isValid())
        return pairs;
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    for (const KXUnconfiguredTemplate& first : registry->getTemplates(nullptr)) {
        if (!first.pairedTemplate().isValid() || first.isInDownloadPortal() || !fitsArticle(first, myArticle))
            continue;
        const KXConfiguredTemplate second = registry->findTemplateByDesignElementId(first.pairedTemplate());
        if (!second.isValid() || !fitsArticle(second.unconfiguredTemplate(), myArticle))
            continue;
        if (isCreative(second) != designCalendars)
            pairs << KXCalendarTemplatePair(KXConfiguredTemplate(first), second);
    }
    return pairs;
}

QStringList KXExpandedCategoryGroupListModel::availableDesignColors() const
{
    QSet<QString> names;
    for (const KXCalendarTemplatePair& pair : templateMap(true)) {
        for (const QString& title : pair.second.availableCssSheets().keys())
            names.insert(title);
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

void KXExpandedCategoryGroupListModel::setTemplatePairMap(const KXCalendarTemplatePairList& pairs)
{
    beginResetModel();
    myPairs = pairs;
    myPreviews.clear();
    endResetModel();
}

KXTemplateList KXExpandedCategoryGroupListModel::templatesAt(int row) const
{
    KXTemplateList templates;
    if (row < 0 || row >= myPairs.size())
        return templates;
    const KXCalendarTemplatePair& pair = myPairs.at(row);
    if (pair.first.isValid())
        templates << pair.first;
    if (pair.second.isValid())
        templates << pair.second;
    return templates;
}

QModelIndex KXExpandedCategoryGroupListModel::indexOfTemplate(const KXConfiguredTemplate& configured) const
{
    if (!configured.isValid())
        return QModelIndex();
    for (int row = 0; row < myPairs.size(); ++row) {
        const KXCalendarTemplatePair& pair = myPairs.at(row);
        if (pair.first.designElementID() == configured.designElementID() ||
            pair.second.designElementID() == configured.designElementID())
            return index(row);
    }
    return QModelIndex();
}

void KXExpandedCategoryGroupListModel::setCalendarBackgroundColor(const QColor& color)
{
    if (color == myBackgroundColor)
        return;
    myBackgroundColor = color;
    myPreviews.clear();
    if (!myPairs.isEmpty())
        emit dataChanged(index(0), index(myPairs.size() - 1), {Qt::DecorationRole});
}

int KXExpandedCategoryGroupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myPairs.size();
}

QVariant KXExpandedCategoryGroupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myPairs.size())
        return QVariant();
    const KXCalendarTemplatePair& pair = myPairs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return pair.second.name();
    case Qt::ToolTipRole:
        return QStringLiteral("%1 (%2)").arg(pair.second.name(), pair.second.designElementID().toString());
    case Qt::DecorationRole:
        return previewImage(index.row());
    case TemplatesRole:
        return QVariant::fromValue(templatesAt(index.row()));
    case DesignElementIdRole:
        return pair.second.designElementID().toString();
    default:
        return QVariant();
    }
}

QImage KXExpandedCategoryGroupListModel::previewImage(int row) const
{
    if (myPreviews.size() != myPairs.size()) {
        myPreviews.clear();
        for (int each = 0; each < myPairs.size(); ++each)
            myPreviews << QImage();
    }
    if (myPreviews.at(row).isNull())
        myPreviews[row] = drawPreview(myPairs.at(row).second, myArticle.optimumIconSize(150), myBackgroundColor);
    return myPreviews.at(row);
}
