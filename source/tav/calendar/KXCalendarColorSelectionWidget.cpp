/*
 * Builds colour buttons from the XML list and lets the user choose at most one, with a separate
 * metallic box. The choice lives in two places: the exclusive button group knows the checked
 * button, and the checked-before flag tells a repeated click from a first one. User clicks and
 * setColorButton both arrive in buttonClicked, which updates the flag or clears the choice and
 * then emits onColorChange. The metallic box reports its changes through silverInkChanged.
 */
#include "KXCalendarColorSelectionWidget.h"

#include "KXCalendarColorButton.h"
#include "KXDirectoryConfig.h"
#include "KXIconRegistry.h"
#include "KXLogger.h"
#include "KXSkinStyleSheet.h"
#include "KXXMLLoader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QVariant>

namespace {
void logColorSelection(const QString& name, const QString& value)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:%1 NAME:%2  VALUE:%3")
                                        .arg(QStringLiteral("colorselection"), name, value));
}
}

KXCalendarColorSelectionWidget::KXCalendarColorSelectionWidget(QWidget* parent)
    : QWidget(parent), myButtons(new QButtonGroup(this)), myMetallic(new QCheckBox(tr("Metallic Effekt"), this))
{
    // The buttons' ring and the marker of the chosen colour come from our style sheet.
    setStyleSheet(KXSkinStyleSheet::load(QStringLiteral("calendar-colors")));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    connect(myButtons, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &KXCalendarColorSelectionWidget::buttonClicked);
    KXIconRegistry::setIcon(myMetallic, QStringLiteral("ico_metallic_effect"));

    // An entry without a colour ends its group's column; each group's
    // closing entry opens the next column, so one empty column follows
    // the last group.
    QVBoxLayout* column = nullptr;
    int columns = 0;
    int row = 1;
    int largestRow = 0;
    for (const KXCalendarColorInfo& info : createColorList()) {
        const bool valid = info.color().isValid();
        if (!valid && column)
            column->addStretch();
        // The very first colour opens column 1 without a closing entry before it. Groups of two
        // and three colours thus run: two colours in column 1, end (column 2), three colours, end
        // (column 3, empty), and columns finishes at 3. Grid column 0 holds no buttons.
        if (!valid || !column) {
            ++columns;
            column = new QVBoxLayout();
            column->setAlignment(Qt::AlignTop);
            grid->addLayout(column, 1, columns);
            row = 1;
        }
        if (!valid)
            continue;
        auto* button = new KXCalendarColorButton(this, info);
        button->setObjectName(QStringLiteral("CalendarTemplate_ColorButton"));
        button->setProperty("cssstyle", QStringLiteral("CalendarTemplate_ColorButton"));
        button->setFixedSize(32, 32);
        button->setButtonShape(KXCalendarColorButton::Circle);
        column->addWidget(button);
        myButtons->addButton(button);
        // Height of the tallest column, counted in buttons: with columns of 5 and 3 it is 5, and
        // the spacer goes into grid row 6.
        largestRow = qMax(largestRow, row);
        ++row;
    }
    // Without colours the box still takes its one column.
    const int span = qMax(1, columns);
    grid->addWidget(myMetallic, 0, 0, 1, span);
    grid->addItem(new QSpacerItem(5, 15), largestRow + 1, 0, 1, span);

    connect(myMetallic, &QCheckBox::toggled, this, &KXCalendarColorSelectionWidget::silverInkChanged);
    connect(myMetallic, &QCheckBox::toggled, this, &KXCalendarColorSelectionWidget::logThis);
}

QList<KXCalendarColorInfo> KXCalendarColorSelectionWidget::createColorList() const
{
    QList<KXCalendarColorInfo> colors;
    const QDomElement root =
        KXXMLLoader::loadDocumentElement(KXDirectoryConfig::resource(QStringLiteral("colors.xml"), false));
    if (root.isNull())
        return colors;
    const QDomNodeList groups = root.elementsByTagName(QStringLiteral("colorGroup"));
    for (int g = 0; g < groups.count(); ++g) {
        for (QDomElement entry = groups.item(g).firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement())
            colors << KXCalendarColorInfo(entry);
        // A default record has an invalid colour, the sign by which the constructor changes
        // columns.
        colors << KXCalendarColorInfo();
    }
    return colors;
}

QColor KXCalendarColorSelectionWidget::checkedColor() const
{
    const KXCalendarColorButton* button = checkedColorButton();
    return button ? button->backgroundColor() : QColor();
}

QStringList KXCalendarColorSelectionWidget::checkedColorNames() const
{
    const KXCalendarColorButton* button = checkedColorButton();
    return button ? button->backgroundColorNames() : QStringList();
}

KXCalendarColorButton* KXCalendarColorSelectionWidget::checkedColorButton() const
{
    return colorButton(myButtons->checkedButton());
}

KXCalendarColorButton* KXCalendarColorSelectionWidget::colorButton(QAbstractButton* button)
{
    return qobject_cast<KXCalendarColorButton*>(button);
}

// Clicks the first button of that colour instead of checking it, so that the flag, the log and
// onColorChange follow as for a user. Asking for the colour already chosen therefore clears it. An
// unknown colour changes nothing and emits nothing.
void KXCalendarColorSelectionWidget::setColorButton(const QColor& color)
{
    for (QAbstractButton* button : myButtons->buttons()) {
        KXCalendarColorButton* colorButton = KXCalendarColorSelectionWidget::colorButton(button);
        if (colorButton && colorButton->backgroundColor() == color) {
            colorButton->click();
            return;
        }
    }
}

void KXCalendarColorSelectionWidget::setDefaultColorButton()
{
    setColorButton(QColor(QStringLiteral("#ffffff")));
}

// One exact, case-sensitive match among a button's names is enough: a colour named red with the
// synonym crimson stays visible for the list {crimson}. Hiding a button does not uncheck it, so a
// hidden colour can remain the chosen one.
void KXCalendarColorSelectionWidget::setAvailableDesignColors(const QStringList& names)
{
    for (QAbstractButton* button : myButtons->buttons()) {
        KXCalendarColorButton* colorButton = KXCalendarColorSelectionWidget::colorButton(button);
        if (!colorButton)
            continue;
        const QStringList synonyms = colorButton->backgroundColorNames();
        const bool used = std::any_of(synonyms.cbegin(), synonyms.cend(),
                                      [&names](const QString& name) { return names.contains(name); });
        colorButton->setVisible(colorButton->isMandatory() || used);
    }
}

// Emits no onColorChange itself; buttonClicked does so after the call. The metallic box is cleared
// even when no colour was chosen, and sends silverInkChanged if it was on.
void KXCalendarColorSelectionWidget::unsetColor()
{
    if (KXCalendarColorButton* button = checkedColorButton()) {
        // An exclusive group keeps its last checked button checked.
        myButtons->removeButton(button);
        button->setChecked(false);
        button->setCheckedBefore(false);
        // The button has left the group at this point, so this loop misses it and its own flag is
        // cleared separately above. Adding it again puts it at the end of the group's list.
        clearCheckedBefore();
        myButtons->addButton(button);
    }
    myMetallic->setChecked(false);
}

void KXCalendarColorSelectionWidget::clearCheckedBefore()
{
    for (QAbstractButton* button : myButtons->buttons()) {
        if (KXCalendarColorButton* colorButton = KXCalendarColorSelectionWidget::colorButton(button))
            colorButton->setCheckedBefore(false);
    }
}

bool KXCalendarColorSelectionWidget::spotColorChecked() const
{
    return myMetallic->isChecked();
}

void KXCalendarColorSelectionWidget::setSpotColorChecked(bool checked)
{
    myMetallic->setChecked(checked);
}

// Hiding the box leaves its check mark as it is, so spotColorChecked can still return true.
void KXCalendarColorSelectionWidget::setSpotColorAvailable(bool available)
{
    myMetallic->setVisible(available);
}

void KXCalendarColorSelectionWidget::buttonClicked(QAbstractButton* theButton)
{
    KXCalendarColorButton* button = colorButton(theButton);
    if (!button)
        return;
    const QString name = button->backgroundColorNames().value(0);
    // In an exclusive group the button is checked after either click, so isChecked alone cannot
    // tell them apart. First click on red: flag false, now set to true, logged as set. Second
    // click: flag true, choice cleared, logged as unset.
    if (button->isChecked() && button->wasCheckedBefore()) {
        unsetColor();
        logColorSelection(name, QStringLiteral("unset"));
    } else {
        clearCheckedBefore();
        button->setCheckedBefore(true);
        logColorSelection(name, QStringLiteral("set"));
    }
    emit onColorChange();
}

void KXCalendarColorSelectionWidget::logThis(bool on)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:%1 VALUE:%2")
                                        .arg(QStringLiteral("setMetallic"),
                                             on ? QStringLiteral("set") : QStringLiteral("unset")));
}
