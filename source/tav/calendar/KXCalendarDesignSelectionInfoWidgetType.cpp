/*
 * Builds a help pop-up whose middle part is two check lists side by side instead of one text. It
 * therefore assembles headline, comparison and tip itself from the base class's label and footer
 * methods, and both lists come from the same helper.
 */
#include "KXCalendarDesignSelectionInfoWidgetType.h"

#include "KXIconRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

KXCalendarDesignSelectionInfoWidgetType::KXCalendarDesignSelectionInfoWidgetType(QWidget* parent,
                                                                                 const QString& headline)
    : KXCalendarDesignSelectionInfoWidget(parent)
{
    // Takes the place of createWidget(), which would install a layout of its own and has no room
    // for a widget in the middle. Margins and spacing repeat the values used there, so this pop-up
    // looks like the others.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(16);
    layout->addWidget(createHeadline(headline));

    auto* comparison = new QWidget(this);
    auto* row = new QHBoxLayout(comparison);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(createChangingList(
        comparison, tr("Designkalender"),
        {tr("Schnell & einfach"), tr("Fest definiertes Layout"), tr("Einheitliches Kalendarium")}));
    row->addSpacerItem(new QSpacerItem(20, 20));
    row->addWidget(createChangingList(comparison, tr("Frei gestaltbare Kalender"),
                                      {tr("Viele Gestaltungsmöglichkeiten"), tr("Fotos und Kalendarien frei platzierbar"),
                                       tr("Alle Seiten unterschiedlich gestaltbar")}));
    layout->addWidget(comparison);
    layout->addWidget(createFooter(tr("Sie möchten schnell zu einem schönen Ergebnis kommen?<br>Nutzen Sie dafür "
                                      "unsere Premium-Designs.")));
    // createWidget() never runs here, so the name has to be set by hand; left empty, the pop-up
    // would be logged as "Farben".
    setName(headline);
}

// Returns a column with the title on top and one row per entry; an empty list gives just the
// title. The parent owns the result, and the vertical Maximum policy keeps the column from growing
// beyond its content.
QWidget* KXCalendarDesignSelectionInfoWidgetType::createChangingList(QWidget* parent, const QString& title,
                                                                     const QStringList& items)
{
    auto* list = new QWidget(parent);
    list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* titleLabel = new QLabel(title, list);
    titleLabel->setProperty("cssstyle", QStringLiteral("design_selection_info_subheader"));
    layout->addWidget(titleLabel, 0, Qt::AlignLeft);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QFrame(list);
        // Rows alternate, starting with the odd look.
        item->setProperty("cssstyle", QStringLiteral("comparision_item_bg") +
                                          (i % 2 == 0 ? QStringLiteral("_odd") : QStringLiteral("_even")));
        // Changes the vertical policy only: a row may not grow taller than its content, so the
        // coloured backgrounds stay narrow bands.
        item->setSizePolicy(item->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        auto* itemRow = new QHBoxLayout(item);
        itemRow->setContentsMargins(0, 0, 8, 0);
        itemRow->setSpacing(0);
        // Ties the row's minimum size to that of its layout, so hook and text can't be squeezed
        // below the room they need.
        itemRow->setSizeConstraint(QLayout::SetMinimumSize);
        itemRow->addSpacerItem(new QSpacerItem(5, 1));
        auto* hook = new QLabel(item);
        KXIconRegistry::setPixmap(hook, QStringLiteral("ico_hook"), 'a');
        itemRow->addWidget(hook);
        itemRow->addSpacerItem(new QSpacerItem(5, 1));
        auto* text = new QLabel(items.at(i), item);
        text->setProperty("cssstyle", QStringLiteral("design_selection_info_text"));
        // The stretch of 1 gives the text all the remaining width, which keeps the hooks lined up
        // at the left edge.
        itemRow->addWidget(text, 1, Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(item);
    }
    return list;
}
