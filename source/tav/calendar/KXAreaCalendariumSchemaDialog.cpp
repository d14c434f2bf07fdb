#include "KXAreaCalendariumSchemaDialog.h"

#include "KXAreaCalendarium.h"

#include "KXOkCancelButtonBox.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QSize ICON_SIZE(96, 72);
const QSize PREVIEW_SIZE(320, 240);
const int DAYS_PER_WEEK = 7;
const int WEEKS = 5;
}

QList<KXAreaCalendariumSchemaDialog::Schema> KXAreaCalendariumSchemaDialog::schemas()
{
    return {{QStringLiteral("Klassisch"), Qt::black, QColor(200, 0, 0), QColor(230, 230, 230)},
            {QStringLiteral("Meeresblau"), QColor(20, 50, 110), QColor(0, 120, 200), QColor(210, 230, 250)},
            {QStringLiteral("Waldgrün"), QColor(30, 70, 30), QColor(120, 160, 40), QColor(215, 235, 210)},
            {QStringLiteral("Sonnenuntergang"), QColor(90, 40, 20), QColor(230, 100, 20), QColor(255, 225, 190)},
            {QStringLiteral("Graustufen"), QColor(60, 60, 60), QColor(140, 140, 140), QColor(235, 235, 235)}};
}

KXAreaCalendariumSchemaDialog::KXAreaCalendariumSchemaDialog(KXAreaCalendarium* area, QWidget* parent)
    : QDialog(parent), myAppearance(area ? area->appearance() : KXCalendariumAppearance())
{
    setObjectName(QStringLiteral("KXAreaCalendariumSchemaDialog"));
    setWindowTitle(tr("Farbkombination wählen"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    myList = new QListWidget(this);
    myList->setObjectName(QStringLiteral("CalendariumSchemaList"));
    myList->setIconSize(ICON_SIZE);
    for (const Schema& schema : schemas())
        new QListWidgetItem(QIcon(preview(schema, ICON_SIZE)), schema.name, myList);
    row->addWidget(myList);
    myPreview = new QLabel(this);
    myPreview->setObjectName(QStringLiteral("CalendariumSchemaPreview"));
    myPreview->setMinimumSize(PREVIEW_SIZE);
    row->addWidget(myPreview, 1);
    layout->addLayout(row);
    auto* buttons = new KXOkCancelButtonBox(this);
    layout->addWidget(buttons);
    connect(myList, &QListWidget::currentRowChanged, this, &KXAreaCalendariumSchemaDialog::updatePreview);
    selectSchema(myAppearance.colorSchema());
    if (myList->currentRow() < 0)
        myList->setCurrentRow(0);
}

KXCalendariumAppearance KXAreaCalendariumSchemaDialog::appearance() const
{
    KXCalendariumAppearance appearance = myAppearance;
    if (QListWidgetItem* item = myList->currentItem())
        appearance.setColorSchema(item->text());
    return appearance;
}

void KXAreaCalendariumSchemaDialog::selectSchema(const QString& name)
{
    const QList<QListWidgetItem*> found = myList->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        myList->setCurrentItem(found.first());
}

void KXAreaCalendariumSchemaDialog::resizeDialogToPreferredGeometry()
{
    adjustSize();
}

void KXAreaCalendariumSchemaDialog::updatePreview()
{
    const int row = myList->currentRow();
    if (row >= 0 && row < schemas().size())
        myPreview->setPixmap(preview(schemas().at(row), PREVIEW_SIZE));
}

QPixmap KXAreaCalendariumSchemaDialog::preview(const Schema& schema, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const double cellWidth = double(size.width()) / DAYS_PER_WEEK;
    const double cellHeight = double(size.height()) / (WEEKS + 1);
    painter.fillRect(QRectF(0, 0, size.width(), cellHeight), schema.header);
    QFont font = painter.font();
    font.setPixelSize(qMax(6, int(cellHeight * 0.5)));
    painter.setFont(font);
    for (int week = 0; week < WEEKS; ++week) {
        for (int day = 0; day < DAYS_PER_WEEK; ++day) {
            const int date = week * DAYS_PER_WEEK + day + 1;
            if (date > 31)
                continue;
            painter.setPen(day == DAYS_PER_WEEK - 1 ? schema.sunday : schema.weekday);
            painter.drawText(QRectF(day * cellWidth, (week + 1) * cellHeight, cellWidth, cellHeight), Qt::AlignCenter,
                             QString::number(date));
        }
    }
    return pixmap;
}
