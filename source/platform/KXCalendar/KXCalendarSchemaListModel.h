#pragma once

#include "KXArticle.h"
#include "KXCalendariumColorSchema.h"
#include "KXCalendariumPreviewParameters.h"
#include "KXConfiguredTemplate.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

// The colour schemes of the registry, each with a preview: the page's
// layout with its month grids in the scheme's colours (a month grid over
// the lower part of the page without a layout). Follows the registry only
// on reInit(), so that a list shown in a dialog keeps still while the user
// works in it.
class KXCalendarSchemaListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        // The scheme's identifier text (KXCalendariumColorSchemaID).
        SchemaIdRole = Qt::UserRole + 5,
        // Whether the scheme is offered: the filter of the view's proxy.
        OfferedRole = Qt::UserRole + 6
    };

    explicit KXCalendarSchemaListModel(QObject* parent = nullptr);

    void setCurrentTemplate(const KXConfiguredTemplate& layout);
    void setArticle(const KXArticle& article);
    void setPageType(int pageType);
    void setCalendariumParameters(const KXCalendariumPreviewParameters& parameters);
    // The previews' size; a new one draws them anew.
    void setIconSize(const QSize& size);

    // The row of the scheme; invalid when the list does not offer it.
    QModelIndex findIndex(const KXCalendariumColorSchema& schema) const;
    // The scheme of the row; an invalid one for an invalid index.
    KXCalendariumColorSchema colorSchema(const QModelIndex& index) const;
    // Reads the registry's schemes again.
    void reInit();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QPixmap renderPreview(const KXCalendariumColorSchema& schema) const;
    void dropPreviews();

    QList<KXCalendariumColorSchema> mySchemas;
    KXConfiguredTemplate myTemplate;
    KXArticle myArticle;
    int myPageType = 0;
    KXCalendariumPreviewParameters myParameters;
    QSize myIconSize = QSize(150, 150);
    mutable QHash<QString, QPixmap> myPreviews;
};
