#pragma once

#include "KXDialog.h"
#include "KXModelLoadMode.h"

#include <QFileInfo>
#include <QPersistentModelIndex>
#include <QStringList>

class KXArticle;
class QListView;

// Offers the ready-made projects of some articles (playing cards): one box
// per article with its name and price and a list of its projects with
// preview and label. One project can be chosen across all boxes; OK (or a
// double click) asks for it to be opened.
class KXSelectVbkFileDialog : public KXDialog
{
    Q_OBJECT

public:
    KXSelectVbkFileDialog(QWidget* parent, const QStringList& articleNames, const QString& name);
    // The choice for the articles, over the main window; the chosen project
    // is opened by the application controller.
    static void run(const QStringList& articleNames);

    QFileInfo currentSelection() const;
    bool checkSelection(const QModelIndex& index);
    void doubleClicked(const QModelIndex& index);
    QList<QListView*> listViews() const;
    // The article of an order-text name; the null article when none has it.
    static KXArticle articleForOrderTxtName(const QString& name);

signals:
    void openProject(const QFileInfo& file, KXModelLoadMode mode);

protected:
    void buttonClicked(int button) override;

private:
    static KXDialogConfig createConfig();
    void createWidget();
    QWidget* createProductBox(const KXArticle& article);
    void initListView(QListView* view, const KXArticle& article);
    void initOkButton();
    bool selectNewIndex(const QPersistentModelIndex& index);
    void setOkEnabled(bool enabled);

    QStringList myArticleNames;
    QPersistentModelIndex myCurrentSelection;
};
