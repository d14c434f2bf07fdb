#include "KXFileDialogFitting.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace {
// The name column keeps at least this much of the list's width.
const int LEAST_NAME_WIDTH = 220;

// The places on the left ("Computer", the home folder, folders put there)
// are cut at their edge, not elided: they get the width of the longest,
// up to a third of the dialog.
void fitSidebar(QFileDialog* dialog)
{
    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2 || splitter->indexOf(sidebar) != 0)
        return;
    const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                       sidebar->verticalScrollBar()->sizeHint().width();
    QList<int> sizes = splitter->sizes();
    const int total = sizes.at(0) + sizes.at(1);
    const int width = qMin(wanted, total / 3);
    if (sizes.at(0) >= width)
        return;
    splitter->setSizes({width, total - width});
}
} // namespace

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
    fitSidebar(dialog);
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
