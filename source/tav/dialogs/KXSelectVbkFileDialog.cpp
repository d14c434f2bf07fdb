/*
 * Shows ready-made projects grouped by article and hands the chosen file to whoever listens for
 * openProject. Each product box has its own list view and model, while a single persistent index
 * records the choice for the whole dialog; moving to another box clears the highlight in the one
 * before. Clicks go through checkSelection(), which drives OK, and both OK and a double click emit
 * the signal before they accept. run() depends on this order: it notes the file during the signal
 * and loads it once execDialog() has returned.
 */
#include "KXSelectVbkFileDialog.h"

#include "KXArticle.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXDialogBase.h"
#include "KXMainWindow.h"
#include "KXVbkFileListModel.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Articles offered with ready-made projects are those of product checker 7.
const int READY_MADE_CHECKER = 7;
}

// An empty name falls back to the class name for the base; the object name is set to the class
// name in either case.
KXSelectVbkFileDialog::KXSelectVbkFileDialog(QWidget* parent, const QStringList& articleNames, const QString& name)
    : KXDialog(createConfig(), parent, name.isEmpty() ? QStringLiteral("KXSelectVbkFileDialog") : name),
      myArticleNames(articleNames)
{
    setObjectName(QStringLiteral("KXSelectVbkFileDialog"));
    createWidget();
    initOkButton();
    KXDialogBase::resizeDialogToPreferredGeometry(this);
}

void KXSelectVbkFileDialog::run(const QStringList& articleNames)
{
    KXSelectVbkFileDialog dialog(KXMainWindow::exists() ? KXMainWindow::instance() : nullptr, articleNames,
                                 QStringLiteral("Dia"));
    // Loading changes the program mode: it waits until the dialog has closed.
    QFileInfo chosen;
    KXModelLoadMode mode = KXModelLoadReadyMade;
    // The lambda writes to locals of run() by reference, which holds because execDialog() returns
    // before they go out of scope.
    connect(&dialog, &KXSelectVbkFileDialog::openProject, &dialog,
            [&chosen, &mode](const QFileInfo& file, KXModelLoadMode loadMode) {
                chosen = file;
                mode = loadMode;
            });
    // After a cancel, or without openProject, the file info is still the default one, for which
    // isFile() is false, so nothing is loaded.
    if (dialog.execDialog() && chosen.isFile())
        KXApplicationController::instance()->loadProjectFromFile(chosen, mode);
}

KXDialogConfig KXSelectVbkFileDialog::createConfig()
{
    return KXDialogConfig(tr("Grunddesign wählen"), KXDialogConfig::WithHeadline,
                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

// A linear search: when several articles share the name, the first in catalogue order wins.
KXArticle KXSelectVbkFileDialog::articleForOrderTxtName(const QString& name)
{
    for (const KXArticle& article : KXArticleCatalogue::instance()->articlesInCatalogueOrder()) {
        if (article.orderTxtName() == name)
            return article;
    }
    return KXArticle::null();
}

void KXSelectVbkFileDialog::createWidget()
{
    auto* grid = new QGridLayout(mainArea());
    auto* headline = new QLabel(tr("Wählen Sie ein Grunddesign für Ihre Spielkarten aus.", "LABEL"), mainArea());
    headline->setObjectName(QStringLiteral("HeadlineLabel"));
    headline->setProperty("cssstyle", QStringLiteral("HeadlineLabel"));
    QFont font = headline->font();
    font.setPointSize(18);
    headline->setFont(font);
    grid->addWidget(headline, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto* products = new QWidget(mainArea());
    auto* row = new QHBoxLayout(products);
    row->setContentsMargins(0, 0, 0, 0);
    // The boxes keep the order of the names, left to right. A name without an article, or whose
    // article lacks the checker, gets no box, so the row may stay empty.
    for (const QString& name : myArticleNames) {
        const KXArticle article = articleForOrderTxtName(name);
        if (article.isValid() && article.isDefined(READY_MADE_CHECKER))
            row->addWidget(createProductBox(article));
    }
    grid->addWidget(products, 1, 0);
}

QWidget* KXSelectVbkFileDialog::createProductBox(const KXArticle& article)
{
    // The parent is only a first one: adding the box to the row's layout makes it a child of the
    // products widget.
    auto* box = new QFrame(mainArea());
    box->setObjectName(QStringLiteral("ProductBox"));
    box->setFrameShape(QFrame::Box);
    auto* column = new QVBoxLayout(box);
    // The two-argument arg() fills both markers in one pass, so a percent sign with a digit inside
    // the article's name is not taken for a marker.
    auto* description = new QLabel(tr("%1 für %2").arg(article.editorName(), article.minPrice(true).fullText(true, false, false)), box);
    description->setObjectName(QStringLiteral("ProductDescription"));
    column->addWidget(description);
    auto* view = new QListView(box);
    view->setObjectName(QStringLiteral("ProductListView"));
    view->setProperty("cssstyle", QStringLiteral("playingCardStylePreviewListView"));
    initListView(view, article);
    column->addWidget(view);
    return box;
}

void KXSelectVbkFileDialog::initListView(QListView* view, const KXArticle& article)
{
    // Owned by the dialog, freed with it.
    auto* model = new KXVbkFileListModel(article.orderTxtName(), this);
    view->setModel(model);
    view->setFlow(QListView::LeftToRight);
    view->setProperty("isWrapping", true);
    view->setWrapping(true);
    view->setViewMode(QListView::IconMode);
    view->setResizeMode(QListView::Adjust);
    // With this space around it, an item of the model's height of 230 takes 15 + 230 + 15 = 260,
    // which fits into the minimum height of 290.
    view->setSpacing(15);
    // One row of previews with their labels.
    view->setMinimumHeight(290);
    connect(view, &QListView::clicked, this, &KXSelectVbkFileDialog::checkSelection);
    connect(view, &QListView::doubleClicked, this, &KXSelectVbkFileDialog::doubleClicked);
    // Each model is tied to its own view, so its signal clears one box and leaves the others
    // alone.
    connect(model, &KXVbkFileListModel::clearSelection, view, &QListView::clearSelection);
}

void KXSelectVbkFileDialog::initOkButton()
{
    renameOkButton(tr("Spielkartenvorlage verwenden", "BUTTON"));
    // Nothing is chosen at the start; selectNewIndex() enables the button.
    setOkEnabled(false);
}

void KXSelectVbkFileDialog::setOkEnabled(bool enabled)
{
    if (QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok))
        ok->setEnabled(enabled);
}

// The search covers all descendants, as the views sit inside the product boxes, and matches the
// object name given in createProductBox().
QList<QListView*> KXSelectVbkFileDialog::listViews() const
{
    return findChildren<QListView*>(QStringLiteral("ProductListView"));
}

// A persistent index turns invalid when its model is reset, as the model's init() does; the result
// is then an empty file info, just as before the first choice.
QFileInfo KXSelectVbkFileDialog::currentSelection() const
{
    const auto* model = qobject_cast<const KXVbkFileListModel*>(myCurrentSelection.model());
    if (!myCurrentSelection.isValid() || !model)
        return QFileInfo();
    return model->vbkFileAtIndex(myCurrentSelection);
}

bool KXSelectVbkFileDialog::checkSelection(const QModelIndex& index)
{
    const auto* model = qobject_cast<const KXVbkFileListModel*>(index.model());
    // Asked anew: the listed file info keeps what it knew when listed.
    if (!model || !QFileInfo::exists(model->vbkFileAtIndex(index).absoluteFilePath())) {
        setOkEnabled(false);
        return false;
    }
    return selectNewIndex(index);
}

bool KXSelectVbkFileDialog::selectNewIndex(const QPersistentModelIndex& index)
{
    // With a choice in the first box, a click in the second finds two different models, so the
    // first model has its view drop the highlight. Within one box the view replaces the highlight
    // itself.
    if (index.isValid() && myCurrentSelection.isValid() && myCurrentSelection.model() != index.model()) {
        if (const auto* previous = qobject_cast<const KXVbkFileListModel*>(myCurrentSelection.model()))
            previous->clearCurrentSelection();
    }
    myCurrentSelection = index;
    setOkEnabled(index.isValid());
    return index.isValid();
}

void KXSelectVbkFileDialog::buttonClicked(int button)
{
    if (button == QDialogButtonBox::Ok) {
        // Disables the whole dialog so that no second click comes in while the listeners of
        // openProject run.
        setEnabled(false);
        emit openProject(currentSelection(), KXModelLoadReadyMade);
        accept();
        return;
    }
    // Every other button counts as a cancel and emits no openProject.
    reject();
}

void KXSelectVbkFileDialog::doubleClicked(const QModelIndex& index)
{
    // The check also stores the index that currentSelection() reads next, so it has to come before
    // the signal.
    if (!checkSelection(index))
        return;
    emit openProject(currentSelection(), KXModelLoadReadyMade);
    accept();
}
