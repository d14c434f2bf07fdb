#pragma once

#include "KXArticle.h"
#include "KXArticleList.h"
#include "KXPriceListDialog.h"
#include "KXSingleton.h"

#include <QMutex>
#include <QObject>
#include <QPixmap>

// Keeps the program's one price-list dialog: opens it on the article that
// fits what the user is doing (start page, editor, cart, photo prints, else
// the configured default), brings it to front with the current article when
// asked again, lets a double-clicked product start the editor or the photo
// prints, and closes it with the application.
class KXPriceListDialogController : public QObject, public KXSingleton<KXPriceListDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXPriceListDialogController>;

public:
    KXPriceListDialog* dialog() const { return myDialog; }
    KXArticle article() const { return myArticle; }
    void setArticle(const KXArticle& article) { myArticle = article; }
    // Page 1 the price list, 2 the price calculator.
    void showDialog(int page) { showDialog(KXPriceListDialog::Widget(page)); }

    static bool allPricesAreJustUVP();
    static QPixmap keyAccountLogo();
    static QString keyAccountHint();
    static QString keyAccountNameOfShop();

    static KXArticle detectArticle();
    static KXArticle findArticleInCurrentProgramMode();
    static KXArticle detectStartScreenArticle();
    static KXArticleList visibleArticlesOnStartScreen();
    static KXArticle detectDefaultArticle();

public slots:
    void showPriceList() { showDialog(KXPriceListDialog::PriceList); }
    void showDialog(KXPriceListDialog::Widget theStartWidget);
    void closePriceList();
    // The settings' customer-support page closes the price list by this name.
    void closeDialog() { closePriceList(); }
    void dialogDestroyed();
    void productDoubleClicked(KXArticleClass theArticleClass, KXArticle theArticle) const;

private:
    KXPriceListDialogController();

    // Guards opening, closing and the dialog pointer.
    QMutex myMutex;
    KXPriceListDialog* myDialog = nullptr;
    KXArticle myArticle;
};
