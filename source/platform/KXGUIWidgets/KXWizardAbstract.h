#pragma once

#include <QDialog>

#include <memory>

class KXWizardStatusWidget;
class QPixmap;
class QPushButton;

// A dialog that leads through pages: heading, a page stack, a status bar
// with the step indicator, an optional summary bar and the navigation
// buttons Back, Next, Finish and Cancel. It keeps per page what the
// buttons show (enabled, visible, the Next text); which page comes next
// is for the derived wizard to say.
class KXWizardAbstract : public QDialog
{
    Q_OBJECT

public:
    // Bits given at construction. 0x2000: no summary bar; 0x4000: a
    // variable header above the pages. Other bits are kept for the users.
    using KXWizardAbstractOptions = quint32;
    enum Option : quint32 { NoSummaryBar = 0x2000, VariableHeader = 0x4000 };

    KXWizardAbstract(KXWizardAbstractOptions options, const QString& name, QWidget* parent = nullptr);
    ~KXWizardAbstract() override;

    bool hasOption(quint32 bit) const;
    KXWizardAbstractOptions options() const;

    QWidget* currentPage() const;
    QWidget* page(int index) const;
    int pageCount() const;
    int indexOf(QWidget* page) const;

    // The Next button's normal text for the page (another text may show
    // while the page works).
    QString nextButtonText(QWidget* page) const;
    void setNextButtonText(QWidget* page, const QString& text);

    QPushButton* nextButton() const;
    QPushButton* backButton() const;
    QPushButton* cancelButton() const;
    QPushButton* finishButton() const;
    // Finish is offered on the final page once its screen allows it.
    virtual bool okButtonShouldBeEnabled() const;
    void setOKButtonText(const QString& text);
    void setBackButtonVisible(bool visible);
    void setButtonNavigationVisible(bool visible);

    bool previousShouldBeEnabled() const;
    bool previousShouldBeVisible() const;
    bool summaryShouldBeVisible() const;
    // Puts the summary bar of createSummaryBar() under the pages; nothing
    // with the option NoSummaryBar.
    void addSummaryBar();
    void setHideStatusBarPermanent(bool hide);
    bool isStatusBarVisible() const;
    KXWizardStatusWidget* statusWidget() const;
    void setStatusBarText(const QString& text, const QPixmap& icon);
    QString statusBarText() const;

    void changeVariableAssistentHeaderText(const QString& text);
    QString variableAssistentHeaderText() const;
    void setVariableHeaderPixmap(const QPixmap& pixmap);
    void setHeadingText(const QString& text);
    void setHeadingTextExtra(const QString& text);
    // Puts the widget beside the heading (in place of one put there before).
    void setHeadingTextExtra(QWidget* widget);
    QString headingText() const;

    // Hands the Back button to the caller: while hijacked, a click on it no
    // longer goes back but only emits backButtonHijackedClicked().
    QPushButton* hijackBackButton(bool hijack = true);
    bool isBackButtonHijacked() const;

    // Brings the buttons and bars in line with the current page.
    virtual void checkWindowControls();

signals:
    void showSummaryBar(bool visible);
    void statusBarVisibilityChanged(bool visible);
    void backButtonHijackedClicked();

protected:
    int addPage(QWidget* page);
    void takePage(QWidget* page);
    void setCurrentPageWidget(QWidget* page);

    // Per-page button states, read by checkWindowControls.
    bool pageBackEnabled(QWidget* page) const;
    void setPageBackEnabled(QWidget* page, bool enabled);
    bool pageNextEnabled(QWidget* page) const;
    void setPageNextEnabled(QWidget* page, bool enabled);
    bool pageNextVisible(QWidget* page) const;
    void setPageNextVisible(QWidget* page, bool visible);
    bool pageFinishEnabled(QWidget* page) const;
    void setPageFinishEnabled(QWidget* page, bool enabled);
    bool pageNavigationVisible(QWidget* page) const;
    void setPageNavigationVisible(QWidget* page, bool visible);
    bool pageSummaryBarVisible(QWidget* page) const;
    void setPageSummaryBarVisible(QWidget* page, bool visible);

    // What the derived wizard says about the page shown now.
    virtual bool hasPreviousPage() const = 0;
    virtual bool currentPageIsFinal() const = 0;
    // A page its screen declares the end of the path keeps Next disabled
    // and is finished all the same; the last page of a path finishes only
    // when it could go on.
    virtual bool currentPageDeclaredFinal() const { return false; }
    virtual QWidget* createSummaryBar(QWidget* parent);

    // The buttons call these.
    virtual void backClicked() = 0;
    virtual void nextClicked() = 0;
    virtual void finishClicked() = 0;
    virtual void cancelClicked() = 0;

private:
    class Private;
    std::unique_ptr<Private> d;
};
