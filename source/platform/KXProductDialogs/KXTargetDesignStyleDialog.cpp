/*
 * Merges the styles of several list models into one flat list and lets the user pick a row. Row n
 * of myList shows entry n of myStyles, and both designStyle() and setDesignStyle() rely on that,
 * so neither may be sorted or filtered alone. The accept button follows the current row.
 */
#include "KXTargetDesignStyleDialog.h"

#include "KXDesignStyleListModelAbstract.h"
#include "KXOkCancelButtonBox.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const KXJigType DESIGN_STYLES = 2048;
}

KXTargetDesignStyleDialog::KXTargetDesignStyleDialog(QWidget* mainWindow, const Models& models,
                                                     const KXSpotColor& spotColor, const KXArticle& article)
    : KXPromptedDialog(mainWindow), myStyles(stylesOf(models)), myList(new QListWidget(this))
{
    Q_UNUSED(article)
    setObjectName(QStringLiteral("targetDesignStyleDialog"));
    setWindowTitle(tr("Design wählen"));
    auto* layout = new QVBoxLayout(this);
    QString question = tr("Mit welchem Design möchten Sie Ihr Produkt gestalten?");
    if (spotColor.isValid())
        question += QLatin1Char('\n') + tr("Schmuckfarbe: %1").arg(spotColor.name());
    layout->addWidget(new QLabel(question, this));
    myList->setObjectName(QStringLiteral("designStyleList"));
    // Adds the rows in the order of myStyles, which keeps row numbers and list positions equal.
    for (const KXDesignStyle& style : myStyles) {
        auto* item = new QListWidgetItem(style.isBookTemplate() ? tr("%1 (Buchvorlage)").arg(style.visibleName())
                                                                : style.visibleName(),
                                         myList);
        item->setData(Qt::UserRole, style.designElementID().toString());
    }
    layout->addWidget(myList);
    auto* row = new QHBoxLayout();
    // More designs of the kind of the first list, design styles before book templates.
    QList<KXJigType> kinds;
    for (const auto& entry : models)
        kinds << entry.first;
    // The hash yields its entries in arbitrary order; sorting makes first() below the smallest
    // kind.
    std::sort(kinds.begin(), kinds.end());
    if (!kinds.isEmpty()) {
        auto* more = new QPushButton(tr("Weitere Designs"), this);
        more->setObjectName(QStringLiteral("downloadMoreDesignsButton"));
        // With kinds 2048 and 4096 the button asks for 2048, with 4096 alone for 4096. Without
        // models there is no button.
        const KXJigType kind = kinds.contains(DESIGN_STYLES) ? DESIGN_STYLES : kinds.first();
        connect(more, &QPushButton::clicked, this, [this, kind] { emit pleaseDownloadMoreDesigns(kind); });
        row->addWidget(more);
    }
    row->addStretch(1);
    auto* buttons = new KXOkCancelButtonBox(this);
    myOk = buttons->okButton();
    myOk->setText(tr("Übernehmen"));
    myOk->setEnabled(false);
    // The row is -1 while nothing is current, which keeps the button disabled.
    connect(myList, &QListWidget::currentRowChanged, myOk, [this](int current) { myOk->setEnabled(current >= 0); });
    connect(myList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    row->addWidget(buttons);
    layout->addLayout(row);
}

QList<KXDesignStyle> KXTargetDesignStyleDialog::stylesOf(const Models& models)
{
    QList<QPair<KXJigType, QAbstractItemModel*>> lists;
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        lists << qMakePair(it.value().first, it.key());
    // Design styles (2048) before book templates (4096); the hash has no order.
    std::stable_sort(lists.begin(), lists.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    QList<KXDesignStyle> styles;
    QSet<QString> listed;
    for (const auto& list : lists) {
        // A model of another type, or a null one, adds no styles, though its kind still counts for
        // the download button.
        const auto* model = qobject_cast<const KXDesignStyleListModelAbstract*>(list.second);
        if (!model)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const KXDesignStyle style = model->designStyleAt(model->index(row, 0));
            // The first occurrence wins: a style found in a 2048 list and a 4096 list keeps its
            // place among the former.
            if (style.isNull() || listed.contains(style.designElementID().toString()))
                continue;
            listed.insert(style.designElementID().toString());
            styles << style;
        }
    }
    return styles;
}

KXDesignStyle KXTargetDesignStyleDialog::designStyle() const
{
    // Without a current row the index is -1, for which value() returns a default-made style.
    return myStyles.value(myList->currentRow());
}

bool KXTargetDesignStyleDialog::setDesignStyle(const KXDesignElementID& id)
{
    for (int row = 0; row < myStyles.size(); ++row) {
        if (myStyles.at(row).designElementID() == id) {
            // Making the row current also enables the accept button through currentRowChanged. An
            // unknown id leaves the earlier choice as it was.
            myList->setCurrentRow(row);
            return true;
        }
    }
    return false;
}
