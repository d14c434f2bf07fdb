#pragma once

#include "KXDisclosureGroup.h"
#include "KXPageNumberConfig.h"

#include <memory>

// The page-number settings of a photo book as a checkable group of the
// details dock: checking it switches the numbers on. Only what the user
// changes is reported; shown configurations are not.
class KXPageNumberingWidget : public KXDisclosureGroup
{
    Q_OBJECT

public:
    explicit KXPageNumberingWidget(QWidget* parent);
    ~KXPageNumberingWidget() override;

    KXPageNumberConfig config() const;
    static QString defaultPageFormatText();

public slots:
    void setConfig(const KXPageNumberConfig& config);
    void setMinimumMargin(int millimetres);
    void uiChanged();
    void toggleChanged(bool on);

signals:
    void configChanged(const KXPageNumberConfig& config);

private:
    void setupUI();
    QWidget* createGroupboxTextProperties();
    QWidget* createGroupboxPosition();
    QWidget* createGroupboxGeneral();
    void connectControls();
    void configureFontFamilyBox();
    KXPageNumberConfig extractConfigFromUI() const;
    void applyConfig(const KXPageNumberConfig& config);

    class Private;
    std::unique_ptr<Private> d;
};
