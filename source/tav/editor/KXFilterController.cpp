/*
 * Searches a folder for photos that match a reference photo by occasion, by look or by both, and
 * hands the matches to the photo selection as search results. run settles on a start folder and
 * shows a modal dialog; only when that is accepted does filter work through the folder's photos,
 * each chosen condition narrowing the list left by the one before. The dialog's widgets live for
 * one run, so their values are copied into members before it is deleted, while the folder history
 * stays with the controller.
 */
#include "KXFilterController.h"

#include "KXFotoBuilder.h"

#include "KXAreaType.h"
#include "KXClusterGeneratorPlatt.h"
#include "KXContentControllerRegistry.h"
#include "KXFotoAccess.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSettings.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGeneralSettings.h"
#include "KXLoadExifController.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunDialogFactory.h"
#include "KXPlatformIndependent.h"
#include "KXProgressDialogController.h"
#include "KXRequest.h"
#include "KXRequestDiskAccess.h"
#include "KXSimilarityTester.h"
#include "KXSquish.h"

#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileIconProvider>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The widgets that style sheets address carry their object name as style name too.
template <class Widget>
Widget* styled(Widget* widget, const QString& name)
{
    KXSquish::setObjectName(widget, name);
    widget->setProperty("cssstyle", name);
    return widget;
}

QCheckBox* conditionCheckBox(const QString& text, const QString& name, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    KXSquish::setObjectName(box, name);
    box->setChecked(checked);
    return box;
}
}

KXFilterController::KXFilterController()
    : KXController(nullptr, "FilterController"), myProgress(new KXProgressDialogController(this))
{
}

KXFilterController::~KXFilterController() = default;

void KXFilterController::run(const KXFoto& sourceFoto, KXFotoSafeContainer* safeContainer)
{
    // Stored first, because the search for the start folder already reads the reference.
    myReference = sourceFoto;
    if (runDialog(determineSourcePath(safeContainer)))
        filter();
}

// Tries the reference's own folder, or for an invalid reference the folder most used in the
// project. An empty outcome leads on to the pictures folder, and one that does not begin with a
// slash, the empty one included, gives way to the platform's default folder.
QString KXFilterController::determineSourcePath(KXFotoSafeContainer* safeContainer) const
{
    QString folder;
    // The project's own copies lie in a temporary folder the user never chose.
    if (safeContainer && safeContainer->livesInMyDirectories(myReference, 3))
        folder.clear();
    else if (myReference.isValid())
        folder = myReference.localFileInfo().absolutePath();
    else
        folder = determineMostUsedFolder();
    if (folder.isEmpty()) {
        folder = KXFotoSettings::instance()->picturesHome();
        if (!folder.startsWith(QLatin1Char('/')))
            folder = KXPlatformIndependent::instance()->defaultFolder();
    }
    return folder;
}

// Asks for the product's photos only when the editor is there, so that a search does not build it.
// An empty answer sends the caller on to the pictures folder.
QString KXFilterController::determineMostUsedFolder() const
{
    if (!KXPhotoFunController::exists())
        return QString();
    const KXModel* model = KXPhotoFunController::instance()->model();
    return model ? mostUsedFolder(model->fotos(KXAreaTypePhoto | KXAreaTypePhotoBackground)) : QString();
}

QString KXFilterController::mostUsedFolder(const KXFotoList& fotos)
{
    QMap<QString, int> counts;
    for (const KXFoto& foto : fotos.onlyLocalFiles()) {
        // Counts the folder of the root source rather than that of a derived photo, and leaves out
        // sources that no longer exist.
        const KXFoto source = KXFotoAccess::source(foto, KXFotoRelationshipRoot);
        if (KXFotoAccess::fotoExists(source))
            ++counts[source.localFileInfo().absolutePath()];
    }
    QString best;
    int bestCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // The map runs through its folders in sorted order and only a higher count replaces the
        // best one. With /a and /b at two photos each, /a wins. Without any countable photo the
        // result stays empty.
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

bool KXFilterController::runDialog(const QString& startFolder)
{
    QDialog* dialog = createDialog(startFolder);
    const bool accepted = KXRequest::execDialog(dialog);
    // The values are read from the dialog's widgets, so this must happen before the dialog is
    // deleted. After a cancel the members and the stored settings stay as they were.
    if (accepted)
        takeDialogValues();
    delete dialog;
    return accepted;
}

// The dialog has no parent, so the caller must delete it. Its conditions are filled from the
// settings stored by the last accepted dialog.
QDialog* KXFilterController::createDialog(const QString& startFolder)
{
    auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint);
    KXSquish::setObjectName(dialog, QStringLiteral("similarPhotosDialog"));
    dialog->setWindowTitle(tr("Ähnliche Fotos finden"));
    dialog->setMinimumSize(380, 240);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);

    const KXFilterSettings stored =
        KXFilterSettings::fromString(KXGeneralSettings::instance()->filterControllerSettings());

    auto* folderRow = new QHBoxLayout();
    myDirectoryComboBox = styled(new QComboBox(dialog), QStringLiteral("selectDirectoryComboBox"));
    // History first, then the start folder. The other way round, a new start folder would already
    // be in the history when the box is filled and would appear twice.
    populateDirectoryComboBoxWithHistory();
    updateDirectoryComboxBoxAndHistory(startFolder);
    folderRow->addWidget(myDirectoryComboBox, 1);
    auto* openButton = styled(new QToolButton(dialog), QStringLiteral("openFolderDialogButton"));
    QIcon openIcon = KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_open"));
    if (openIcon.isNull())
        openIcon = dialog->style()->standardIcon(QStyle::SP_DirOpenIcon);
    openButton->setIcon(openIcon);
    connect(openButton, &QToolButton::clicked, this, &KXFilterController::raiseDirectorySelectionDialog);
    folderRow->addWidget(openButton);
    layout->addLayout(folderRow);

    auto* label = new QLabel(tr("<qt>Fotos suchen, die folgende Bedingung erfüllen:</qt>"), dialog);
    label->setWordWrap(true);
    layout->addWidget(label);

    auto* clusterFrame = styled(new QFrame(dialog), QStringLiteral("filter_dialog_cluster_frame"));
    auto* clusterLayout = new QHBoxLayout(clusterFrame);
    clusterLayout->setContentsMargins(5, 5, 5, 5);
    myClusterCheckBox = conditionCheckBox(tr("bei der selben Gelegenheit fotografiert"),
                                          QStringLiteral("clusterCheckBox"), stored.sameOccasion(), clusterFrame);
    clusterLayout->addWidget(myClusterCheckBox);
    layout->addWidget(clusterFrame);

    auto* similarityFrame = styled(new QFrame(dialog), QStringLiteral("filter_dialog_similarity_frame"));
    auto* similarityLayout = new QVBoxLayout(similarityFrame);
    similarityLayout->setContentsMargins(5, 5, 5, 5);
    similarityLayout->setSpacing(5);
    mySimilarityCheckBox = conditionCheckBox(tr("sehen ähnlich aus"), QStringLiteral("similarityCheckBox"),
                                             stored.similarity(), similarityFrame);
    similarityLayout->addWidget(mySimilarityCheckBox);
    auto* sliderRow = new QHBoxLayout();
    sliderRow->addWidget(new QLabel(tr("fast gleich..."), similarityFrame));
    mySlider = new QSlider(Qt::Horizontal, similarityFrame);
    KXSquish::setObjectName(mySlider, QStringLiteral("similaritySlider"));
    mySlider->setRange(KXFilterSettings::SLIDER_MINIMUM, KXFilterSettings::SLIDER_MAXIMUM);
    mySlider->setPageStep(1);
    mySlider->setValue(KXFilterSettings::DEFAULT_SLIDER);
    sliderRow->addWidget(mySlider, 1);
    sliderRow->addWidget(new QLabel(tr("... einigermaßen ähnlich"), similarityFrame));
    similarityLayout->addLayout(sliderRow);
    layout->addWidget(similarityFrame);

    connect(myClusterCheckBox, &QCheckBox::toggled, this, &KXFilterController::clusterCheckToggled);
    connect(mySimilarityCheckBox, &QCheckBox::toggled, mySlider, &QSlider::setEnabled);
    connect(mySimilarityCheckBox, &QCheckBox::toggled, this, &KXFilterController::similarityCheckToggled);
    // The check box got its stored state before it was connected, so no signal has told the slider
    // yet whether it is enabled.
    mySlider->setEnabled(stored.similarity());
    mySlider->setValue(stored.slider());

    layout->addStretch(10);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->addStretch();
    buttonRow->addWidget(KXPhotoFunDialogFactory::createAcceptDialogButton(dialog, true));
    // Only OK is the default: with both marked, Enter would cancel the search.
    buttonRow->addWidget(KXPhotoFunDialogFactory::createRejectDialogButton(dialog, false));
    layout->addLayout(buttonRow);
    return dialog;
}

// Stores the choice for the next dialog and turns the one slider position into two values, the
// tester's level and its threshold, which insertSimilarItems uses together.
void KXFilterController::takeDialogValues()
{
    mySourcePath = myDirectoryComboBox->currentText();
    mySimilarity = mySimilarityCheckBox->isChecked();
    mySameOccasion = myClusterCheckBox->isChecked();
    const KXFilterSettings chosen(mySimilarity, mySameOccasion, mySlider->value());
    KXGeneralSettings::instance()->setFilterControllerSettings(chosen.toString());
    myThreshold = KXFilterSettings::thresholdFor(chosen.slider());
    myTesterLevel = KXFilterSettings::testerLevelFor(chosen.slider());
}

// Together with similarityCheckToggled this keeps a condition on: switching off the last one
// switches on the other. The toggle set off here arrives as checked, which neither slot reacts to,
// so the chain ends after one step.
void KXFilterController::clusterCheckToggled(bool checked)
{
    if (!checked && mySimilarityCheckBox)
        mySimilarityCheckBox->setChecked(true);
}

void KXFilterController::similarityCheckToggled(bool checked)
{
    if (!checked && myClusterCheckBox)
        myClusterCheckBox->setChecked(true);
}

// The box is new in each dialog while the history outlives it. Both hold the folders in the same
// order, with the path itself as the entry's text.
void KXFilterController::populateDirectoryComboBoxWithHistory()
{
    const QFileIconProvider icons;
    for (const QString& folder : qAsConst(myHistory))
        myDirectoryComboBox->addItem(icons.icon(QFileInfo(folder)), folder);
}

// A known folder is selected where it stands; a new one goes to the front of both history and box.
// From /b, /a, choosing /c gives /c, /b, /a with index 0, and choosing /a then selects index 2
// without moving it. An empty folder changes nothing.
void KXFilterController::updateDirectoryComboxBoxAndHistory(const QString& folder)
{
    if (folder.isEmpty() || !myDirectoryComboBox)
        return;
    if (myHistory.contains(folder)) {
        myDirectoryComboBox->setCurrentIndex(myDirectoryComboBox->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    myHistory.prepend(folder);
    myDirectoryComboBox->insertItem(0, QFileIconProvider().icon(QFileInfo(folder)), folder);
    myDirectoryComboBox->setCurrentIndex(0);
}

void KXFilterController::raiseDirectorySelectionDialog()
{
    const QString start = myDirectoryComboBox ? myDirectoryComboBox->currentText() : mySourcePath;
    updateDirectoryComboxBoxAndHistory(KXRequestDiskAccess::instance()->getExistingDirectory(
        start, true, tr("Wählen Sie ein Verzeichnis aus"), nullptr));
}

void KXFilterController::filter()
{
    // An empty path must not reach QDir, which would take it for the current working directory.
    KXFotoList found =
        mySourcePath.isEmpty() ? KXFotoList() : KXFotoBuilder::buildListOfComparableFotos(QDir(mySourcePath));
    // The occasion comes first, so the image comparison has only the photos left by it to go
    // through. With both conditions on, a photo must meet both.
    if (mySameOccasion)
        found = insertClusters(found);
    if (mySimilarity)
        found = insertSimilarItems(found);
    KXContentControllerRegistry::fotoSelectionController()->setSearchResults(found);
}

KXFotoList KXFilterController::insertClusters(const KXFotoList& candidates)
{
    if (candidates.isEmpty())
        return KXFotoList();
    // The Exif data is loaded before the clusters are built from the candidates.
    KXLoadExifController::loadExifData(candidates, myProgress, nullptr, tr("Fotos vergleichen..."));
    const KXCluster cluster =
        KXClusterGeneratorPlatt::buildClusters(candidates, candidates.size()).findClusterWith(myReference);
    // In the folder's order, as the other conditions keep it.
    KXFotoList result;
    for (const KXFoto& foto : candidates) {
        if (cluster.contains(foto))
            result << foto;
    }
    return result;
}

// Goes through the candidates in order and shows progress one photo at a time. A cancel ends the
// comparison but keeps the matches so far: stopped after 50 of 200 photos with 3 matches, those 3
// become the search results.
KXFotoList KXFilterController::insertSimilarItems(const KXFotoList& candidates)
{
    KXSimilarityTester tester(myTesterLevel);
    tester.setThreshold(myThreshold);
    myProgress->openProgress(tr("%1 Vergleiche auf Ähnlichkeit...").arg(candidates.size()), candidates.size(),
                             nullptr);
    KXFotoList result;
    for (const KXFoto& candidate : candidates) {
        if (myProgress->wasCancelled())
            break;
        // The reference itself counts as a match without being compared, so it stays in the
        // results when it lies in the searched folder.
        if (candidate == myReference || tester.isSignificantlySimilar(candidate, myReference))
            result << candidate;
        myProgress->advance();
    }
    // Reached after a cancel as well, so the progress opened above is closed either way.
    myProgress->closeProgress();
    return result;
}
