/*
 * Builds the page-number panel and converts between its controls and a KXPageNumberConfig. The
 * constructor creates three inner groups, connects their controls and then fills the font list. An
 * edit reaches uiChanged, which reads the controls into a new configuration and sends it out
 * through configChanged. applyConfig goes the other way with the panel's own signals blocked, so
 * settings that are only being shown do not come back as edits. The panel's check box decides
 * whether numbering is on: unchecked, the configuration has no position but keeps everything else.
 */
#include "KXPageNumberingWidget.h"

#include "KXColorSelectionButton.h"
#include "KXDistanceSpinBox.h"
#include "KXFontFamilyBox.h"
#include "KXFontListModel.h"
#include "KXFontTester.h"
#include "KXGUIWidgetsConfig.h"
#include "KXToolButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char* const STYLE = "DockWidgetBackgroundStyle";
const int FORMAT_BOX_CHARACTERS = 10;

void styled(QWidget* widget)
{
    widget->setProperty("cssstyle", QString::fromLatin1(STYLE));
}

KXDistanceSpinBox* marginBox(QWidget* parent)
{
    auto* box = new KXDistanceSpinBox(parent, 2, 1000);
    box->setMaximumWidth(100);
    box->setValue(20);
    return box;
}

// A label in column 0 and the control beside it, below the grid's rows.
void addLabelledRow(QGridLayout* grid, const QString& label, QWidget* control)
{
    // The next free row: with rows 0 to 2 filled it is 3. An empty QGridLayout already counts one
    // row, so there the first labelled row is row 1.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

void addLabelledRow(QGridLayout* grid, const QString& label, QLayout* control)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
    grid->addLayout(control, row, 1, Qt::AlignLeft);
}

} // namespace

// Pointers to the controls, filled by the three createGroupbox methods and owned by their Qt
// parents. They are null until setupUI has run, so connecting or reading the controls has to wait
// for it.
class KXPageNumberingWidget::Private
{
public:
    QComboBox* format = nullptr;
    QLineEdit* pageTemplate = nullptr;
    KXDistanceSpinBox* horizontalMargin = nullptr;
    KXDistanceSpinBox* verticalMargin = nullptr;
    KXFontFamilyBox* fontFamily = nullptr;
    QSpinBox* fontSize = nullptr;
    KXToolButton* bold = nullptr;
    KXToolButton* italic = nullptr;
    KXColorSelectionButton* fontColor = nullptr;
    KXColorSelectionButton* backgroundColor = nullptr;
    KXColorSelectionButton* contourColor = nullptr;
    KXDistanceSpinBox* contourWidth = nullptr;
    QRadioButton* topCentre = nullptr;
    QRadioButton* outerTop = nullptr;
    QRadioButton* bottomCentre = nullptr;
    QRadioButton* outerBottom = nullptr;
};

KXPageNumberingWidget::KXPageNumberingWidget(QWidget* parent)
    : KXDisclosureGroup(KXDisclosurePageNumbering, parent, true), d(new Private)
{
    setObjectName(QStringLiteral("pageNumberingWidget"));
    setCheckable(true);
    // Unchecked before connectControls runs, so building the panel reports no change.
    setChecked(false);
    setupUI();
    connectControls();
    configureFontFamilyBox();
}

KXPageNumberingWidget::~KXPageNumberingWidget() = default;

// applyConfig shows this text when a configuration has an empty template; the % stands for the
// page number.
QString KXPageNumberingWidget::defaultPageFormatText()
{
    return tr("%");
}

void KXPageNumberingWidget::setupUI()
{
    QWidget* content = contentWidget();
    styled(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(29, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(createGroupboxTextProperties());
    layout->addWidget(createGroupboxPosition());
    layout->addWidget(createGroupboxGeneral());
}

namespace {

// The inner groups sit indented under the outer group already. An indent
// of 29 of their own makes the panel about 295 px wide, more than the dock's
// 281 px in a window of 1280 px, which cuts off the radio texts and the format
// box; this indent keeps every row within that width.
const int INNER_INDENT = 12;

// Has to run once per group before a row is added: it installs the grid, and a widget takes only
// one layout.
QGridLayout* innerGroup(KXDisclosureGroup* group)
{
    styled(group);
    styled(group->contentWidget());
    auto* grid = new QGridLayout(group->contentWidget());
    grid->setContentsMargins(INNER_INDENT, 0, 0, 0);
    return grid;
}

} // namespace

QWidget* KXPageNumberingWidget::createGroupboxTextProperties()
{
    auto* group = new KXDisclosureGroup(KXDisclosurePageNumberingText, contentWidget(), true);
    QWidget* content = group->contentWidget();
    QGridLayout* grid = innerGroup(group);

    d->fontFamily = new KXFontFamilyBox(content);
    d->fontFamily->setObjectName(QStringLiteral("pageNumberFontFamily"));
    d->fontFamily->setMaximumWidth(200);
    grid->addWidget(d->fontFamily, 0, 0, 1, 2);

    auto* sizeRow = new QHBoxLayout();
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(5);
    d->fontSize = new QSpinBox(content);
    // The upper limit stays at QSpinBox's default of 99, so a configuration with size 4 shows as 6
    // and one with 120 as 99.
    d->fontSize->setMinimum(6);
    d->fontSize->setValue(10);
    d->bold = new KXToolButton(content);
    d->bold->setCheckable(true);
    d->bold->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_txt_bold")));
    d->bold->setText(tr("F"));
    d->bold->setObjectName(QStringLiteral("pageNumberBold"));
    d->italic = new KXToolButton(content);
    d->italic->setCheckable(true);
    d->italic->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_txt_italic")));
    d->italic->setText(tr("K"));
    d->italic->setObjectName(QStringLiteral("pageNumberItalic"));
    sizeRow->addWidget(d->fontSize);
    sizeRow->addWidget(d->bold);
    sizeRow->addWidget(d->italic);
    sizeRow->addStretch();
    grid->addLayout(sizeRow, 1, 0, 1, 2);
    grid->addWidget(createFinishLine(content), 2, 0, 1, 2);

    d->fontColor = new KXColorSelectionButton(content, true);
    d->fontColor->setObjectName(QStringLiteral("pageNumberFontColor"));
    addLabelledRow(grid, tr("Farbe"), d->fontColor);

    auto* contourRow = new QHBoxLayout();
    contourRow->setContentsMargins(0, 0, 0, 0);
    contourRow->setSpacing(10);
    d->contourColor = new KXColorSelectionButton(content, true);
    d->contourColor->setColor(Qt::transparent);
    d->contourWidth = new KXDistanceSpinBox(content, 0.2, 10);
    d->contourWidth->setSingleStepDistance(0.2);
    d->contourWidth->setMinimumSize(70, 25);
    contourRow->addWidget(d->contourColor);
    contourRow->addWidget(d->contourWidth);
    addLabelledRow(grid, tr("Kontur"), contourRow);

    d->backgroundColor = new KXColorSelectionButton(content, true);
    d->backgroundColor->setColor(Qt::transparent);
    addLabelledRow(grid, tr("Hintergrund"), d->backgroundColor);
    return group;
}

QWidget* KXPageNumberingWidget::createGroupboxPosition()
{
    auto* group = new KXDisclosureGroup(KXDisclosurePageNumberingPosition, contentWidget(), true);
    QWidget* content = group->contentWidget();
    QGridLayout* grid = innerGroup(group);

    d->horizontalMargin = marginBox(content);
    d->horizontalMargin->setObjectName(QStringLiteral("pageNumberHorizontalMargin"));
    d->verticalMargin = marginBox(content);
    d->verticalMargin->setObjectName(QStringLiteral("pageNumberVerticalMargin"));
    const auto icon = [content](const QString& id) {
        auto* label = new QLabel(content);
        label->setPixmap(KXGUIWidgetsConfig::loadPixmapById(id, 'a'));
        return label;
    };
    grid->addWidget(new QLabel(tr("Abstand"), content), 0, 0);
    grid->addWidget(d->horizontalMargin, 0, 1);
    grid->addWidget(icon(QStringLiteral("ico_width")), 0, 2);
    grid->addWidget(d->verticalMargin, 1, 1);
    grid->addWidget(icon(QStringLiteral("ico_height")), 1, 2);

    // The buttons share one parent, so Qt makes them exclusive: checking one clears the one
    // checked before, and applyConfig needs to set just one.
    const auto radio = [content, grid](const QString& text, int row) {
        auto* button = new QRadioButton(text, content);
        styled(button);
        grid->addWidget(button, row, 1, 1, 2);
        return button;
    };
    d->topCentre = radio(tr("Oben zentriert"), 2);
    d->outerTop = radio(tr("Außen oben"), 3);
    d->bottomCentre = radio(tr("Unten zentriert"), 4);
    d->outerBottom = radio(tr("Außen unten"), 5);
    d->outerBottom->setChecked(true);
    return group;
}

QWidget* KXPageNumberingWidget::createGroupboxGeneral()
{
    auto* group = new KXDisclosureGroup(KXDisclosurePageNumberingGeneral, contentWidget(), false);
    QWidget* content = group->contentWidget();
    QGridLayout* grid = innerGroup(group);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    d->format = new QComboBox(content);
    d->format->setObjectName(QStringLiteral("pageNumberFormat"));
    // The box may become as narrow as ten characters: sized to its longest
    // example (about 225 px) it would push the panel past a narrow dock.
    d->format->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    d->format->setMinimumContentsLength(FORMAT_BOX_CHARACTERS);
    // Added in number order, so an entry's index is its format number; reading and showing a
    // configuration both rely on that.
    for (int format = 0; format < KXPageNumberConfig::FORMAT_COUNT; ++format)
        d->format->addItem(KXPageNumberConfig::exampleText(format));
    // In the still empty grid this becomes row 1 and the text field row 2, so the hint's fixed row
    // 3 is free. Another labelled row before the hint would land on it.
    addLabelledRow(grid, tr("Format"), d->format);
    d->pageTemplate = new QLineEdit(content);
    d->pageTemplate->setObjectName(QStringLiteral("pageNumberTemplate"));
    addLabelledRow(grid, tr("Text"), d->pageTemplate);
    // The hint folds into lines: on one line it would be the panel's widest
    // row and cut off in a dock of a fifth of a small window.
    auto* hint = new QLabel(tr("(% bezeichnet die aktuelle Seitenzahl)"), content);
    hint->setWordWrap(true);
    grid->addWidget(hint, 3, 0, 1, 2, Qt::AlignLeft);
    return group;
}

// Must run after setupUI, when the controls exist and have their start values, so that those
// values are not reported as changes.
void KXPageNumberingWidget::connectControls()
{
    for (KXColorSelectionButton* button : {d->fontColor, d->backgroundColor, d->contourColor})
        connect(button, &KXColorSelectionButton::colorButtonTriggered, this, &KXPageNumberingWidget::uiChanged);
    for (KXDistanceSpinBox* box : {d->horizontalMargin, d->verticalMargin})
        connect(box, &KXDistanceSpinBox::distanceChanged, this, &KXPageNumberingWidget::uiChanged);
    connect(d->contourWidth, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &KXPageNumberingWidget::uiChanged);
    connect(d->fontSize, QOverload<int>::of(&QSpinBox::valueChanged), this, &KXPageNumberingWidget::uiChanged);
    connect(d->bold, &QToolButton::toggled, this, &KXPageNumberingWidget::uiChanged);
    connect(d->italic, &QToolButton::toggled, this, &KXPageNumberingWidget::uiChanged);
    connect(d->fontFamily, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXPageNumberingWidget::uiChanged);
    connect(d->format, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &KXPageNumberingWidget::uiChanged);
    connect(d->pageTemplate, &QLineEdit::textChanged, this, &KXPageNumberingWidget::uiChanged);
    // Switching the position toggles two buttons, the one going off and the one going on, so
    // uiChanged runs twice for one click.
    for (QRadioButton* button : {d->topCentre, d->outerTop, d->bottomCentre, d->outerBottom})
        connect(button, &QRadioButton::toggled, this, &KXPageNumberingWidget::uiChanged);
    connect(this, &KXDisclosureGroup::toggled, this, &KXPageNumberingWidget::toggleChanged);
}

void KXPageNumberingWidget::uiChanged()
{
    // Blocking the panel's signals does not stop those of its child controls, so this slot still
    // runs while applyConfig sets them and has to leave early. Nothing is reported either before
    // KXFontTester has run its update.
    if (signalsBlocked() || !KXFontTester::instance()->updateWasRun())
        return;
    emit configChanged(config());
}

void KXPageNumberingWidget::toggleChanged(bool on)
{
    if (on) {
        // Setting the text already triggers uiChanged, so switching on with an empty field can
        // report twice, here and at the end.
        if (d->pageTemplate->text().isEmpty())
            d->pageTemplate->setText(QStringLiteral("%"));
        configureFontFamilyBox();
    }
    emit configChanged(config());
}

// A margin below the new limit is raised to it by the spin box, for example 3 to 5 when the limit
// becomes 5.
void KXPageNumberingWidget::setMinimumMargin(int millimetres)
{
    d->horizontalMargin->setMinimum(millimetres);
    d->verticalMargin->setMinimum(millimetres);
}

// Reads the controls as they stand, without regard to the panel's check box; config() adds that.
// With no button checked the position keeps the default of a new KXPageNumberConfig.
KXPageNumberConfig KXPageNumberingWidget::extractConfigFromUI() const
{
    KXPageNumberConfig config;
    const std::pair<QRadioButton*, int> positions[] = {{d->topCentre, KXPageNumberTopCentre},
                                                       {d->outerTop, KXPageNumberOuterTop},
                                                       {d->bottomCentre, KXPageNumberBottomCentre},
                                                       {d->outerBottom, KXPageNumberOuterBottom}};
    for (const auto& position : positions) {
        if (position.first->isChecked()) {
            config.position = position.second;
            break;
        }
    }
    config.pageTemplate = d->pageTemplate->text();
    config.format = d->format->currentIndex();
    KXTextFormat& format = config.textFormat;
    // The boxes hold the value in the shown unit, so it is converted here; applyConfig converts
    // back with KXDistanceUnit::Shown.
    format.setIndentMargin(KXDistance::fromShown(d->horizontalMargin->distance()));
    format.setVerticalIndentMargin(KXDistance::fromShown(d->verticalMargin->distance()));
    // The family box supplies the base font; size, bold and italic come from their own controls
    // and override what it carries.
    QFont font = d->fontFamily->currentFont();
    font.setPointSize(d->fontSize->value());
    font.setBold(d->bold->isChecked());
    font.setItalic(d->italic->isChecked());
    format.setFont(font);
    format.setForeground(d->fontColor->color());
    format.setBackground(d->backgroundColor->color());
    KXOutlineConfig outline;
    outline.setColor(d->contourColor->color());
    // Ten times the shown value as a whole number: 0.2 becomes 2 and 1.4 becomes 14. Rounding is
    // needed because a product such as 13.999 would otherwise be cut to 13.
    outline.setWidth(KXDistance(qRound(d->contourWidth->value() * 10)));
    format.setOutline(outline);
    return config;
}

KXPageNumberConfig KXPageNumberingWidget::config() const
{
    KXPageNumberConfig config = extractConfigFromUI();
    // Only the position is changed, so the text, font and margins are kept while numbering is off.
    // The radio buttons keep their choice too, and checking the panel again brings it back.
    if (!isChecked())
        config.position = KXPageNumberNone;
    return config;
}

void KXPageNumberingWidget::setConfig(const KXPageNumberConfig& config)
{
    applyConfig(config);
}

void KXPageNumberingWidget::applyConfig(const KXPageNumberConfig& config)
{
    // Without this, showing the product's settings would be reported as edits while the
    // configuration is only half applied. The old state is put back at the end, so a block set by
    // a caller stays in force.
    const bool wasBlocked = blockSignals(true);
    d->format->setCurrentIndex(config.format);
    const std::pair<int, QRadioButton*> buttons[] = {{KXPageNumberOuterTop, d->outerTop},
                                                     {KXPageNumberTopCentre, d->topCentre},
                                                     {KXPageNumberOuterBottom, d->outerBottom},
                                                     {KXPageNumberBottomCentre, d->bottomCentre}};
    // KXPageNumberNone matches no entry, so the checked button and the margin's enabled state stay
    // as they were. The horizontal margin can be edited only for the two outer positions; a
    // centred one disables it.
    for (const auto& button : buttons) {
        if (button.first == config.position) {
            button.second->setChecked(true);
            d->horizontalMargin->setEnabled(config.position == KXPageNumberOuterTop
                                            || config.position == KXPageNumberOuterBottom);
        }
    }
    d->pageTemplate->setText(config.pageTemplate.isEmpty() ? defaultPageFormatText() : config.pageTemplate);
    const KXTextFormat& format = config.textFormat;
    const QFont font = format.font();
    d->fontFamily->setCurrentFont(font);
    // A font sized in pixels has a point size of -1; the box then keeps its last size.
    if (font.pointSize() > 0)
        d->fontSize->setValue(font.pointSize());
    // Semi-bold (weight 57 and below) shows as regular.
    d->bold->setChecked(font.weight() > 57);
    d->italic->setChecked(font.style() != QFont::StyleNormal);
    // An invalid margin leaves the box as it was; the vertical margin and the contour width below
    // are treated the same.
    if (format.indentMargin().isValid())
        d->horizontalMargin->setDistance(format.indentMargin().value(KXDistanceUnit::Shown));
    if (format.verticalIndentMargin().isValid())
        d->verticalMargin->setDistance(format.verticalIndentMargin().value(KXDistanceUnit::Shown));
    d->fontColor->setColor(format.foreground());
    d->backgroundColor->setColor(format.background());
    d->contourColor->setColor(format.outline().color());
    if (format.outline().width().isValid())
        d->contourWidth->setValue(format.outline().width().value(KXDistanceUnit::Shown));
    // The panel's signals are still blocked here, so toggled stays silent and toggleChanged does
    // not run.
    setChecked(config.isVisible());
    blockSignals(wasBlocked);
}

void KXPageNumberingWidget::configureFontFamilyBox()
{
    // Swapping the list changes the current index, which would otherwise reach uiChanged as a
    // change of font.
    const bool wasBlocked = blockSignals(true);
    // Read before the swap and set again after it, as the box loses its selected family with the
    // old list.
    const QFont current = d->fontFamily->currentFont();
    // The box deletes the list it had made itself.
    d->fontFamily->setModel(new KXFontListModel(d->fontFamily, KXFontTester::instance()->goodFonts()));
    d->fontFamily->setCurrentFont(current);
    blockSignals(wasBlocked);
}
