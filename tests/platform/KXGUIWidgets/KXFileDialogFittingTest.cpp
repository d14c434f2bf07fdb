/*
 * Both tests install the fitting before they build a QFileDialog, give it a temporary folder and a
 * fixed size, show it and let events run before they measure. One holds the columns of the detail
 * view against their size hints and the viewport, the other the sidebar against its widest entry.
 * The widgets are looked up by type or by Qt's object names, so the dialog has to be Qt's own and
 * not the platform's.
 */
#include "KXFileDialogFitting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

// Qt's own dialog at the size it opens with: every column shows its whole
// contents ("Verzeichnis", the date) and ends inside the list, the name
// keeping the rest.
TEST(FileDialogFitting, EveryColumnShowsItsWholeContentsInsideTheList)
{
    KXFileDialogFitting::install();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Bilder")));
    QFile file(dir.filePath(QStringLiteral("Urlaub am Meer.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Wo liegen Ihre Fotos?"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(560, 400);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    // The folder may already have been reported while the dialog was being shown; waiting for a
    // second signal would then run into the timeout.
    if (loaded.isEmpty())
        ASSERT_TRUE(loaded.wait(5000));
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();

    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    int right = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // The name column is held only to the 200 pixels checked below. The cast is needed because
        // QTreeView makes sizeHintForColumn protected; the virtual call still reaches its version.
        if (column > 0)
            EXPECT_GE(header->sectionSize(column), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column)) << column;
        // A column that starts at 300 and is 90 wide ends at 390; the largest such end must fit
        // the viewport.
        right = qMax(right, header->sectionViewportPosition(column) + header->sectionSize(column));
    }
    EXPECT_LE(right, view->viewport()->width());
    EXPECT_GE(header->sectionSize(0), 200);
}

// The places on the left show their whole names: a folder put there is not
// cut at the list's edge where the list was left narrow.
TEST(FileDialogFitting, ThePlacesShowTheirWholeNames)
{
    KXFileDialogFitting::install();
    QTemporaryDir dir;
    const QString place = dir.filePath(QString::fromUtf8("Fotoabzüge"));
    ASSERT_TRUE(QDir().mkpath(place));

    QFileDialog dialog(nullptr, QStringLiteral("Projekt speichern"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setSidebarUrls({QUrl::fromLocalFile(QDir::rootPath()), QUrl::fromLocalFile(place)});
    dialog.resize(650, 420);
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    // Asks for a sidebar of 40 pixels before the dialog is shown, so the list starts out narrow
    // and the width checked at the end does not come from a roomy default.
    splitter->setSizes({40, 590});
    dialog.show();
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();

    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
}
