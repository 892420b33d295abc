#pragma once

#include "controls/form.h"

#include <QList>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace rt {

// A parent window: its client area holds the child windows, the forms whose MDIChild is true.
// Loading a child loads and shows the parent first; closing the parent closes every child and
// then the parent. A menu whose WindowList is true lists the open children by caption, with a
// check mark at the active one; choosing an entry activates that child.
class MDIForm : public Form
{
public:
    static constexpr bool isMdiParent = true;

    explicit MDIForm(const QString& descriptionName);
    ~MDIForm() override;

    void Unload() override;
    // Cascade (0): each child offset down and right from the one before, the active one in front;
    // TileHorizontal (1): one above the other, each as wide as the client area; TileVertical (2):
    // side by side, each as tall as it. Minimised children stay where they are.
    enum Arrangement : int { Cascade = 0, TileHorizontal = 1, TileVertical = 2 };
    void Arrange(int arrangement);
    // The open children, in the order they were opened.
    std::vector<Form*> childForms() const;
    Form* ActiveForm() const;
    // The keys every window with child windows answers, wherever the focus is inside it: Ctrl+F4
    // closes the active child as its close box does; Ctrl+F6 and Ctrl+Tab activate the next child
    // in the window list's order, Shift with them the one before, round the list. False for any
    // other key.
    bool childWindowKey(int key, Qt::KeyboardModifiers modifiers);
    // The parent window whose client area holds the widget, or that is the widget's window.
    static MDIForm* holding(const QWidget* widget);
    QMdiArea* area() const { return area_; }
    QMdiSubWindow* frameOf(const Form& child) const;

    // The runtime's side of a child form: put into the parent as it loads, shown inside it (its
    // frame goes with it when it unloads).
    static void attach(Form& child);
    static void show(Form& child);

protected:
    void geometryChanged() override;
    void applyPalette() override;

private:
    void letClientGrow();
    void refreshWindowList();
    void scheduleWindowListRefresh();
    QMdiArea* area_ = nullptr;
    QList<QPointer<QAction>> listEntries_;
    bool refreshPending_ = false;
};

} // namespace rt
