#pragma once

#include "KXArticle.h"
#include "KXCategorization.h"
#include "KXSpotColor.h"
#include "KXTemplateContext.h"

#include <QAbstractListModel>
#include <memory>

class KXContentFilterAbstract;

// The list of one content pane: what it is filtered for (article, page
// type, categorisation, search keyword, spot colour) and the filter its
// controller builds from that. Setting the filter refreshes the rows.
class KXContentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // data() of an invalid index under this role: the ids of the design
    // elements whose name or id holds the search keyword (KXDesignElementIDSet).
    static constexpr int KEYWORD_MATCHES_ROLE = 265;

    explicit KXContentListModel(QObject* parent = nullptr);
    ~KXContentListModel() override;

    KXArticle article() const { return myArticle; }
    void setArticle(const KXArticle& article) { myArticle = article; }
    int pageType() const { return myPageType; }
    void setPageType(int pageType) { myPageType = pageType; }
    KXCategorization categorization() const { return myCategorization; }
    void setCategorization(const KXCategorization& categorization) { myCategorization = categorization; }
    QString searchKeyword() const { return mySearchKeyword; }
    void setSearchKeyword(const QString& keyword) { mySearchKeyword = keyword; }
    bool checkBasicDesigns() const { return myCheckBasicDesigns; }
    void setCheckBasicDesigns(bool check) { myCheckBasicDesigns = check; }
    KXSpotColor spotColor() const { return mySpotColor; }
    KXTemplateContext templateContext() const;
    const KXContentFilterAbstract* filter() const { return myFilter.get(); }
    // Takes the filter (null: nothing passes) and refreshes the rows.
    void setFilter(KXContentFilterAbstract* filter);
    // Reads the rows anew through the filter.
    virtual void update();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void onSpotColorChanged(const KXSpotColor& spotColor);

private:
    KXArticle myArticle;
    int myPageType = 0;
    KXCategorization myCategorization;
    QString mySearchKeyword;
    bool myCheckBasicDesigns = true;
    KXSpotColor mySpotColor;
    std::unique_ptr<KXContentFilterAbstract> myFilter;
};
