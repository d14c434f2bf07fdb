#include "KXTargetDesignStyleDialog.h"
#include "KXOkCancelButtonBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KXTargetDesignStyleDialog::KXTargetDesignStyleDialog(QWidget* mainWindow, const QList<KXDesignStyle>& styles,
                                                     const KXSpotColor& spotColor, const KXArticle& article)
    : KXPromptedDialog(mainWindow), myStyles(styles), myList(new QListWidget(this))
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
    for (const KXDesignStyle& style : myStyles) {
        auto* item = new QListWidgetItem(style.isBookTemplate() ? tr("%1 (Buchvorlage)").arg(style.visibleName())
                                                                : style.visibleName(),
                                         myList);
        item->setData(Qt::UserRole, style.designElementID().toString());
    }
    layout->addWidget(myList);
    auto* buttons = new KXOkCancelButtonBox(this);
    myOk = buttons->okButton();
    myOk->setText(tr("Übernehmen"));
    myOk->setEnabled(false);
    connect(myList, &QListWidget::currentRowChanged, myOk, [this](int row) { myOk->setEnabled(row >= 0); });
    connect(myList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

KXDesignStyle KXTargetDesignStyleDialog::designStyle() const
{
    return myStyles.value(myList->currentRow());
}

bool KXTargetDesignStyleDialog::setDesignStyle(const KXDesignElementID& id)
{
    for (int row = 0; row < myStyles.size(); ++row) {
        if (myStyles.at(row).designElementID() == id) {
            myList->setCurrentRow(row);
            return true;
        }
    }
    return false;
}
