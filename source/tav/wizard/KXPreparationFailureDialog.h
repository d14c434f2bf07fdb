#pragma once

#include <QDialog>
#include <QStringList>

class Ui_KXPreparationFailureDialog;

// Lists the files whose preparation for the order failed, so that the
// user can take them out of the order and try again.
class KXPreparationFailureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KXPreparationFailureDialog(QWidget* parent = nullptr);
    KXPreparationFailureDialog(const QStringList& theFileNameList, QWidget* parent = nullptr);
    ~KXPreparationFailureDialog() override;

    QStringList entries() const;

public slots:
    // Replaces the list and shows the dialog modally.
    void showFailureList(const QStringList& theFileNameList);

private:
    void fill(const QStringList& theFileNameList);

    Ui_KXPreparationFailureDialog* myUi;
};
