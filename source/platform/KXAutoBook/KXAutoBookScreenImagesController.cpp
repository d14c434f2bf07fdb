/*
 * Wires two inputs of the photo screen: a double click flips a photo's place on the model's manual
 * list, and the delete key has the screen report its selected photos for removal. The screen is
 * also the QObject parent, so the controller goes when the screen does.
 */
#include "KXAutoBookScreenImagesController.h"

#include "KXAutoBookScreenImages.h"
#include "KXFotiliFotoListModel.h"

#include <QAction>
#include <QListView>

KXAutoBookScreenImagesController::KXAutoBookScreenImagesController(KXAutoBookScreenImages* screen)
    : QObject(screen), myScreen(screen)
{
    setObjectName(QStringLiteral("autoBookScreenImagesController"));
    auto* list = screen->findChild<QListView*>(QStringLiteral("autoBookFotoList"));
    if (list)
        connect(list, &QListView::doubleClicked, this, [this](const QModelIndex& index) { toggleManualFoto(index.row()); });
    auto* remove = new QAction(screen);
    remove->setShortcut(QKeySequence::Delete);
    // Fires while the screen or a widget inside it, such as the list, has the focus.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    screen->addAction(remove);
    connect(remove, &QAction::triggered, screen, &KXAutoBookScreenImages::removeSelectedFotos);
}

void KXAutoBookScreenImagesController::toggleManualFoto(int row)
{
    KXFotiliFotoListModel* model = myScreen->fotoListModel();
    // The screen keeps its model in a QPointer, so it is null before one is set and after it is
    // destroyed.
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const KXFoto foto = model->fotoAt(row);
    KXFotoList manual = model->manualPositiveList();
    if (manual.contains(foto))
        manual.removeAll(foto);
    else
        manual << foto;
    model->setManualPositiveList(manual);
}
