#pragma once

#include "KXArticle.h"
#include "KXConfiguredArticleVariant.h"
#include "KXDialog.h"

class KXConfiguredArticleVariantListModel;
class QLabel;
class QListView;
class QModelIndex;

// Lets the user choose the colour of an add-on (a gift box, a set of
// envelopes) that the cart product offers in several variants. OK stays
// disabled until a valid variant is current. Shown through execDialog()
// (the program's prompts), so a scripted answerer can choose with
// setSelectedVariant() and accept.
class KXSelectAddOnVariantDialog : public KXDialog
{
    Q_OBJECT

public:
    KXSelectAddOnVariantDialog(QWidget* parent, const KXArticle& addOn, const KXArticle& product);

    // Makes the variant of the first key's value current (when listed).
    void setSelectedVariant(const KXArticleVariants& variants);
    KXConfiguredArticleVariant selectedVariant() const;
    KXConfiguredArticleVariantListModel* productVariationListModel() const;
    QListView* variantListView() const { return myListView; }
    // Runs the dialog modally through the program's prompts; 1 when accepted.
    int exec() override;

    bool checkSelection(const QModelIndex& index);
    void handleLinkActivated(const QString& link) const;

signals:
    void showPriceList() const;

private:
    static KXDialogConfig createConfig();
    QLabel* createHeadline();
    void createVariantListView();
    void initOkButton();
    void setOkEnabled(bool enabled);

    QListView* myListView = nullptr;
    KXArticle myAddOn;
    KXArticle myProduct;
    bool myShowing = false;
};
