#pragma once

#include "KXBookTemplateDoublePage.h"
#include "KXContentListModel.h"
#include "KXDesignStyle.h"

#include <QHash>
#include <QPixmap>

class QMimeData;

// The double pages of one book template, each followed by its alternatives.
// A row drags as the template's design element id and the double page's
// index, optionally followed by "/" and the index of the alternative.
class KXBookTemplateListModel : public KXContentListModel
{
    Q_OBJECT

public:
    static constexpr int DOUBLE_PAGE_INDEX_ROLE = Qt::UserRole + 1;
    static constexpr int ALTERNATIVE_INDEX_ROLE = Qt::UserRole + 2;

    explicit KXBookTemplateListModel(QObject* parent = nullptr);

    // Shows the double pages of the template; the registry's copy is taken
    // when the given one knows only its id.
    void setBookTemplate(const KXDesignStyle& bookTemplate);
    KXDesignStyle bookTemplate() const { return myBookTemplate; }
    KXBookTemplateDoublePage doublePageAt(const QModelIndex& index) const;
    KXSpotColor selectedSpotColor() const { return spotColor(); }
    double preferedIconRatio() const { return 2.0; }
    // The filter of the pane chooses nothing here: the rows are the template's.
    void update() override {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    static bool containsBookTemplate(const QMimeData* mimeData);
    // False when the drag holds no book template; the indexes then keep
    // their values.
    static bool readMimeData(const QMimeData* mimeData, KXDesignStyle& bookTemplate, int& doublePageIndex,
                             int& alternativeIndex);
    static void writeMimeData(const KXDesignStyle& bookTemplate, int doublePageIndex, int alternativeIndex,
                              QMimeData* mimeData);

private:
    KXDesignStyle myBookTemplate;
    QList<KXBookTemplateDoublePage> myPages;
    mutable QHash<int, QPixmap> myPreviews;
};
