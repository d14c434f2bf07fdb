#include "KXFileDialogFitting.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace {
// The name column keeps at least this much of the list's width.
const int LEAST_NAME_WIDTH = 220;
}

void KXFileDialogFitting::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<KXFileDialogFitting*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new KXFileDialogFitting(application));
}

void KXFileDialogFitting::fit(QFileDialog* dialog)
{
    auto* view = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        if (!header->isSectionHidden(column))
            others += qMax(header->sectionSizeHint(column), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column));
    }
    const int lacking = others + LEAST_NAME_WIDTH - view->viewport()->width();
    const QScreen* screen = dialog->screen();
    if (lacking <= 0 || !screen)
        return;
    const int widest = screen->availableGeometry().width() - (dialog->frameGeometry().width() - dialog->width());
    dialog->resize(qMin(dialog->width() + lacking, widest), dialog->height());
}

bool KXFileDialogFitting::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            // Once its own layout is done, and again when a folder's
            // listing has come (the model reads it beside the window).
            QPointer<QFileDialog> shown(dialog);
            QTimer::singleShot(0, dialog, [shown] { fit(shown); });
            auto* model = dialog->findChild<QFileSystemModel*>();
            if (model && !dialog->property("kxFitsItsColumns").toBool()) {
                dialog->setProperty("kxFitsItsColumns", true);
                connect(model, &QFileSystemModel::directoryLoaded, dialog, [shown] { fit(shown); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
