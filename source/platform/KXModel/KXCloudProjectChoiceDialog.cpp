/*
 * Asks which of the given cloud projects to open, in a list with one row per project. The rows
 * keep the order of the given list, so after the dialog is accepted chosenIndex is an index into
 * that same list. The open button follows the selection and is disabled while nothing is selected.
 */
#include "KXCloudProjectChoiceDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts are looked up in the context of KXModelLoadController, so their translations must be
// kept there.
QString choiceText(const char* source)
{
    return QCoreApplication::translate("KXModelLoadController", source);
}
}

KXCloudProjectChoiceDialog::KXCloudProjectChoiceDialog(const QList<KXCloudProjectStore::Project>& projects,
                                                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("cloudProjectChoice"));
    setWindowTitle(choiceText("BRIX picVaults"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(choiceText("Welches Projekt aus BRIX picVaults möchten Sie öffnen?"), this);
    question->setWordWrap(true);
    layout->addWidget(question);
    myList = new QListWidget(this);
    myList->setObjectName(QStringLiteral("cloudProjectList"));
    myList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const KXCloudProjectStore::Project& project : projects) {
        // Passing the list as parent appends the item to it.
        auto* item =
            new QListWidgetItem(choiceText("%1 (%2 Dateien)").arg(project.name).arg(project.files.size()), myList);
        item->setData(Qt::UserRole, project.id);
    }
    layout->addWidget(myList, 1);
    auto* buttons = new QDialogButtonBox(this);
    myOpen = buttons->addButton(choiceText("Öffnen"), QDialogButtonBox::AcceptRole);
    myOpen->setObjectName(QStringLiteral("cloudProjectOpen"));
    myOpen->setDefault(true);
    QPushButton* cancel = buttons->addButton(choiceText("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cloudProjectCancel"));
    // Keeps the cancel button from becoming the default button when it gets the focus.
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(myList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(myList, &QListWidget::itemSelectionChanged, this, &KXCloudProjectChoiceDialog::updateOpenButton);
    // Preselects the first project, so that Enter can open it at once.
    if (myList->count() > 0)
        myList->setCurrentRow(0);
    // An empty list emits no selection change, so the button's state is set here explicitly.
    updateOpenButton();
    myList->setFocus();
}

int KXCloudProjectChoiceDialog::chosenIndex() const
{
    const QList<QListWidgetItem*> chosen = myList->selectedItems();
    // Asks for the selected item, not the current one, and gives -1 when there is none.
    return chosen.isEmpty() ? -1 : myList->row(chosen.first());
}

void KXCloudProjectChoiceDialog::updateOpenButton()
{
    myOpen->setEnabled(chosenIndex() >= 0);
}
