#include "KXPriceListDialogController.h"

#include "KXArticleCatalogue.h"
#include "KXMainWindow.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

void KXPriceListDialogController::showDialog(int)
{
    // A second call while the first is still building the dialog is ignored.
    if (myOpening)
        return;
    myOpening = true;
    if (!myDialog) {
        myDialog = new QDialog(KXMainWindow::instance());
        myDialog->setObjectName(QStringLiteral("PriceListDialog"));
        myDialog->setWindowTitle(tr("Preisliste"));
        myDialog->setAttribute(Qt::WA_DeleteOnClose);
        const QList<KXArticle> articles = KXArticleCatalogue::instance()->articles();
        auto* table = new QTableWidget(articles.size(), 2, myDialog);
        table->setHorizontalHeaderLabels({tr("Produkt"), tr("Preis")});
        for (int row = 0; row < articles.size(); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(articles.at(row).editorName()));
            table->setItem(row, 1, new QTableWidgetItem(articles.at(row).price().fullText(true)));
        }
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* layout = new QVBoxLayout(myDialog);
        layout->addWidget(table);
        myDialog->resize(480, 360);
        connect(KXMainWindow::instance(), &KXMainWindow::aboutToCloseApplication, this,
                &KXPriceListDialogController::closeDialog);
    }
    myDialog->show();
    myDialog->raise();
    myOpening = false;
}

void KXPriceListDialogController::closeDialog()
{
    if (myDialog)
        myDialog->close();
}
