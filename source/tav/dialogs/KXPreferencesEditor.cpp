/*
 * Shows the editor's positioning help and hints and moves them between the widgets and three
 * settings objects: editor, grid and general settings. readFromConfig() and writeToConfig() mirror
 * each other, with decisions translated to combo box indices and back, so the order of the items
 * is part of what gets stored. The spine text box is the exception: it is read with the rest but
 * stored by its own slot when clicked. After writing, an action from the registry is triggered so
 * that listeners pick up the new tool-tip settings.
 */
#include "KXPreferencesEditor.h"

#include "KXActionRegistry.h"
#include "KXEditorSettings.h"
#include "KXGeneralSettings.h"
#include "KXGridSettings.h"
#include "KXSquish.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
// Each of these keys selects the catcher option of one kind of area. Reading and writing must use
// the same key for the same combo box, or the choices would change places.
const int CATCHER_PHOTO_AREAS = 2;
const int CATCHER_TEXT_AREAS = 32;
const int CATCHER_MAP_AREAS = 0x4000;
const int MAP_CHOICE_CHOSEN = 4;

// The order is fixed for all three catcher boxes: 0 asks, 1 is yes, 2 is no. The shared index
// conversion relies on it, so only the wording of the yes item varies. tr() is qualified because a
// free function has no translation context of its own.
QComboBox* editorDecisionCombo(QWidget* parent, const QString& yes, const QString& objectName)
{
    auto* combo = new QComboBox(parent);
    combo->addItems({KXPreferencesEditor::tr("Jedes Mal nachfragen", "COMBOBOX"), yes,
                     KXPreferencesEditor::tr("Nein, keine Aktion vornehmen", "COMBOBOX")});
    KXSquish::setObjectName(combo, objectName);
    return combo;
}

QLabel* editorWrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Room for two lines is reserved from the parent's font: a line height of 16 pixels gives at
    // least 32.
    label->setMinimumHeight(2 * parent->fontMetrics().height());
    return label;
}

// Index 0 means asking each time, so the stored values 0 to 2 move up by one. Status 4 with value
// 1 gives index 2; a status without the bit 4, or a value outside the range, falls back to asking.
int mapPositioningIndex(const KXExclusiveChoiceDialogResult& result)
{
    if ((result.status() & MAP_CHOICE_CHOSEN) && result.value() >= 0 && result.value() <= 2)
        return result.value() + 1;
    return 0;
}

// The reverse of mapPositioningIndex(): index 2 becomes status 4 with value 1, which reads back as
// 2. Index 0, and also -1 for no selection, becomes status 1, which lacks the bit 4 and so reads
// back as 0.
KXExclusiveChoiceDialogResult mapPositioningResult(int index)
{
    if (index >= 1 && index <= 3)
        return KXExclusiveChoiceDialogResult::withStatus(MAP_CHOICE_CHOSEN, index - 1);
    return KXExclusiveChoiceDialogResult::withStatus(1, 0);
}
}

KXPreferencesEditor::KXPreferencesEditor(QWidget* parent)
    : KXPreferencesBox(parent, tr("Positionierungshilfen")),
      myPageChange(new QCheckBox(
          tr("Beim Seitenwechsel soll die Auswahl zu dem Layout springen, das sich im Produkt links bzw. oben befindet.",
             "CHECKBOX"),
          this)),
      myQRCodeWarning(new QCheckBox(tr("Warnung beim Löschen eines QR-Codes anzeigen", "CHECKBOX"), this)),
      myZoomSpineText(new QCheckBox(tr("Automatische Vergrößerung für den Buchrückentext", "CHECKBOX"), this)),
      myPhotoCatcher(editorDecisionCombo(this, tr("Ja, Fotos am Rand einfangen", "COMBOBOX"),
                                   QStringLiteral("objectCatcherImageComboBox"))),
      myTextCatcher(editorDecisionCombo(this, tr("Ja, Texte am Rand einfangen", "COMBOBOX"),
                                  QStringLiteral("objectCatcherTextComboBox"))),
      myMapCatcher(editorDecisionCombo(this, tr("Ja, Landkarten am Rand einfangen", "COMBOBOX"),
                                 QStringLiteral("objectCatcherLocrMapComboBox"))),
      myMapPositioning(new QComboBox(this)), myTooltips(new QCheckBox(tr("Tooltips anzeigen", "CHECKBOX"), this)),
      myExtendedPosition(nullptr), myUniqueNumbers(nullptr)
{
    setObjectName(QStringLiteral("positioningHelpGroupBox"));
    myMapPositioning->setObjectName(QStringLiteral("locrMapPositioningComboBox"));
    myMapPositioning->addItems({tr("Jedes Mal nachfragen", "COMBOBOX"), tr("Landkarten werden vor Fotos gelegt", "COMBOBOX"),
                                tr("Landkarten werden hinter Fotos gelegt", "COMBOBOX"),
                                tr("Landkarten entfernen", "COMBOBOX")});
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    grid->addWidget(
        editorWrappingLabel(tr("Fotos und Cliparts automatisch positionieren, wenn sie zu nah am Rand stehen?", "LABEL"), this),
        0, 0, Qt::AlignVCenter);
    grid->addWidget(myPhotoCatcher, 0, 1, Qt::AlignVCenter);
    grid->addWidget(editorWrappingLabel(tr("Texte automatisch positionieren, wenn sie zu nah am Rand oder Falz stehen?") +
                                      QStringLiteral("\n") + tr("(Bei Wandbildern nicht deaktivierbar)"),
                                  this),
                    1, 0, Qt::AlignVCenter);
    grid->addWidget(myTextCatcher, 1, 1, Qt::AlignVCenter);
    grid->addWidget(
        editorWrappingLabel(tr("Landkarten automatisch positionieren, wenn sie zu nah am Rand stehen?", "LABEL"), this), 2, 0,
        Qt::AlignVCenter);
    grid->addWidget(myMapCatcher, 2, 1, Qt::AlignVCenter);
    QLabel* mapLabel = editorWrappingLabel(tr("Was soll bei einem Wechsel des Layouts mit Landkarten passieren?", "LABEL"), this);
    grid->addWidget(mapLabel, 3, 0);
    grid->addWidget(myMapPositioning, 3, 1);
    // The row is hidden, yet its combo box is still filled and written back. A stored choice such
    // as status 4 with value 2 thus passes through index 3 and comes out the same.
    mapLabel->hide();
    myMapPositioning->hide();
    grid->addWidget(myTooltips, 4, 0, 1, 2);

    auto* tooltipDetails = new QWidget(this);
    auto* detailGrid = new QGridLayout(tooltipDetails);
    detailGrid->setContentsMargins(0, 0, 0, 5);
    detailGrid->setColumnMinimumWidth(0, 20);
    // The two detail boxes are created only here because their parent does not exist earlier. The
    // empty first column, at least 20 pixels wide, indents them below the tooltip box.
    myExtendedPosition =
        new QCheckBox(tr("Erweiterte Positionsangaben beim Verschieben von Objekten", "CHECKBOX"), tooltipDetails);
    myUniqueNumbers = new QCheckBox(tr("Eindeutige Objektnummern", "CHECKBOX"), tooltipDetails);
    detailGrid->addWidget(myExtendedPosition, 0, 1);
    detailGrid->addWidget(myUniqueNumbers, 1, 1);
    grid->addWidget(tooltipDetails, 5, 0, 1, 2);
    grid->addWidget(myPageChange, 6, 0, 1, 2);
    grid->addWidget(myQRCodeWarning, 7, 0, 1, 2);
    grid->addWidget(myZoomSpineText, 8, 0, 1, 2);

    connect(myTooltips, &QCheckBox::toggled, myExtendedPosition, &QCheckBox::setEnabled);
    connect(myTooltips, &QCheckBox::toggled, myUniqueNumbers, &QCheckBox::setEnabled);
    // clicked() is used instead of toggled() because setChecked() does not emit it. Filling the
    // box in readFromConfig() therefore does not store a decision the person never made.
    connect(myZoomSpineText, &QCheckBox::clicked, this, &KXPreferencesEditor::zoomSpineTextClicked);
}

KXEditorSettings* KXPreferencesEditor::editorSettings() const
{
    return KXEditorSettings::instance();
}

KXGridSettings* KXPreferencesEditor::gridSettings() const
{
    return KXGridSettings::instance();
}

void KXPreferencesEditor::readFromConfig()
{
    KXEditorSettings* editor = editorSettings();
    const bool tooltips = editor->showImageTooltip();
    myExtendedPosition->setChecked(gridSettings()->extendedAreaToolTip());
    // The state is set explicitly because toggled() fires only on a change: if tooltips are off
    // and the box is already unchecked, setChecked(false) emits nothing and the details would stay
    // enabled.
    myExtendedPosition->setEnabled(tooltips);
    myUniqueNumbers->setChecked(KXGeneralSettings::instance()->useExtendedTooltips());
    myUniqueNumbers->setEnabled(tooltips);
    // The box asks whether to jump, the setting whether to keep the layout, so the value is
    // inverted here and again when writing.
    myPageChange->setChecked(!editor->keepLayoutOnPageChange());
    myTooltips->setChecked(tooltips);
    myQRCodeWarning->setChecked(editor->showQRCodeDeletionWarning());
    myPhotoCatcher->setCurrentIndex(decision2ComboBoxIndex(editor->objectCatcherOption(CATCHER_PHOTO_AREAS)));
    myTextCatcher->setCurrentIndex(decision2ComboBoxIndex(editor->objectCatcherOption(CATCHER_TEXT_AREAS)));
    myMapCatcher->setCurrentIndex(decision2ComboBoxIndex(editor->objectCatcherOption(CATCHER_MAP_AREAS)));
    myMapPositioning->setCurrentIndex(mapPositioningIndex(editor->howToHandleLocrMapsOnLayoutChange()));
    // The box can show only the yes or no that toBool() yields. writeToConfig() leaves this
    // setting out, so accepting the dialog does not replace the stored decision with that reduced
    // value.
    myZoomSpineText->setChecked(editor->zoomSpineTextDecision().toBool());
}

void KXPreferencesEditor::writeToConfig()
{
    KXEditorSettings* editor = editorSettings();
    editor->setKeepLayoutOnPageChange(!myPageChange->isChecked());
    editor->setShowImageTooltip(myTooltips->isChecked());
    editor->setShowQRCodeDeletionWarning(myQRCodeWarning->isChecked());
    editor->setObjectCatcherOption(CATCHER_PHOTO_AREAS, comboBoxIndex2Decision(myPhotoCatcher->currentIndex()));
    editor->setObjectCatcherOption(CATCHER_TEXT_AREAS, comboBoxIndex2Decision(myTextCatcher->currentIndex()));
    editor->setObjectCatcherOption(CATCHER_MAP_AREAS, comboBoxIndex2Decision(myMapCatcher->currentIndex()));
    editor->setHowToHandleLocrMapsOnLayoutChange(mapPositioningResult(myMapPositioning->currentIndex()));
    editor->saveSettings();
    KXGeneralSettings::instance()->setUseExtendedTooltips(myUniqueNumbers->isChecked());
    gridSettings()->setExtendedAreaToolTip(myExtendedPosition->isChecked());
    // By this point the new values have all been set, so whoever reacts to the action below reads
    // the current state.
    gridSettings()->saveSettings();
    // Listeners of the tool-tip settings (the search field) react to this action.
    if (QAction* changed = KXActionRegistry::instance()->action(1400))
        changed->activate(QAction::Trigger);
}

void KXPreferencesEditor::zoomSpineTextClicked(bool checked)
{
    // The decision is set at the moment of the click, without waiting for writeToConfig().
    editorSettings()->setZoomSpineTextDecision(KXDecision::fromBool(checked));
}
