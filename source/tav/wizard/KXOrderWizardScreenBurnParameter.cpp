/*
 * Lets the customer choose a disc burner and, depending on the burner, either the target of an ISO
 * image or the write speed. atShow searches for burners and fills the boxes; a change of burner
 * then runs through burnerSelected, which refills the speeds and turns the option stack to the
 * matching page. The burner is not stored but looked up by the text of the box whenever it is
 * needed. atNext checks the image path, writes speed and target into the chosen burner and sends a
 * burn helper out with burnerChanged, on which the processing step depends.
 */
#include "KXOrderWizardScreenBurnParameter.h"

#include "KXApplicationConfig.h"
#include "KXCDBurnHelper.h"
#include "KXCDBurner.h"
#include "KXCDBurnerLinux.h"
#include "KXDiskAccessSettings.h"
#include "KXImageDiskHandling.h"
#include "KXKeyAccountTexts.h"
#include "KXOrderWizard.h"
#include "KXPlatformIndependent.h"
#include "KXProgressDialogController.h"
#include "KXRequestCommon.h"
#include "KXRequestDiskAccess.h"
#include "KXSquish.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Positions in myOptionsStack, used both for inserting the pages and for switching between them in
// burnerSelected.
const int BURN_ISO_PAGE = 0;
const int BURN_SPEED_PAGE = 1;
}

KXOrderWizardScreenBurnParameter::KXOrderWizardScreenBurnParameter(KXOrderWizard* wizard)
    : KXOrderWizardScreenCDBranch(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::BURN_PARAMETER)
{
    auto* page = new QWidget(wizard);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(2);
    auto* note = new QLabel(tr("Bitte beachten Sie, dass der Rohling im Zuge des Brennvorgangs abgeschlossen wird und "
                               "somit nicht mehr multisession-fähig ist.",
                               "LABEL"),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(3);
    layout->addWidget(createBurnerBlock(page));
    layout->addStretch(3);
    myOptionsStack = new QStackedWidget(page);
    myOptionsStack->insertWidget(BURN_ISO_PAGE, createIsoBlock(myOptionsStack));
    myOptionsStack->insertWidget(BURN_SPEED_PAGE, createSpeedBlock(myOptionsStack));
    layout->addWidget(myOptionsStack);
    layout->addStretch(5);
    // Connected only after all blocks exist, because burnerSelected reaches into the speed box and
    // the option stack. The burner box is still empty here and is filled in atShow.
    connect(myBurnerBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KXOrderWizardScreenBurnParameter::burnerSelected);
    connect(myRescanButton, &QPushButton::clicked, this, &KXOrderWizardScreenBurnParameter::rescanCDBurner);
    connect(myIsoSearchButton, &QPushButton::clicked, this, &KXOrderWizardScreenBurnParameter::selectIsoTarget);
    connect(mySpeedBox, qOverload<int>(&QComboBox::activated), this, &KXOrderWizardScreenBurnParameter::speedSelected);
    myBurnerBox->setCurrentIndex(0);
    setWidget(page);
}

QWidget* KXOrderWizardScreenBurnParameter::createBurnerBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Bitte wählen Sie einen Brenner aus:", "LABEL"), block), 0, 0, 1, 2);
    myBurnerBox = new QComboBox(block);
    myBurnerBox->setObjectName(QStringLiteral("ChooseCDWriterComboBox"));
    grid->addWidget(myBurnerBox, 1, 0);
    myRescanButton = new QPushButton(tr("Suchen...", "PUSHBUTTON"), block);
    myRescanButton->setObjectName(QStringLiteral("RescanCDWriterButton"));
    myRescanButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    grid->addWidget(myRescanButton, 1, 1);
    grid->setColumnStretch(0, 1);
    return block;
}

QWidget* KXOrderWizardScreenBurnParameter::createIsoBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    myIsoLabel = new QLabel(tr("Speicherort für das ISO-Image:", "LABEL"), block);
    grid->addWidget(myIsoLabel, 0, 0, 1, 2);
    myIsoPathField = new QLineEdit(block);
    myIsoPathField->setObjectName(QStringLiteral("IsoPathField"));
    myIsoPathField->setReadOnly(true);
    grid->addWidget(myIsoPathField, 1, 0);
    myIsoSearchButton = new QPushButton(tr("Durchsuchen...", "PUSHBUTTON"), block);
    KXSquish::setObjectName(myIsoSearchButton, QStringLiteral("IsoSearchLocationButton"));
    myIsoSearchButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    grid->addWidget(myIsoSearchButton, 1, 1);
    grid->setColumnStretch(0, 1);
    return block;
}

QWidget* KXOrderWizardScreenBurnParameter::createSpeedBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    mySpeedLabel = new QLabel(tr("Bitte wählen Sie die Schreibgeschwindigkeit aus:", "LABEL"), block);
    layout->addWidget(mySpeedLabel);
    mySpeedBox = new QComboBox(block);
    mySpeedBox->setObjectName(QStringLiteral("ChooseWriteSpeedComboBox"));
    layout->addWidget(mySpeedBox);
    return block;
}

bool KXOrderWizardScreenBurnParameter::appropriate()
{
    return KXOrderWizardScreenCDBranch::appropriate();
}

KXCDBurner* KXOrderWizardScreenBurnParameter::currentBurner() const
{
    // The entry's text is the key, so the box must show the names from KXCDBurner::list()
    // unchanged; decorating or translating them would break the lookup. The callers test for null,
    // which is also what the "no burner" entry has to lead to.
    return KXCDBurner::burner(myBurnerBox->currentText());
}

bool KXOrderWizardScreenBurnParameter::checkIntegrity()
{
    // A burner is all this screen needs to be complete; the image path is checked later, in
    // atNext.
    return currentBurner() != nullptr;
}

QString KXOrderWizardScreenBurnParameter::isoFileLocation() const
{
    return myIsoPathField->text();
}

int KXOrderWizardScreenBurnParameter::getSpeed()
{
    KXCDBurner* burner = currentBurner();
    // A disabled box holds a notice instead of a choice, so the speed is 0.
    if (!burner || !mySpeedBox->isEnabled())
        return 0;
    // The box index is used as index into writeSpeeds(), so both must keep the same order. With
    // speeds 4, 8 and 16 and the second entry chosen, index 1 gives 8; an index outside the list
    // gives 0.
    return burner->writeSpeeds().value(mySpeedBox->currentIndex(), 0);
}

bool KXOrderWizardScreenBurnParameter::filePathExists(const QString& path)
{
    // Tests the folder, not the file: a new image name in an existing folder passes. The empty
    // path is refused first, since Qt takes an empty directory path as the current directory,
    // which would exist.
    return !path.isEmpty() && QFileInfo(path).absoluteDir().exists();
}

bool KXOrderWizardScreenBurnParameter::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenBurnParameter"));
    rescanCDBurner();
    // The search refills the box only when the number of burners has changed. Filling it again
    // here also covers an equal number with different names.
    fillBurnerBox();
    // burnerSelected returns early without a burner, so the speed box gets its notice for that
    // case from this call.
    fillSpeedBox();
    QString folder = KXDiskAccessSettings::instance()->lastDirectory(0);
    // The remembered folder may have been deleted or be on a drive no longer mounted; the default
    // folder takes its place then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = KXPlatformIndependent::instance()->defaultFolder();
    myIsoPathField->setText(QFileInfo(QDir(folder), KXKeyAccountTexts::defaultFilenameISO()).absoluteFilePath());
    return true;
}

void KXOrderWizardScreenBurnParameter::rescanCDBurner()
{
    auto* progress = new KXProgressDialogController;
    progress->openProgress(tr("Suche nach CD Brennern"), 0, nullptr);
    {
        // Building the scanner searches the system and registers what it finds.
        KXCDBurnerLinux scanner;
    }
    // The progress window is closed before the message below can open, so it does not stay up
    // behind a question waiting for an answer.
    progress->closeProgress(0);
    delete progress;
    // Found burners are judged by count: with two entries in the box and three in the list, the
    // box is refilled and the message is skipped.
    if (myBurnerBox->count() != KXCDBurner::list().size()) {
        fillBurnerBox();
        return;
    }
    const QMessageBox::StandardButton answer = KXRequestCommon::instance()->messageBox(
        tr("Keine weiteren CD-Brenner gefunden"),
        tr("Es wurden keine weiteren CD-Brenner in Ihrem System gefunden.<br>Sollte Ihr System trotzdem über einen "
           "CD-Brenner verfügen, der in der Auswahlliste nicht enthalten ist, so beachten Sie bitte, dass CD-Brenner "
           "nur erkannt werden können, wenn sich keine CD in dem CD-Brenner befindet.<br>Stellen Sie bitte zusätzlich "
           "sicher, dass die Programme 'genisoimage' bzw. 'mkisofs' und 'wodim' bzw. 'cdrecord' auf Ihrem System "
           "installiert sind.<br>Auf einigen System kann es außerdem erforderlich sein, dass bei den Programmen "
           "'wodim' bzw. 'cdrecord' das SUID-Bit gesetzt ist."),
        QString(), QMessageBox::Information, QMessageBox::Ok, QMessageBox::Retry, QMessageBox::NoButton,
        QMessageBox::Ok, nullptr, QString(), tr("Suchen...", "BUTTON"), QString(),
        QStringLiteral("NoFurtherCDBurnersFound"));
    // The repeat is started by a timer instead of a direct call, so this run returns to the event
    // loop first and repeated retries do not nest. With the screen as receiver, the call is
    // dropped if the screen is destroyed within the 100 ms.
    if (answer == QMessageBox::Retry)
        QTimer::singleShot(100, this, &KXOrderWizardScreenBurnParameter::rescanCDBurner);
}

void KXOrderWizardScreenBurnParameter::fillBurnerBox()
{
    // Clearing and refilling change the current index, so burnerSelected runs during this method.
    // After clear() the text is empty and it finds no burner; once the names are in, the first
    // becomes current and its speeds are loaded.
    myBurnerBox->clear();
    const QStringList names = KXCDBurner::list();
    myBurnerBox->addItems(names);
    if (names.isEmpty())
        myBurnerBox->addItem(QIcon(), tr("keine Brenner gefunden", "COMBOBOX"));
    myBurnerBox->setEnabled(!names.isEmpty());
    checkIntegrity();
    // Whether a burner is available may have changed with the new list, so the wizard has to
    // evaluate its state again.
    if (wizard())
        wizard()->checkIntegrity();
}

void KXOrderWizardScreenBurnParameter::burnerSelected(int)
{
    KXCDBurner* burner = currentBurner();
    if (!burner)
        return;
    fillSpeedBox();
    // inherits() compares the class name as a string at run time, so renaming that class would
    // change the result here without an error from the compiler.
    const bool imageOnly = burner->burnISOOnly() || burner->inherits("KXCDBurnerCopyDirectoryOnly");
    myOptionsStack->setCurrentIndex(imageOnly ? BURN_ISO_PAGE : BURN_SPEED_PAGE);
}

void KXOrderWizardScreenBurnParameter::fillSpeedBox()
{
    mySpeedBox->clear();
    KXCDBurner* burner = currentBurner();
    if (!burner) {
        mySpeedBox->addItem(tr("kein Brenner ausgewählt", "COMBOBOX"));
        mySpeedBox->setEnabled(false);
        return;
    }
    const QList<int> speeds = burner->writeSpeeds();
    const int current = burner->currentWriteSpeed();
    int preselected = -1;
    for (int index = 0; index < speeds.size(); ++index) {
        mySpeedBox->addItem(tr("%1 fach", "COMBOBOX").arg(speeds.at(index)));
        // The last speed not above the current one wins, which in an ascending list is the nearest
        // lower or equal one. For 4, 8, 16 and 24 with a current speed of 16, index 2 is
        // preselected; with a current speed of 2 none fits, the box is disabled and getSpeed
        // returns 0.
        if (speeds.at(index) <= current)
            preselected = index;
    }
    const bool choosable = preselected >= 0;
    if (choosable)
        mySpeedBox->setCurrentIndex(preselected);
    else
        mySpeedBox->addItem(tr("keine Geschwindigkeiten verfügbar", "COMBOBOX"));
    mySpeedBox->setEnabled(choosable);
    mySpeedLabel->setEnabled(choosable);
}

void KXOrderWizardScreenBurnParameter::speedSelected(int)
{
}

void KXOrderWizardScreenBurnParameter::selectIsoTarget()
{
    const QString chosen = KXRequestDiskAccess::instance()->getSaveFileName(
        0, tr("ISO-Image (*.iso *.ISO)"), tr("Bitte Dateinamen auswählen"), myIsoPathField->text());
    // An empty name means the dialog was cancelled; the path chosen before stays.
    if (!chosen.isEmpty())
        myIsoPathField->setText(chosen);
}

bool KXOrderWizardScreenBurnParameter::canReplace(const QString& path)
{
    const QFileInfo existing(path);
    // Replacing a file also needs write access to its folder, since the new image takes the place
    // of the old one there. A writable file in a read-only folder is therefore refused, as is a
    // directory of that name.
    return existing.isFile() && existing.isWritable() && QFileInfo(existing.absolutePath()).isWritable();
}

bool KXOrderWizardScreenBurnParameter::atNext()
{
    KXCDBurner* burner = currentBurner();
    const int speed = getSpeed();
    // Without a burner there is nothing to hand on: the step ends with true, and burnerChanged is
    // not emitted.
    if (!burner)
        return true;
    const QString imageName = KXApplicationConfig::instance()->cdromImageFileName();
    // Only an ISO-only burner writes to the path from the field. For the others the image is an
    // intermediate file in the preparation directory under the configured name.
    const QString path =
        burner->burnISOOnly()
            ? isoFileLocation()
            : QFileInfo(KXImageDiskHandling::instance()->preparationDirectory(), imageName).absoluteFilePath();
    if (!filePathExists(path)) {
        KXRequestDiskAccess::instance()->writeIntoDirFailed(path);
        return false;
    }
    // The old image stays until the new one is complete (the writer
    // replaces it then), so a failed run keeps it.
    if (QFileInfo::exists(path) && (!KXRequestCommon::instance()->askOverWriteIso(path) || !canReplace(path)))
        return false;
    // Speed and target are set on the burner before the helper is built from it, and only after
    // every check has passed, so a refused path leaves the burner's settings untouched.
    burner->setWriteSpeed(speed);
    burner->setIsoTarget(path);
    KXCDBurnHelper helper(burner);
    helper.setIsoFileName(path);
    emit burnerChanged(helper);
    return true;
}
