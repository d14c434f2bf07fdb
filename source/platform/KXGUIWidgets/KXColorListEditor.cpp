/*
 * Keeps the colours in the combo box's items themselves: the text is the name, the item data the
 * colour, and there is no second list beside them. Reading, searching and announcing a choice all
 * go through that data, so entries should be added through addColor(), which also sets swatch and
 * tool tip.
 */
#include "KXColorListEditor.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QSize LIST_SWATCH_SIZE(16, 16);

QIcon listSwatch(const QColor& color)
{
    QPixmap pixmap(LIST_SWATCH_SIZE);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // A see-through colour would look white: it gets a stroke instead.
    if (color.alpha() > 0)
        painter.fillRect(pixmap.rect(), color);
    else
        painter.drawLine(0, pixmap.height() - 1, pixmap.width() - 1, 0);
    // The grey frame keeps a white or very pale swatch visible on a light list.
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return QIcon(pixmap);
}
}

KXColorListEditor::KXColorListEditor(QWidget* parent) : QComboBox(parent)
{
    setIconSize(LIST_SWATCH_SIZE);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from the user only, never from setCurrentIndex.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &KXColorListEditor::announceChoice);
}

KXColorListEditor::KXColorListEditor(const KXNamedColorList& colors, QWidget* parent) : KXColorListEditor(parent)
{
    setColors(colors);
}

void KXColorListEditor::setColors(const KXNamedColorList& colors)
{
    // Read before clear(), which removes the item data the current colour comes from.
    const QColor current = color();
    clear();
    for (const KXNamedColor& entry : colors) {
        if (entry.second.isValid())
            addColor(entry.second, entry.first);
    }
    const int index = indexOfColor(current);
    setCurrentIndex(index >= 0 ? index : (count() > 0 ? 0 : -1));
}

// Includes colours that setColor() added, and lacks the invalid ones that setColors() skipped.
KXNamedColorList KXColorListEditor::colors() const
{
    KXNamedColorList result;
    for (int i = 0; i < count(); ++i)
        result << KXNamedColor(itemText(i), itemData(i).value<QColor>());
    return result;
}

QColor KXColorListEditor::color() const
{
    return currentIndex() >= 0 ? currentData().value<QColor>() : QColor();
}

void KXColorListEditor::setColor(const QColor& color)
{
    if (!color.isValid()) {
        setCurrentIndex(-1);
        return;
    }
    int index = indexOfColor(color);
    if (index < 0) {
        addColor(color, color.name());
        // New entries go to the end: with three colours offered, the added one gets index 3.
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void KXColorListEditor::addColor(const QColor& color, const QString& name)
{
    addItem(listSwatch(color), name, color);
    setItemData(count() - 1, color.name(), Qt::ToolTipRole);
}

int KXColorListEditor::indexOfColor(const QColor& color) const
{
    if (!color.isValid())
        return -1;
    for (int i = 0; i < count(); ++i) {
        // Alpha counts as well, so an opaque red and a half-transparent red are two entries.
        // Comparing the RGBA values leaves aside whether a colour was specified as RGB or HSV.
        if (itemData(i).value<QColor>().rgba() == color.rgba())
            return i;
    }
    return -1;
}

void KXColorListEditor::announceChoice(int index)
{
    if (index >= 0)
        emit colorChanged(itemData(index).value<QColor>());
}
