/*
 * Builds the filter column as a header above a scrolling stack of sections and decides whether a
 * single design template passes the filters. The constructor runs the create methods, which make
 * the controls and store the pointers that the getters, setters and isOkay() use without keeping a
 * copy of the filter state. A change in the type, layout, content or colour control is passed on
 * as updateSelection without arguments, so the receiver has to ask back through isOkay() and the
 * getters. The wooden strip reports through a signal of its own, and the reset button only
 * announces the click.
 */
#include "KXCalendarDesignSelectionFilterWidget.h"

#include "KXCalendarColorSelectionWidget.h"
#include "KXCalendarFilterInfoText.h"
#include "KXCalendarLayout.h"
#include "KXCalendarWoodenStripeSelectionWidget.h"
#include "KXCalendariumContentConfigEditor.h"
#include "KXCalendariumFlow.h"
#include "KXConfiguredTemplate.h"
#include "KXLogger.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>

namespace {
// Designs printed in metallic ink carry this spot colour.
const int metallicSpotColor = 16;

// Stretch 0 keeps a section from claiming spare height; the filler that the constructor adds last
// takes it instead.
void addSection(QVBoxLayout* layout, QWidget* section)
{
    layout->addWidget(section, 0, Qt::AlignTop);
}
}

// Only the part below the header scrolls, so the header stays in view however long the sections
// get.
KXCalendarDesignSelectionFilterWidget::KXCalendarDesignSelectionFilterWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CalendarTemplate_FilterControl"));
    setProperty("cssstyle", QStringLiteral("CalendarTemplate_FilterControl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader(), 0, Qt::AlignTop);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The container follows the width of the viewport, but not below its own minimum. As the
    // horizontal bar is off, a section with a larger minimum width would be cut off at the side
    // with no bar to reach the rest.
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the size hint the upper limit of the width, so the column doesn't spread when
    // the page gets wider. Vertically the stretch of 1 below hands the scroll area the height that
    // the header leaves over.
    scrollArea->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    layout->addWidget(scrollArea, 1);

    auto* container = new QFrame(scrollArea);
    container->setFrameShape(QFrame::NoFrame);
    container->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionFilter_ContainerWidget"));
    auto* sections = new QVBoxLayout(container);
    sections->setSpacing(0);
    sections->setContentsMargins(0, 0, 0, 0);
    // The order of these calls is the order on screen. They also fill the member pointers, so all
    // six must have run before a getter, a setter or isOkay() is used. The sections start as
    // children of this widget and move under the container when its layout takes them.
    addSection(sections, createDesignOrCreativeSelection());
    addSection(sections, createLayoutSelection());
    addSection(sections, createHolidaySelection());
    addSection(sections, createWoodenStripSelection());
    addSection(sections, createColorSelection());
    addSection(sections, createResetAllFilterControl());
    // An empty filler, the only entry with a stretch factor: it absorbs the leftover height, so
    // the sections stay packed at the top of a tall window.
    sections->addWidget(new QWidget(container), 2, Qt::AlignTop);
    // Done last because a scroll area needs the widget's layout to be in place when it takes the
    // widget over; from here on the scroll area owns the container.
    scrollArea->setWidget(container);
}

// The vertical Maximum policy caps the header at the height of its label plus 6 pixels above and 7
// below.
QWidget* KXCalendarDesignSelectionFilterWidget::createHeader()
{
    auto* header = new QWidget(this);
    header->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    header->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionFilterWidget_Header"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 6, 0, 7);
    row->setSpacing(0);
    auto* label = new QLabel(tr("Filter und Konfiguration"), header);
    label->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionFilterWidget_HeaderLabel"));
    row->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    return header;
}

// The empty frame that a section is built in. Its layout must stay a QVBoxLayout, since
// layOutSection() casts to that type without a check.
QWidget* KXCalendarDesignSelectionFilterWidget::createContainerForFilter()
{
    auto* container = new QFrame(this);
    container->setFrameShape(QFrame::NoFrame);
    container->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionFilter_FilterWidget"));
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return container;
}

// The info type travels as an int, so the class header gets by with a forward declaration of
// KXCalendarFilterInfoText. The cast back isn't range-checked: pass only enumerators of InfoType.
KXCalendarFilterInfoText* KXCalendarDesignSelectionFilterWidget::createSectionHeader(QWidget* container,
                                                                                    int infoType)
{
    auto* header = new KXCalendarFilterInfoText(container, KXCalendarFilterInfoText::InfoType(infoType));
    // Qt defines emit as nothing, so this is an ordinary call on the header object.
    emit header->setInfoButtonVisible(true);
    return header;
}

namespace {
// Stacks header, optional gap and control in a container from createContainerForFilter(); a
// container with another kind of layout, or none, would make the cast below invalid. A spacing of
// 0 adds no gap item at all.
void layOutSection(QWidget* container, QWidget* header, int spacing, QWidget* control)
{
    auto* layout = static_cast<QVBoxLayout*>(container->layout());
    layout->addWidget(header, 0);
    if (spacing > 0)
        layout->addSpacing(spacing);
    // The control takes the remaining height of the section but is held at the top left at its own
    // size instead of being stretched.
    layout->addWidget(control, 1, Qt::AlignLeft | Qt::AlignTop);
}
}

// This section's header is kept in a member because setExamplesCount() writes the number of listed
// designs into it; the other sections need theirs only while they are being built.
QWidget* KXCalendarDesignSelectionFilterWidget::createDesignOrCreativeSelection()
{
    QWidget* container = createContainerForFilter();
    myTypeSectionHeader = createSectionHeader(container, KXCalendarFilterInfoText::Type);
    myTypeSelection = new KXCalendarTypeWidget(container);
    // Signal connected straight to signal: whatever onTypeChanged carries is dropped, as
    // updateSelection has no parameters. The other filter sections do the same.
    connect(myTypeSelection, &KXCalendarTypeWidget::onTypeChanged, this,
            &KXCalendarDesignSelectionFilterWidget::updateSelection);
    layOutSection(container, myTypeSectionHeader, 5, myTypeSelection);
    return container;
}

QWidget* KXCalendarDesignSelectionFilterWidget::createLayoutSelection()
{
    QWidget* container = createContainerForFilter();
    KXCalendarFilterInfoText* header = createSectionHeader(container, KXCalendarFilterInfoText::Calendarium);
    myLayoutSelection = new KXCalendarLayout(container);
    connect(myLayoutSelection, &KXCalendarLayout::onLayoutChanged, this,
            &KXCalendarDesignSelectionFilterWidget::updateSelection);
    layOutSection(container, header, 0, myLayoutSelection);
    return container;
}

// Two of the settings in this editor filter designs as well: isOkay() asks it for personal entries
// and for holidays. The whole configuration is handed out by contentConfig().
QWidget* KXCalendarDesignSelectionFilterWidget::createHolidaySelection()
{
    QWidget* container = createContainerForFilter();
    KXCalendarFilterInfoText* header = createSectionHeader(container, KXCalendarFilterInfoText::StartDate);
    myContentConfigEditor = new KXCalendariumContentConfigEditor(container);
    connect(myContentConfigEditor, &KXCalendariumContentConfigEditor::onChanged, this,
            &KXCalendarDesignSelectionFilterWidget::updateSelection);
    layOutSection(container, header, 0, myContentConfigEditor);
    return container;
}

// The strip has no say in isOkay(), so its change goes out as updateShowWoodenStrip with the new
// state instead of updateSelection, and the receiver can tell the two apart.
QWidget* KXCalendarDesignSelectionFilterWidget::createWoodenStripSelection()
{
    QWidget* container = createContainerForFilter();
    KXCalendarFilterInfoText* header = createSectionHeader(container, KXCalendarFilterInfoText::WoodenStrip);
    myWoodenStripSelection = new KXCalendarWoodenStripeSelectionWidget(container);
    connect(myWoodenStripSelection, &KXCalendarWoodenStripeSelectionWidget::selectionChanged, this,
            &KXCalendarDesignSelectionFilterWidget::updateShowWoodenStrip);
    // Connected to the container and not to the control, so the header disappears together with
    // the choice and no empty section is left behind.
    connect(myWoodenStripSelection, &KXCalendarWoodenStripeSelectionWidget::visibilityChanged, container,
            &QWidget::setVisible);
    layOutSection(container, header, 3, myWoodenStripSelection);
    return container;
}

// Both signals lead to updateSelection, yet isOkay() looks only at spotColorChecked(). The chosen
// colour rejects no design there; it is read through checkedColor() and checkedColorNames().
QWidget* KXCalendarDesignSelectionFilterWidget::createColorSelection()
{
    QWidget* container = createContainerForFilter();
    KXCalendarFilterInfoText* header = createSectionHeader(container, KXCalendarFilterInfoText::Color);
    myColorSelection = new KXCalendarColorSelectionWidget(container);
    connect(myColorSelection, &KXCalendarColorSelectionWidget::onColorChange, this,
            &KXCalendarDesignSelectionFilterWidget::updateSelection);
    connect(myColorSelection, &KXCalendarColorSelectionWidget::silverInkChanged, this,
            &KXCalendarDesignSelectionFilterWidget::updateSelection);
    layOutSection(container, header, 5, myColorSelection);
    return container;
}

// A click resets nothing by itself. It emits resetAllFilter, and the receiver decides what to
// clear, for instance with resetButtons().
QWidget* KXCalendarDesignSelectionFilterWidget::createResetAllFilterControl()
{
    auto* control = new QWidget(this);
    auto* row = new QHBoxLayout(control);
    myResetButton = new QPushButton(tr("Alle Filter zurücksetzen"), control);
    myResetButton->setProperty("cssstyle", QStringLiteral("4thLevelPushButton"));
    myResetButton->setCursor(Qt::PointingHandCursor);
    myResetButton->setToolTip(tr("Setzt alle Filter zurück"));
    row->addWidget(myResetButton, 0, Qt::AlignHCenter);
    connect(myResetButton, &QPushButton::clicked, this, &KXCalendarDesignSelectionFilterWidget::resetAllFilter);
    return control;
}

// A design must pass every test; the type boxes are not among them, so setExamplesCount() can be
// given numbers for a kind that is switched off. The content tests work one way: a design without
// holidays is dropped while holidays are ticked, but unticking them drops no design that allows
// them.
bool KXCalendarDesignSelectionFilterWidget::isOkay(const KXConfiguredTemplate& t) const
{
    if (!t.isValid())
        return false;
    if (!t.allowCustomEvents() && myContentConfigEditor->personalEntriesChecked())
        return false;
    if (!t.allowHolidays() && myContentConfigEditor->holidayChecked())
        return false;
    if (!myLayoutSelection->isChecked(t.calendariumFlow()))
        return false;
    // With the spot colour box ticked, a design with value 16 passes and one with value 4 fails;
    // unticked, both pass.
    return !myColorSelection->spotColorChecked() || t.spotColor().value() == metallicSpotColor;
}

bool KXCalendarDesignSelectionFilterWidget::creativeChecked() const
{
    return myTypeSelection->creativeChecked();
}

bool KXCalendarDesignSelectionFilterWidget::designChecked() const
{
    return myTypeSelection->designChecked();
}

bool KXCalendarDesignSelectionFilterWidget::spotColorChecked() const
{
    return myColorSelection->spotColorChecked();
}

QColor KXCalendarDesignSelectionFilterWidget::checkedColor() const
{
    return myColorSelection->checkedColor();
}

QStringList KXCalendarDesignSelectionFilterWidget::checkedColorNames() const
{
    return myColorSelection->checkedColorNames();
}

KXCalendariumContentConfig KXCalendarDesignSelectionFilterWidget::contentConfig() const
{
    return myContentConfigEditor->contentConfig();
}

void KXCalendarDesignSelectionFilterWidget::setSpotColorAvailable(bool available)
{
    myColorSelection->setSpotColorAvailable(available);
}

void KXCalendarDesignSelectionFilterWidget::setSpotColorChecked(bool checked)
{
    myColorSelection->setSpotColorChecked(checked);
}

void KXCalendarDesignSelectionFilterWidget::setAvailableDesignColors(const QStringList& names)
{
    myColorSelection->setAvailableDesignColors(names);
}

void KXCalendarDesignSelectionFilterWidget::setFlows(const KXCalendariumFlow& flows)
{
    myLayoutSelection->checkButtons(flows);
}

void KXCalendarDesignSelectionFilterWidget::setContentConfig(const KXCalendariumContentConfig& config)
{
    myContentConfigEditor->setContentConfig(config);
}

void KXCalendarDesignSelectionFilterWidget::resetHolidays()
{
    myContentConfigEditor->reset();
}

// Unticks both type boxes too, after which setExamplesCount() reports 0 listed designs until a
// type is ticked again, for example through checkCalendarType(). With keepWoodenStrip the
// customer's strip choice outlives the reset, as it is an extra to the calendar and not a filter
// on designs.
void KXCalendarDesignSelectionFilterWidget::resetButtons(bool keepWoodenStrip)
{
    myTypeSelection->setCreativeChecked(false);
    myTypeSelection->setDesignChecked(false);
    myLayoutSelection->resetButtons();
    myContentConfigEditor->reset();
    myColorSelection->unsetColor();
    if (!keepWoodenStrip)
        myWoodenStripSelection->setWoodenStripeSelected(false, false);
}

// Each type box gets its own count whether it is ticked or not, while the header sums only the
// ticked kinds. With 12 creative and 30 design calendars it shows 30 if only the design box is
// ticked, 42 with both and 0 with neither. The sum reads the boxes at the time of the call, so
// call this again after they change. It can be const because only the child widgets change, not
// the pointers to them.
void KXCalendarDesignSelectionFilterWidget::setExamplesCount(int creative, int design) const
{
    myTypeSelection->setCreativeCalenderCount(creative);
    myTypeSelection->setDesignCalenderCount(design);
    // Beside "Designs" stands what the list shows: the kinds the type boxes let through.
    const int listed = (creativeChecked() ? creative : 0) + (designChecked() ? design : 0);
    myTypeSectionHeader->setSubLabelText(tr("(%1 verfügbar)").arg(listed));
}

void KXCalendarDesignSelectionFilterWidget::enableShowAllExamplesLink(bool enabled)
{
    myResetButton->setEnabled(enabled);
}

void KXCalendarDesignSelectionFilterWidget::setWoodenStripPriceText(const QString& text)
{
    if (myWoodenStripSelection)
        myWoodenStripSelection->setPriceText(text);
}

bool KXCalendarDesignSelectionFilterWidget::isWoodenStripSelected() const
{
    return myWoodenStripSelection->isWoodenStripSelected();
}

void KXCalendarDesignSelectionFilterWidget::setShowWoodenStripOption(bool shown)
{
    myWoodenStripSelection->setWoodenStripeSelected(shown, true);
}

// Ticks the box of the given type and doesn't untick the other one itself; to start from a clear
// state, call resetButtons() first. Any other type ticks nothing and is logged with the value
// "null".
void KXCalendarDesignSelectionFilterWidget::checkCalendarType(KXCalendarTypeWidget::Type type)
{
    QString value = QStringLiteral("null");
    if (type == KXCalendarTypeWidget::Creative) {
        myTypeSelection->setCreativeChecked(true);
        value = QStringLiteral("creative");
    } else if (type == KXCalendarTypeWidget::Design) {
        myTypeSelection->setDesignChecked(true);
        value = QStringLiteral("design");
    }
    // For Creative the line reads "CalenderDesignDialog ACTION:show NAME:calenderType
    // VALUE:creative", with two spaces before VALUE.
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:%1 NAME:%2  VALUE:%3")
                                        .arg(QStringLiteral("show"), QStringLiteral("calenderType"), value));
}
