/*
 * Serves the registry's colour schemes as list rows and renders a row's preview when its
 * decoration is first asked for. Previews are cached by the scheme's text. The setters for layout,
 * article, parameters and icon size feed the rendering, so they empty that cache through
 * dropPreviews().
 */
#include "KXCalendarSchemaListModel.h"

#include "KXCalendarAreaTypes.h"
#include "KXCalendarExampleImage.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXTemplateAreaDefinition.h"

namespace {
const int LAYOUT_JIG = 8;
using KXCalendarAreaTypes::CALENDARIUM_AREA;
// Previews are wanted at once, as the list shows them.
const int PRIORITY = 4;
}

KXCalendarSchemaListModel::KXCalendarSchemaListModel(QObject* parent) : QAbstractListModel(parent)
{
    reInit();
}

void KXCalendarSchemaListModel::setCurrentTemplate(const KXConfiguredTemplate& layout)
{
    myTemplate = layout;
    dropPreviews();
}

void KXCalendarSchemaListModel::setArticle(const KXArticle& article)
{
    myArticle = article;
    dropPreviews();
}

void KXCalendarSchemaListModel::setPageType(int pageType)
{
    myPageType = pageType;
}

void KXCalendarSchemaListModel::setCalendariumParameters(const KXCalendariumPreviewParameters& parameters)
{
    myParameters = parameters;
    dropPreviews();
}

void KXCalendarSchemaListModel::setIconSize(const QSize& size)
{
    // An empty size keeps the previous one, and an equal size keeps the previews already rendered.
    if (size == myIconSize || size.isEmpty())
        return;
    myIconSize = size;
    dropPreviews();
}

// Clearing the cache alone would leave old pictures on screen. dataChanged for the decoration role
// makes views ask data() again, which renders anew. An empty list has no first and last row to
// report.
void KXCalendarSchemaListModel::dropPreviews()
{
    myPreviews.clear();
    if (!mySchemas.isEmpty())
        emit dataChanged(index(0), index(mySchemas.size() - 1), {Qt::DecorationRole});
}

void KXCalendarSchemaListModel::reInit()
{
    // The rows change only between the begin and end of the reset. Views lose their current item
    // and selection by it; findIndex() finds the row to select again.
    beginResetModel();
    mySchemas = KXCalendariumColorSchemaRegistry::instance()->schemas();
    myPreviews.clear();
    endResetModel();
}

QModelIndex KXCalendarSchemaListModel::findIndex(const KXCalendariumColorSchema& schema) const
{
    const int row = mySchemas.indexOf(schema);
    return row < 0 ? QModelIndex() : index(row);
}

KXCalendariumColorSchema KXCalendarSchemaListModel::colorSchema(const QModelIndex& index) const
{
    // An index of a proxy over this model is refused, as its row number may mean another scheme
    // here. Map it to the source first.
    if (!index.isValid() || index.model() != this || index.row() >= mySchemas.size())
        return KXCalendariumColorSchema();
    return mySchemas.at(index.row());
}

int KXCalendarSchemaListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mySchemas.size();
}

QVariant KXCalendarSchemaListModel::data(const QModelIndex& index, int role) const
{
    const KXCalendariumColorSchema schema = colorSchema(index);
    if (!schema.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return schema.name();
    case Qt::DecorationRole: {
        auto known = myPreviews.find(schema.toString());
        if (known == myPreviews.end())
            known = myPreviews.insert(schema.toString(), renderPreview(schema));
        return known.value();
    }
    case SchemaIdRole:
        return schema.toString();
    // The number equals the proxy's default filter role, so the proxy keeps the rows with a valid
    // scheme. The others have already returned an empty value above.
    case OfferedRole:
        return true;
    default:
        return QVariant();
    }
}

QPixmap KXCalendarSchemaListModel::renderPreview(const KXCalendariumColorSchema& schema) const
{
    KXConfiguredTemplate layout = myTemplate;
    if (!layout.isValid()) {
        KXUnconfiguredTemplate page = KXUnconfiguredTemplate::create(LAYOUT_JIG);
        page.setDesignElementID(KXDesignElementID(QStringLiteral("schema-preview")));
        // The grid's area reaches from 0.05 to 0.95 across and from 0.58 to 0.58 + 0.37 = 0.95
        // down.
        page.addAreaDefinition(KXTemplateAreaDefinition(CALENDARIUM_AREA, QRectF(0.05, 0.58, 0.9, 0.37)));
        layout = KXConfiguredTemplate(page);
    }
    KXCalendariumPreviewParameters parameters = myParameters;
    // The scheme goes into copies, so that one row's colours do not stay in myParameters for the
    // next row.
    KXCalendariumAppearance appearance = parameters.appearance();
    appearance.setColorSchema(schema.toString());
    parameters.setAppearance(appearance);
    if (!parameters.contentConfig().startDate().isValid())
        parameters.setContentConfig(
            KXCalendariumContentConfig(parameters.contentConfig().holidayConfig(), QDate::currentDate()));
    const KXCalendarExampleImage image(0, 0, false, KXCalendarExampleImage::SurroundingRenderer());
    return QPixmap::fromImage(image.thumbnail(myIconSize, {layout}, parameters, myArticle, Qt::white, PRIORITY));
}
