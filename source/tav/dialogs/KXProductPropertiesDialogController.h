#pragma once

#include "KXArticle.h"
#include "KXArticleClass.h"
#include "KXArticleList.h"
#include "KXConfiguredArticle.h"
#include "KXModelConversionResult.h"
#include "KXSingleton.h"
#include "KXTemplateList.h"

#include <QList>
#include <QObject>
#include <QSize>

class KXDesignElementMetaDataList;
class KXModel;
class KXPhotoFunController;
class KXProductPropertiesDialogAbstract;
class QWidget;

// Shows the properties dialog that fits the edited product (its article,
// page count, calendar start, variant, wall-decor size) and applies the
// answers to the product: conversion to the chosen article, add-ons, page
// count, calendar settings and variant. The cart asks it for a photo-book
// article only (showBookDialogForConversion).
class KXProductPropertiesDialogController : public QObject, public KXSingleton<KXProductPropertiesDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXProductPropertiesDialogController>;

public:
    // The article a photo book should become; the null article when the
    // user cancels. Changes neither the model nor the editor.
    KXArticle showBookDialogForConversion(KXModel* model);

    // The card to preselect: the given one unless it is empty, else the
    // first card from 1 to 10 that is not empty (1 when all are).
    static int updateCardToUseIfNecessary(const QList<int>& emptyCards, int card);

public slots:
    void run();
    // The menu actions of the product's and the card format's properties.
    void showProductProperties() { run(); }
    void showCardProperties() { run(); }

signals:
    void modelChanged() const;

private:
    KXProductPropertiesDialogController() { setObjectName(QStringLiteral("KXProductPropertiesDialogController")); }

    bool runDialog(KXProductPropertiesDialogAbstract* dialog);
    KXModelConversionResult convertProduct(const KXConfiguredArticle& target);
    void convertAddOns(const KXArticle& article, const KXArticleList& addOns);
    void convertCalendarStrip(const KXArticle& article, const KXArticleList& addOns);
    void convertCalendarDesign(const KXArticle& article, const KXDesignElementMetaDataList& siblings);
    // The articles the templates of the product allow; empty: every article.
    KXArticleList convertibleArticles() const;
    // Also the articles the siblings of the calendar's theme designs are
    // made for; the siblings of the last design go into the given list.
    KXArticleList convertibleCalendar(KXDesignElementMetaDataList* siblings);
    // The product's theme designs (made for one size of calendar), each once.
    KXTemplateList themeDesigns() const;
    // Every template the product's pages use, on every layer.
    KXTemplateList productTemplates() const;
    QSize modelCustomSizeIfAny() const;
    void adjustSceneOrientation(const QSize& size, bool tilted);

    void showBookDialog();
    void showCalendarDialog();
    void showAgendaDialog();
    void showVarioDialog();
    void createDialogForDeco();
    void showDekoDialog(const KXArticleClass& articleClass);
    void showArtPrintDialog();
    void showGiftWithVariantDialog();
    void showNakedDialog();
    void showPictureBoxDialog();
    void showArticleClassDialog();

    KXArticle currentArticle() const;
    KXModel* currentModel() const;
    int currentPageCount() const;
    KXPhotoFunController* photoFunController() const;
    QWidget* dialogParentWidget() const;
    void clearUndoStackOf(KXModel* model);
};
