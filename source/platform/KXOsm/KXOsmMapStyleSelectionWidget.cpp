/*
 * Fills a combo box from one fixed table, with the translated label as the item's text and the
 * internal name as its data. The data alone links box and style: currentStyle() builds a style
 * from it and setStyle() searches for it, so labels can change freely.
 */
#include "KXOsmMapStyleSelectionWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
struct BundledStyle
{
    const char* internalName;
    const char* label;
};

// The macro only marks the labels for translation; the lookup happens when the box is filled,
// under the same context name.
const BundledStyle BUNDLED_STYLES[] = {
    {"standard", QT_TRANSLATE_NOOP("KXOsmMapStyleSelectionWidget", "Kartenstil: Standard")},
    {"light", QT_TRANSLATE_NOOP("KXOsmMapStyleSelectionWidget", "Kartenstil: Hell")},
    {"topo", QT_TRANSLATE_NOOP("KXOsmMapStyleSelectionWidget", "Kartenstil: Gelände")},
};
}

KXOsmMapStyleSelectionWidget::KXOsmMapStyleSelectionWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("osmMapStyleSelectionWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    myBox = new QComboBox(this);
    for (const BundledStyle& style : BUNDLED_STYLES)
        myBox->addItem(QCoreApplication::translate("KXOsmMapStyleSelectionWidget", style.label),
                       QString::fromLatin1(style.internalName));
    column->addWidget(myBox);
    // activated comes from the user's choice alone, unlike currentIndexChanged, which setStyle()
    // would also trigger.
    connect(myBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { emit styleSelected(currentStyle()); });
}

QList<KXOsmMapStyle> KXOsmMapStyleSelectionWidget::availableStyles()
{
    QList<KXOsmMapStyle> styles;
    for (const BundledStyle& style : BUNDLED_STYLES)
        styles << KXOsmMapStyle(QString::fromLatin1(style.internalName));
    return styles;
}

KXOsmMapStyle KXOsmMapStyleSelectionWidget::currentStyle() const
{
    return KXOsmMapStyle(myBox->currentData().toString());
}

void KXOsmMapStyleSelectionWidget::setStyle(const KXOsmMapStyle& style)
{
    // A style that is not in the table gives -1 and leaves the shown choice as it was.
    const int index = myBox->findData(style.internalName());
    // Keeps the change quiet for listeners connected to the box itself through comboBox().
    const QSignalBlocker blocker(myBox);
    if (index >= 0)
        myBox->setCurrentIndex(index);
}
