#pragma once

#include <QLineEdit>

// A line edit that can refuse pasted e-mail addresses: the repeat field of
// an address must be typed, or a mistyped address is copied into both.
class KXLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KXLineEdit(QWidget* parent = nullptr);

    void preventPastingOfEMailAddresses(bool prevent);
    bool preventsPastingOfEMailAddresses() const { return myPreventEMailPaste; }
    static bool looksLikeEMailAddress(const QString& text);

signals:
    // A paste or drop was refused because it carried an e-mail address.
    void pastingRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool refuses(const QString& text);
    bool myPreventEMailPaste = false;
};
