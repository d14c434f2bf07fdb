/*
 * Shows the controller's current photo and turns each edit into a new file. The buttons call the
 * slots, which change the controller; its poolChanged() signal then runs refresh(), so the slots
 * do not redraw the picture themselves. An edit loads the photo, passes the changed picture to
 * storeEdit(), and ends in showVersion(), which swaps the new version into the pool and announces
 * it. Undo and redo only move photos between two histories and end in showVersion() as well,
 * without writing files.
 */
#include "KXFotoEditorWidget.h"

#include "KXFotoEditorController.h"
#include "KXFotoListRegistry.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSafeContainer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {
const int JPEG_QUALITY = 92;

// Key of the undo and redo histories. An item with a source location keeps its key through its
// edits, since replaceCurrentFoto() hands the location on.
QString locationKey(const KXFotoEditPoolItem& item)
{
    return item.sourceLocation().isEmpty() ? item.foto().path() : item.sourceLocation().toString();
}
}

KXFotoEditorWidget::KXFotoEditorWidget(const QString& editorName, QWidget* parent, bool adventure)
    : QWidget(parent), myName(editorName), myAdventure(adventure), myController(new KXFotoEditorController(this))
{
    setObjectName(adventure ? QStringLiteral("FotoEditorAdventureWidget") : QStringLiteral("FotoEditorWidget"));
    auto* layout = new QVBoxLayout(this);
    myTitle = new QLabel(this);
    myTitle->setObjectName(QStringLiteral("FotoEditorTitle"));
    layout->addWidget(myTitle);
    myPicture = new QLabel(this);
    myPicture->setObjectName(QStringLiteral("FotoEditorPicture"));
    myPicture->setAlignment(Qt::AlignCenter);
    myPicture->setMinimumSize(200, 150);
    // The label's size hint follows its pixmap; ignoring it keeps a new picture from resizing the
    // layout, which would call refresh() again.
    myPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(myPicture, 1);

    auto* bar = new QHBoxLayout();
    // Each button gets this widget as its parent at once, since the bar joins the main layout only
    // at the end.
    const auto addButton = [this, bar](const QString& text, const QString& name, void (KXFotoEditorWidget::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        bar->addWidget(button);
        return button;
    };
    addButton(tr("Zurück"), QStringLiteral("FotoEditorPrevious"), &KXFotoEditorWidget::showPrevious);
    addButton(tr("Weiter"), QStringLiteral("FotoEditorNext"), &KXFotoEditorWidget::showNext);
    bar->addStretch();
    // Only these five are hidden by setToolsVisible(); paging, pre-booking and closing stay in
    // reach.
    myTools << addButton(tr("Links drehen"), QStringLiteral("FotoEditorRotateLeft"), &KXFotoEditorWidget::rotateLeft)
            << addButton(tr("Rechts drehen"), QStringLiteral("FotoEditorRotateRight"), &KXFotoEditorWidget::rotateRight)
            << addButton(tr("Quadratisch zuschneiden"), QStringLiteral("FotoEditorCropSquare"),
                         &KXFotoEditorWidget::cropToSquare)
            << addButton(tr("Rückgängig"), QStringLiteral("FotoEditorUndo"), &KXFotoEditorWidget::undo)
            << addButton(tr("Wiederholen"), QStringLiteral("FotoEditorRedo"), &KXFotoEditorWidget::redo);
    myPreBooked = addButton(tr("Vormerken"), QStringLiteral("FotoEditorPreBook"), &KXFotoEditorWidget::togglePreBooked);
    myPreBooked->setCheckable(true);
    if (!adventure)
        addButton(tr("Großansicht"), QStringLiteral("FotoEditorAdventure"), &KXFotoEditorWidget::openAdventureView);
    bar->addStretch();
    // stopAdventureView is a signal, so a click on this button just emits it. Both closing buttons
    // share one object name.
    if (adventure)
        addButton(tr("Schließen"), QStringLiteral("FotoEditorClose"), &KXFotoEditorWidget::stopAdventureView);
    else
        addButton(tr("Fertig"), QStringLiteral("FotoEditorClose"), &KXFotoEditorWidget::quitEditor);
    layout->addLayout(bar);
    setToolsVisible(!adventure);
    // Connected last, because refresh() uses the title, the picture and the pre-book button.
    connect(myController, &KXFotoEditorController::poolChanged, this, &KXFotoEditorWidget::refresh);
}

void KXFotoEditorWidget::setToolsVisible(bool visible)
{
    myToolsVisible = visible;
    for (QPushButton* tool : qAsConst(myTools))
        tool->setVisible(visible);
}

void KXFotoEditorWidget::setup()
{
    refresh();
}

void KXFotoEditorWidget::configure(const KXFotoEditorConfig& config)
{
    myController->setFotoEditorConfig(config);
}

void KXFotoEditorWidget::setEditPool(const KXFotoEditPool& pool)
{
    // The histories belong to the old pool's items. They are emptied before setPool(), which
    // already triggers a redraw.
    myUndo.clear();
    myRedo.clear();
    myController->setPool(pool);
}

KXFoto KXFotoEditorWidget::currentFoto() const
{
    return myController->currentItem().foto();
}

void KXFotoEditorWidget::refresh()
{
    // For an empty pool this is a default item; the title then carries no file name or count.
    const KXFotoEditPoolItem item = myController->currentItem();
    const int count = myController->pool().count();
    const QString title = count == 0 ? tr("Foto-Editor")
                                     : tr("Foto-Editor - %1 (%2 von %3)")
                                           .arg(item.foto().fileName())
                                           .arg(myController->currentIndex() + 1)
                                           .arg(count);
    myTitle->setText(title);
    QImageReader reader(item.foto().path());
    reader.setAutoTransform(true);
    // Stands in while the label has no area yet.
    const QSize available = myPicture->size().isEmpty() ? QSize(800, 600) : myPicture->size();
    const QSize size = reader.size();
    // Set before read(), so that the picture is delivered at the smaller size: 6000 x 4000 in a
    // label of 800 x 600 becomes 800 x 533.
    if (size.isValid())
        reader.setScaledSize(size.scaled(available, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    myPicture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    myPreBooked->setChecked(KXFotoListRegistry::instance()->isPreBooked(item.foto()));
    // The adventure view and a hidden editor leave the window title alone.
    if (!myAdventure && isVisible())
        emit changeWindowTitle(title);
}

void KXFotoEditorWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Reads the file again, because the pixmap was scaled for the old label size.
    refresh();
}

void KXFotoEditorWidget::showNext()
{
    // May ask for an index past the end; setCurrentIndex() holds it at the last photo.
    myController->setCurrentIndex(myController->currentIndex() + 1);
}

void KXFotoEditorWidget::showPrevious()
{
    myController->setCurrentIndex(myController->currentIndex() - 1);
}

void KXFotoEditorWidget::rotateLeft()
{
    // Loads the file in full size; the picture on screen is scaled down and would lose detail.
    QImage image(currentFoto().path());
    if (!image.isNull())
        storeEdit(image.transformed(QTransform().rotate(-90)), KXEffectType(KXEffectType::Rotate));
}

void KXFotoEditorWidget::rotateRight()
{
    QImage image(currentFoto().path());
    if (!image.isNull())
        storeEdit(image.transformed(QTransform().rotate(90)), KXEffectType(KXEffectType::Rotate));
}

void KXFotoEditorWidget::cropToSquare()
{
    const QImage image(currentFoto().path());
    if (image.isNull())
        return;
    // Cuts equally from both sides: 4000 x 3000 gives a side of 3000, starting at x = 500 and y =
    // 0.
    const int side = qMin(image.width(), image.height());
    storeEdit(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side),
              KXEffectType(KXEffectType::Crop));
}

bool KXFotoEditorWidget::storeEdit(const QImage& image, const KXEffectType& effect)
{
    const KXFotoEditPoolItem item = myController->currentItem();
    const KXFoto original = item.foto();
    if (!original.isValid())
        return false;
    const QDir folder(KXFotoSafeContainer::persistentDir());
    QString name;
    // Takes the first free number: if "_edit1" exists, the second round tries "_edit2". The empty
    // name forces the first round.
    for (int n = 1; name.isEmpty() || QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("%1_edit%2.jpg").arg(original.filenameHint()).arg(n);
    const QString partial = folder.filePath(name + QStringLiteral(".part"));
    // The format is named because the suffix .part does not tell it. Renaming after a complete
    // save keeps half-written pictures from appearing under the final name.
    if (!image.save(partial, "JPG", JPEG_QUALITY) || !QFile::rename(partial, folder.filePath(name))) {
        QFile::remove(partial);
        return false;
    }
    const KXFoto edited(folder.filePath(name));
    // The relation and the effect are recorded before showVersion(), so receivers of fotoEdited()
    // can already find them.
    KXFotoParentChildRelationshipRegistry::instance()->add(original, edited, KXFotoRelationshipRoot);
    KXEffectType::recordApplied(edited, effect);
    myUndo[locationKey(item)] << original;
    // A new edit starts a new branch, so versions undone before it can no longer be redone.
    myRedo.remove(locationKey(item));
    showVersion(edited);
    return true;
}

void KXFotoEditorWidget::showVersion(const KXFoto& foto)
{
    const QUrl location = myController->currentItem().sourceLocation();
    // The pool changes first, so a receiver of fotoEdited() that asks for currentFoto() gets the
    // new version.
    myController->replaceCurrentFoto(foto);
    emit fotoEdited(KXFotoEditPoolItem(foto, location));
}

void KXFotoEditorWidget::undo()
{
    const KXFotoEditPoolItem item = myController->currentItem();
    QList<KXFoto>& versions = myUndo[locationKey(item)];
    if (versions.isEmpty())
        return;
    // After edits from A to B to C the history holds A and B: this shows B, keeps A and puts C on
    // the redo list. The file of C stays, so redo() can bring it back.
    const KXFoto previous = versions.takeLast();
    myRedo[locationKey(item)] << item.foto();
    showVersion(previous);
}

void KXFotoEditorWidget::redo()
{
    const KXFotoEditPoolItem item = myController->currentItem();
    QList<KXFoto>& versions = myRedo[locationKey(item)];
    if (versions.isEmpty())
        return;
    const KXFoto next = versions.takeLast();
    // Unlike a new edit this leaves the remaining redo versions in place, so several steps can be
    // redone in a row.
    myUndo[locationKey(item)] << item.foto();
    showVersion(next);
}

void KXFotoEditorWidget::togglePreBooked()
{
    const KXFoto foto = currentFoto();
    if (!foto.isValid())
        return;
    // Asks the registry, not the button, because a click has already switched the checkable
    // button.
    const bool preBooked = !KXFotoListRegistry::instance()->isPreBooked(foto);
    myPreBooked->setChecked(preBooked);
    // Only announces the wish; nothing in this method changes the registry.
    emit putIntoPreBooked(foto, preBooked);
    emit myController->markPreBooked(foto, preBooked);
}

void KXFotoEditorWidget::openAdventureView()
{
    emit startAdventureView(myController->pool());
}

void KXFotoEditorWidget::quitEditor()
{
    // Read once, so both signals name the same photo even if a receiver of the first changes the
    // pool.
    const KXFoto foto = currentFoto();
    emit closeEditor(foto);
    emit myController->closeEditor(foto);
}
