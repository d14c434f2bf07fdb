#pragma once

#include "KXConfiguredTemplate.h"
#include "KXContentListModel.h"
#include "KXDesignElementID.h"
#include "KXDesignElementIDSet.h"
#include "KXJigType.h"
#include "KXMultiColorConfig.h"

#include <QHash>
#include <QPixmap>

// The templates of one kind that the pane's filter lets through, in the
// registry's order, each configured with the chosen style sheet where it
// offers it. Every row has a drawn preview as its icon.
class KXTemplateListModel : public KXContentListModel
{
    Q_OBJECT

public:
    explicit KXTemplateListModel(KXJigType jigType, QObject* parent = nullptr);

    KXJigType jigType() const { return myJigType; }
    void update() override;
    KXConfiguredTemplate photoFunTemplate(const QModelIndex& index) const;
    KXTemplateList selectedTemplates(const QList<QModelIndex>& indexes) const;
    KXTemplateList templates() const { return myTemplates; }
    // Answers whether the title changed what the list shows.
    bool setCssSheetByTitle(const QString& title);
    QString cssSheetTitle() const { return myCssSheetTitle; }
    void setMultiColorConfig(const KXMultiColorConfig& config);
    KXMultiColorConfig multiColorConfig() const { return myMultiColorConfig; }
    // Invalid indexes when the list does not show the template.
    QModelIndex indexOfTemplate(const KXConfiguredTemplate& configured) const;
    QModelIndex indexOfDesignElementID(const KXDesignElementID& id) const;
    void setIconSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void availableTemplatesChanged(KXTemplateList theAvailableTemplates);

private:
    KXConfiguredTemplate configuredForSheet(KXConfiguredTemplate configured) const;
    KXDesignElementIDSet keywordMatches() const;
    void forgetIcons();

    KXJigType myJigType;
    KXTemplateList myTemplates;
    QString myCssSheetTitle;
    KXMultiColorConfig myMultiColorConfig;
    QSize myIconSize{150, 150};
    mutable QHash<int, QPixmap> myIcons;
};
