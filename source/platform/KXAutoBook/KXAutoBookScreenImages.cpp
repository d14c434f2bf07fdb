/*
 * Shows the book's photo list with its counts and filters, and reports what the user does as
 * signals. It neither adds, removes nor ranks photos itself: drops and the remove button only send
 * requests, and the results come back through the list model and the setters. The setters feed the
 * labels and fields without sounding like input of the user. setFotoListModel() connects the list,
 * and the best selection button follows whether that list has rows.
 */
#include "KXAutoBookScreenImages.h"

#include "KXDeferredDrop.h"
#include "KXFotiliFotoListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The widgets are created without a parent; the layouts below hand them to this widget. A new one
// has to be put into a layout too, or it stays without an owner.
KXAutoBookScreenImages::KXAutoBookScreenImages(QWidget* parent)
    : QWidget(parent), myList(new QListView()), myCounts(new QLabel()), myFotoCount(new QSpinBox()),
      myBestSelection(new QPushButton(tr("Beste Auswahl"))), myMinimumStars(new QComboBox()), myFaces(new QComboBox()),
      myVideoStrips(new QCheckBox(tr("Videos als Bildstreifen einfügen"))),
      myQrCodes(new QCheckBox(tr("Videos per QR-Code abspielen"))), myVideos(new QLabel()), myPages(new QLabel()),
      myRemove(new QPushButton(tr("Entfernen"))), myNext(new QPushButton(tr("Weiter")))
{
    setObjectName(QStringLiteral("KXAutoBookScreenImages"));
    setAcceptDrops(true);
    myList->setObjectName(QStringLiteral("autoBookFotoList"));
    myList->setViewMode(QListView::IconMode);
    myList->setResizeMode(QListView::Adjust);
    myList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    myList->setIconSize(KXFotiliFotoListModel::theIconSize);
    // Room for the picture, its name and the mark whether the book takes it.
    myList->setGridSize(KXFotiliFotoListModel::theIconSize + QSize(40, 36));
    myList->setMovement(QListView::Static);
    myList->setWordWrap(true);
    myFotoCount->setObjectName(QStringLiteral("autoBookFotoCount"));
    // Nothing can be entered until setFotoCount() brings a range.
    myFotoCount->setRange(0, 0);
    myFotoCount->setSuffix(tr(" Fotos im Buch"));
    myMinimumStars->setObjectName(QStringLiteral("autoBookMinimumStars"));
    myMinimumStars->addItem(tr("Alle Fotos"), 0);
    // The number of stars travels as item data, so minimumStars() and setMinimumStars() do not
    // depend on the texts or their order.
    for (int stars = 1; stars <= 5; ++stars)
        myMinimumStars->addItem(stars == 1 ? tr("Ab 1 Stern") : tr("Ab %1 Sternen").arg(stars), stars);
    myFaces->setObjectName(QStringLiteral("autoBookFaces"));
    myFaces->addItem(tr("Gesichter nicht beachten"), int(KXFacePreferenceIgnoreFaces));
    myFaces->addItem(tr("Fotos mit Gesichtern bevorzugen"), int(KXFacePreferencePreferFaces));
    myFaces->addItem(tr("Fotos ohne Gesichter bevorzugen"), int(KXFacePreferencePreferNoFaces));
    myNext->setObjectName(QStringLiteral("autoBookNext"));
    // Stays off until updateNextButton() allows it; the screen does not decide this from its own
    // photos.
    myNext->setEnabled(false);
    myRemove->setEnabled(false);
    myVideos->setTextFormat(Qt::RichText);
    // The three video widgets appear together once setVideoCount() reports at least one video.
    myVideos->hide();
    myVideoStrips->hide();
    myQrCodes->hide();

    auto* column = new QVBoxLayout(this);
    auto* counts = new QHBoxLayout();
    counts->addWidget(myCounts, 1);
    counts->addWidget(myFotoCount);
    counts->addWidget(myBestSelection);
    column->addLayout(counts);
    auto* filters = new QHBoxLayout();
    filters->addWidget(myMinimumStars);
    filters->addWidget(myFaces);
    filters->addStretch(1);
    column->addLayout(filters);
    column->addWidget(myList, 1);
    column->addWidget(myVideos);
    column->addWidget(myVideoStrips);
    column->addWidget(myQrCodes);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(myPages, 1);
    bottom->addWidget(myRemove);
    bottom->addWidget(myNext);
    column->addLayout(bottom);

    connect(myVideos, &QLabel::linkActivated, this, &KXAutoBookScreenImages::requestVideoAdvertisingDialog);
    connect(myRemove, &QPushButton::clicked, this, &KXAutoBookScreenImages::removeSelectedFotos);
    connect(myNext, &QPushButton::clicked, this, &KXAutoBookScreenImages::nextClicked);
    connect(myBestSelection, &QPushButton::clicked, this, &KXAutoBookScreenImages::userRequestsBestPhotoSelection);
    // Only the user's own changes are reported, not the counts set from outside.
    connect(myFotoCount, &QSpinBox::editingFinished, this, [this] { emit userChangedPhotoCount(myFotoCount->value()); });
    // activated() comes only from the user's choice, so setMinimumStars() does not echo back as
    // minimumStarsChanged().
    connect(myMinimumStars, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit minimumStarsChanged(myMinimumStars->itemData(index).toInt()); });
    connect(myFaces, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        emit faceDetectionSettingChanged(KXFacePreference(myFaces->itemData(index).toInt()));
    });
    connect(myVideoStrips, &QCheckBox::clicked, this, &KXAutoBookScreenImages::insertVideoStrips);
    connect(myQrCodes, &QCheckBox::clicked, this, &KXAutoBookScreenImages::useQrCodes);
    // Brings the labels and the button into the state for no photos, no pages and no list.
    setFotoCount(0);
    updatePageText();
    updateBestSelectionButton();
}

void KXAutoBookScreenImages::setFotoListModel(KXFotiliFotoListModel* model)
{
    // Setting the same model again would otherwise connect its signals a second time.
    if (myModel == model)
        return;
    myModel = model;
    myList->setModel(model);
    // "Beste Auswahl" chooses among the photos of the list: none there, it
    // says where they come from instead of doing nothing.
    if (model) {
        // These two signals share one signature and fit into one loop; modelReset() has another
        // and is connected on its own.
        for (auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, rowsChanged, this, &KXAutoBookScreenImages::updateBestSelectionButton);
        connect(model, &QAbstractItemModel::modelReset, this, &KXAutoBookScreenImages::updateBestSelectionButton);
    }
    // The connections report later changes only, so the rows already there, or a null model, are
    // looked at here.
    updateBestSelectionButton();
    // setModel() gives the view a new selection model, so this connection has to come after it and
    // be made again for each model.
    if (QItemSelectionModel* selection = myList->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &KXAutoBookScreenImages::onSelectionChanged);
}

void KXAutoBookScreenImages::updateBestSelectionButton()
{
    const bool shown = areFotosShown();
    myBestSelection->setEnabled(shown);
    myBestSelection->setToolTip(shown ? tr("Wählt die besten Fotos für die eingestellte Anzahl aus")
                                      : tr("Ziehen Sie zuerst Ihre Fotos in die Liste darunter"));
}

bool KXAutoBookScreenImages::areFotosShown() const
{
    return myModel && myModel->rowCount() > 0;
}

KXFotoList KXAutoBookScreenImages::selectedFotos() const
{
    KXFotoList selected;
    if (!myModel || !myList->selectionModel())
        return selected;
    QModelIndexList rows = myList->selectionModel()->selectedRows();
    // The selected rows come in no promised order; sorted, the photos follow the order of the
    // list.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows)
        selected << myModel->fotoAt(index.row());
    return selected;
}

void KXAutoBookScreenImages::onSelectionChanged()
{
    const KXFotoList selected = selectedFotos();
    myRemove->setEnabled(!selected.isEmpty());
    emit fotoSelectionChanged(selected);
}

void KXAutoBookScreenImages::removeSelectedFotos()
{
    const KXFotoList selected = selectedFotos();
    if (selected.isEmpty())
        return;
    // Clearing runs onSelectionChanged() at once, which disables the remove button and reports an
    // empty selection. The photos therefore have to be fetched before, and listeners have dropped
    // the selection when the request to remove arrives.
    myList->clearSelection();
    emit fotosToBeRemoved(selected);
}

void KXAutoBookScreenImages::addFotos(const KXFotoList& fotos)
{
    // An empty list gets a signal of its own, so that a drop without usable photos can be answered
    // instead of passing silently.
    if (fotos.isEmpty())
        emit triedToAddZeroFotoList();
    else
        emit fotosToBeAdded(fotos);
}

void KXAutoBookScreenImages::dragEnterEvent(QDragEnterEvent* event)
{
    if (KXFotoList::containsFotos(event->mimeData()))
        event->acceptProposedAction();
}

void KXAutoBookScreenImages::dropEvent(QDropEvent* event)
{
    // The mime data is only there during the drop, so the photos are read now and captured by
    // value for the later addFotos().
    const KXFotoList fotos(event->mimeData(), mySafeContainer);
    event->acceptProposedAction();
    KXDeferredDrop::post(this, [this, fotos] { addFotos(fotos); });
}

QString KXAutoBookScreenImages::fotoCountText() const
{
    return myCounts->text();
}

QString KXAutoBookScreenImages::videoCountText() const
{
    return myVideos->text();
}

QString KXAutoBookScreenImages::pageCountText() const
{
    return myPages->text();
}

int KXAutoBookScreenImages::minimumStars() const
{
    return myMinimumStars->currentData().toInt();
}

bool KXAutoBookScreenImages::isNextButtonEnabled() const
{
    return myNext->isEnabled();
}

void KXAutoBookScreenImages::restoreFilterTo(int filter)
{
    myFilter = filter;
}

void KXAutoBookScreenImages::setMinimumStars(int stars)
{
    // A number that is not in the box, such as 6, gives -1 and leaves the present choice alone.
    const int index = myMinimumStars->findData(stars);
    if (index >= 0)
        myMinimumStars->setCurrentIndex(index);
}

void KXAutoBookScreenImages::setVideoCount(int videos, int taggedVideos, int possibleVideos, const QString& price)
{
    myVideos->setVisible(videos > 0);
    myVideoStrips->setVisible(videos > 0);
    myQrCodes->setVisible(videos > 0);
    // With 5 videos, 2 of them tagged and 3 possible, the text reads "2 von 5 Videos im Buch
    // (höchstens 3)".
    QString text = tr("%1 von %2 Videos im Buch (höchstens %3)").arg(taggedVideos).arg(videos).arg(possibleVideos);
    // Only a known price adds the link that leads to requestVideoAdvertisingDialog(). The label
    // renders rich text, so the price is escaped to keep its characters from being read as markup.
    if (!price.isEmpty())
        text += QStringLiteral(" <a href=\"video\">%1</a>").arg(tr("je %1").arg(price).toHtmlEscaped());
    myVideos->setText(text);
}

void KXAutoBookScreenImages::setFotoCount(int count, const KXIntRange& possibleCounts)
{
    myCounts->setText(count == 1 ? tr("1 Foto für Ihr Fotobuch ausgewählt")
                                 : tr("%1 Fotos für Ihr Fotobuch ausgewählt").arg(count));
    // Keeps setRange() and setValue() from sending valueChanged() for a count that the user did
    // not enter.
    const QSignalBlocker blocker(myFotoCount);
    if (possibleCounts.isValid())
        myFotoCount->setRange(possibleCounts.first(), possibleCounts.last());
    else
        myFotoCount->setRange(count, count);
    // Has to follow setRange(), because the spin box clamps its value: with the first range of 0
    // to 0, a count of 40 would become 0. Without a valid range of counts the field is pinned to
    // the count itself.
    myFotoCount->setValue(count);
}

void KXAutoBookScreenImages::setPageCount(int count)
{
    myPageCount = count;
    updatePageText();
}

void KXAutoBookScreenImages::setPageCountTotal(int maximum)
{
    myPageCountTotal = maximum;
    updatePageText();
}

// Builds the text from both stored numbers, so setPageCount() and setPageCountTotal() may come in
// either order. A count of 48 with a total of 120 gives "Empfohlen: 48 Seiten (höchstens 120)";
// without a total the bracket is left out, and without a count the label is empty.
void KXAutoBookScreenImages::updatePageText()
{
    if (myPageCount <= 0)
        myPages->clear();
    else if (myPageCountTotal > 0)
        myPages->setText(tr("Empfohlen: %1 Seiten (höchstens %2)").arg(myPageCount).arg(myPageCountTotal));
    else
        myPages->setText(tr("Empfohlen: %1 Seiten").arg(myPageCount));
}

void KXAutoBookScreenImages::updateNextButton(bool enabled)
{
    myNext->setEnabled(enabled);
}

void KXAutoBookScreenImages::onSafeContainerChanged(KXFotoSafeContainer* container)
{
    // Takes effect with the next drop, where dropEvent() passes the container on to the photo list
    // it builds.
    mySafeContainer = container;
}
