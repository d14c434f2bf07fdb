#pragma once

#include "KXPreferencesBox.h"

#include <functional>

class QLineEdit;

// The pictures home folder the photo browser opens. The folder is kept by
// the photo library, so the program hands this box how to read and store
// it; without that the box only shows its field.
class KXPreferencesFotoHome : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesFotoHome(QWidget* parent);

    void setStore(const std::function<QString()>& read, const std::function<void(const QString&)>& write);
    void writeToConfig() override;
    void readFromConfig() override;

public slots:
    void selectFolder();

private:
    QLineEdit* myFolder;
    std::function<QString()> myRead;
    std::function<void(const QString&)> myWrite;
};
