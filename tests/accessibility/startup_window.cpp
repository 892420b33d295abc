// Built once, linked with every program (CMakeLists.txt here): starts the program and reads each
// window it shows through the accessibility interface, as a screen reader does.
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/label.h"
#include "controls/option_button.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Every interface below the window, by the object it stands for.
void collect(QAccessibleInterface* iface, QHash<QObject*, QAccessibleInterface*>& found, int depth = 0)
{
    if (!iface || depth > 64)
        return;
    if (QObject* o = iface->object())
        found.insert(o, iface);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), found, depth + 1);
}

// The role each kind must have; a kind not listed must have at least a role of its own,
// not the plain one of a widget or a group.
QAccessible::Role expectedRole(const QString& kind)
{
    static const QHash<QString, QAccessible::Role> roles{
        {u"CommandButton"_qs, QAccessible::Button},    {u"OptionButton"_qs, QAccessible::RadioButton},
        {u"CheckBox"_qs, QAccessible::CheckBox},       {u"TextBox"_qs, QAccessible::EditableText},
        {u"MaskedEdit"_qs, QAccessible::EditableText}, {u"ListBox"_qs, QAccessible::List},
        {u"FileListBox"_qs, QAccessible::List},        {u"ComboBox"_qs, QAccessible::ComboBox},
        {u"DriveListBox"_qs, QAccessible::ComboBox},
    };
    return roles.value(kind, QAccessible::NoRole);
}

QString ownCaption(rt::Control* c)
{
    if (auto* b = dynamic_cast<rt::CommandButton*>(c))
        return b->Caption();
    if (auto* o = dynamic_cast<rt::OptionButton*>(c))
        return o->Caption();
    if (auto* k = dynamic_cast<rt::CheckBox*>(c))
        return k->Caption();
    return QString();
}

QString nameOf(rt::Control* c) { return c->isArrayElement() ? u"%1(%2)"_qs.arg(c->Name()).arg(c->Index()) : c->Name(); }

// Whether any label of the same container stands on the control's row at its left, or in its
// column just above it: a reader of the form takes that label for the field's.
bool aLabelStandsBefore(rt::Form& f, rt::Control* c)
{
    for (rt::Control* other : f.controls()) {
        auto* l = dynamic_cast<rt::Label*>(other);
        if (!l || l->container() != c->container() || l->widget()->isHidden() ||
            rt::captionText(l->Caption()).trimmed().isEmpty())
            continue;
        const bool sameRow = l->Top() < c->Top() + c->Height() && l->Top() + l->Height() > c->Top();
        const bool sameColumn = l->Left() < c->Left() + c->Width() && l->Left() + l->Width() > c->Left();
        if ((sameRow && l->Left() < c->Left()) || (sameColumn && l->Top() < c->Top() && c->Top() - l->Top() < 900))
            return true;
    }
    return false;
}
} // namespace

class TestStartupWindow : public QObject
{
    Q_OBJECT

private slots:
    void everyFocusableControlHasItsRoleAndName()
    {
        // Boxes shown at start are read as well, then declined, with a text typed where they ask.
        const QString typed = u"4321"_qs;
        Harness h(programProject(), std::vector<std::pair<QString, QString>>(8, {Harness::declineButton, typed}));
        for (const rt::testing::BoxSeen& box : h.boxes()) {
            QVERIFY2(!box.accessibleName.isEmpty(), qPrintable(u"the box \"%1\" has no name"_qs.arg(box.prompt)));
            QVERIFY2(box.accessibleName.contains(box.prompt) || box.accessibleName == box.title,
                     qPrintable(u"the box \"%1\" is named \"%2\""_qs.arg(box.prompt, box.accessibleName)));
            if (box.masked) {
                QVERIFY2(!box.shownText.contains(typed), qPrintable(box.shownText));
                QVERIFY2(!box.accessibleText.contains(typed), qPrintable(box.accessibleText));
                QCOMPARE(box.shownText.size(), typed.size());
            }
        }
        int windows = 0;
        for (rt::Form* f : rt::Application::loadedForms()) {
            if (!f->Visible())
                continue;
            ++windows;
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f->window());
            QVERIFY(window);
            // The window itself is read as a window, by its caption.
            if (f->window()->isWindow()) {
                QVERIFY2(window->role() == QAccessible::Window,
                         qPrintable(u"%1: role %2"_qs.arg(f->Name()).arg(window->role())));
                QCOMPARE(window->text(QAccessible::Name), f->window()->windowTitle());
            }
            QHash<QObject*, QAccessibleInterface*> found;
            collect(window, found);
            for (rt::Control* c : f->controls()) {
                // A label is read by its caption, its access key's mark left out.
                if (auto* l = dynamic_cast<rt::Label*>(c);
                    l && l->widget() && l->widget()->isVisibleTo(f->window()) && !l->Caption().isEmpty()) {
                    QAccessibleInterface* iface = found.value(l->widget());
                    QVERIFY2(iface,
                             qPrintable(f->Name() + u"."_qs + nameOf(c) + u" is not in the accessibility tree"_qs));
                    QCOMPARE(iface->text(QAccessible::Name), rt::captionText(l->Caption()));
                }
                if (!c->takesFocus() || !c->widget() || !c->widget()->isVisibleTo(f->window()))
                    continue;
                const QString where = f->Name() + u"."_qs + nameOf(c);
                QAccessibleInterface* iface = found.value(c->widget());
                QVERIFY2(iface, qPrintable(where + u" is not in the window's accessibility tree"_qs));
                const QAccessible::Role want = expectedRole(c->kind());
                if (want != QAccessible::NoRole)
                    QVERIFY2(iface->role() == want,
                             qPrintable(u"%1: role %2, not %3"_qs.arg(where).arg(iface->role()).arg(want)));
                else
                    QVERIFY2(iface->role() != QAccessible::Client && iface->role() != QAccessible::Grouping &&
                                 iface->role() != QAccessible::NoRole,
                             qPrintable(where + u" has no role of its own"_qs));
                if (auto* o = dynamic_cast<rt::OptionButton*>(c)) {
                    QVERIFY2(iface->state().checkable, qPrintable(where));
                    QCOMPARE(bool(iface->state().checked), o->Value());
                }
                const QString name = iface->text(QAccessible::Name);
                const QString caption = ownCaption(c);
                QString want_name;
                if (!caption.isEmpty())
                    want_name = rt::captionText(caption);
                else if (rt::Label* l = f->labelOf(c))
                    want_name = rt::captionText(l->Caption());
                // With neither, the toolkit's own name stands (a combo box's is its text).
                if (!want_name.isEmpty())
                    QVERIFY2(name == want_name,
                             qPrintable(u"%1 is named \"%2\", not \"%3\""_qs.arg(where, name, want_name)));
                if (caption.isEmpty() && aLabelStandsBefore(*f, c))
                    QVERIFY2(!name.isEmpty(), qPrintable(where + u" has a label before it but no name"_qs));
                // An editable combo box's text part takes the focus and is what a screen reader
                // reads there: it bears the combo's name.
                if (auto* combo = dynamic_cast<rt::ComboBox*>(c); combo && combo->combo()->isEditable()) {
                    QAccessibleInterface* text = found.value(combo->combo()->lineEdit());
                    QVERIFY2(text, qPrintable(where + u"'s text part is not in the accessibility tree"_qs));
                    const QString textName = text->text(QAccessible::Name);
                    const QString comboName = want_name.isEmpty() ? name : want_name;
                    const QString wrong = u"%1's text part is named \"%2\", not \"%3\""_qs;
                    QVERIFY2(textName == comboName, qPrintable(wrong.arg(where, textName, comboName)));
                }
            }
        }
        if (!windows && !h.ended())
            QFAIL("the program shows no window");
    }
};

RT_TEST_MAIN(TestStartupWindow)
#include "startup_window.moc"
