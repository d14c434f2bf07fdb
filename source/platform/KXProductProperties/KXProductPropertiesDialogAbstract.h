#pragma once

#include "KXArticle.h"
#include "KXArticleList.h"
#include "KXArticleVariants.h"
#include "KXModelAddOnStatistic.h"
#include "KXPromptedDialog.h"

#include <QSize>

class QComboBox;
class QFormLayout;
class QLabel;

// Base of the product property dialogs: the article (of the bundled
// catalogue, among those a subclass offers) and its variant, a price-list
// link and OK/Cancel. A subclass adds its rows in its constructor and
// fills them in configureDialogContents(). exec() goes through the
// program's prompts (KXRequest::execDialog), so a scripted answerer can
// set the answers through the setters and accept.
//
// Stand-in: the layout, texts and which articles are offered are ours.
class KXProductPropertiesDialogAbstract : public KXPromptedDialog
{
    Q_OBJECT

public:
    KXProductPropertiesDialogAbstract(const KXArticle& article, const KXModelAddOnStatistic& statistic,
                                      QWidget* parent, const QString& objectName);

    // Fills the rows from the article the dialog was made for.
    virtual void configureDialogContents();

    KXArticle article() const;
    void setArticle(const KXArticle& article);
    // The chosen variant; the one the given article carried
    // (selectedVariants()) until the user chooses.
    KXArticleVariants currentVariant() const;
    void setCurrentVariant(const KXArticleVariants& variant);
    virtual QSize customSize() const { return QSize(-1, -1); }
    KXArticle initialArticle() const { return myInitialArticle; }
    KXModelAddOnStatistic addOnStatistic() const { return myStatistic; }

signals:
    void showPriceList() const;

protected:
    QFormLayout* form() const { return myForm; }
    // The articles the user may switch to: those of the article's class.
    virtual KXArticleList offeredArticles() const;
    // Whether the dialog offers a variant row (only articles with variants show it).
    virtual bool offersVariants() const { return true; }
    // Called when the chosen article changes (also while configuring).
    virtual void articleChanged() {}

private:
    void fillVariants();

    KXArticle myInitialArticle;
    KXModelAddOnStatistic myStatistic;
    QFormLayout* myForm = nullptr;
    QLabel* myHeadline = nullptr;
    QComboBox* myArticleBox = nullptr;
    QComboBox* myVariantBox = nullptr;
};
