#include "forms/units.h"
#include "frm_zinfaro.h"
#include "testing/harness.h"

#include <QAbstractItemView>
#include <QComboBox>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QStringList names{u"Ferzo"_qs, u"Tovan"_qs, u"Murel"_qs, u"Cadrin"_qs, u"Dolvim"_qs};

QComboBox* comboOf(rt::ComboBox& c)
{
    if (auto* box = qobject_cast<QComboBox*>(c.widget()))
        return box;
    return c.widget()->findChild<QComboBox*>();
}

// Opens the list with the arrow button and clicks one of its entries.
void chooseByMouse(Harness& h, rt::ComboBox& c, int row)
{
    QComboBox* box = comboOf(c);
    QVERIFY(box);
    h.click(box, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* view = box->view();
    QVERIFY(view->isVisible());
    const QRect r = view->visualRect(view->model()->index(row, 0));
    // The pointer travels over the entry before the click, as it does for a user (two
    // points, since a move to where the pointer already is raises no event).
    QTest::mouseMove(view->viewport(), r.topLeft() + QPoint(2, 2));
    QTest::mouseMove(view->viewport(), r.center());
    h.click(view->viewport(), r.center());
    QVERIFY(!view->isVisible());
}

QString chosen(const QString& name) { return u"Você escolheu "_qs + name; }
} // namespace

class TestZinfaro : public QObject
{
    Q_OBJECT

private slots:
    // "Ferzo" is shown at start, but that is not a choice.
    void opensWithFerzoAndABlankLabel()
    {
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        QCOMPARE(f.Caption(), u"Zinfaro"_qs);
        QCOMPARE(f.cbo_nomes.Text(), u"Ferzo"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), QString());
        QCOMPARE(h.focusControl(), &f.cbo_nomes);
        QCOMPARE(f.cbo_nomes.ListCount(), 5);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f.cbo_nomes.List(i), names.at(i));
    }

    void aChoiceByMouseIsWritten_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names.at(i))) << i;
    }

    void aChoiceByMouseIsWritten()
    {
        QFETCH(int, row);
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        chooseByMouse(h, f.cbo_nomes, row);
        QCOMPARE(f.cbo_nomes.Text(), names.at(row));
        QCOMPARE(f.cbo_nomes.ListIndex(), row);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(names.at(row)));
        QCOMPARE(rt::testing::accessibleName(f.lbl_nomes.widget()), chosen(names.at(row)));
        // The label grows with its text, from where it stands.
        QCOMPARE(f.lbl_nomes.Left(), 240);
        QVERIFY(f.lbl_nomes.Width() > 45);
    }

    // From "Tovan", each arrow key chooses the neighbouring entry; the ends stay put.
    void arrowKeysChooseToo_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("name");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << u"Murel"_qs;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << u"Cadrin"_qs;
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << u"Ferzo"_qs;
        QTest::newRow("up past the top") << QList<int>{Qt::Key_Up, Qt::Key_Up} << u"Ferzo"_qs;
        QTest::newRow("down past the end") << QList<int>(5, Qt::Key_Down) << u"Dolvim"_qs;
        QTest::newRow("down and back") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << u"Murel"_qs;
    }

    void arrowKeysChooseToo()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, name);
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        chooseByMouse(h, f.cbo_nomes, 1);
        QCOMPARE(h.focusControl(), &f.cbo_nomes);
        for (int k : keys)
            h.key(Qt::Key(k));
        QCOMPARE(f.cbo_nomes.Text(), name);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(name));
    }

    // Alt+Down opens the list; the arrow keys move in it and Enter chooses.
    void theOpenListChoosesFromTheKeyboard()
    {
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        chooseByMouse(h, f.cbo_nomes, 1);
        QComboBox* box = comboOf(f.cbo_nomes);
        h.key(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(box->view()->isVisible());
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Return);
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(f.cbo_nomes.Text(), u"Cadrin"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Cadrin"_qs));
    }

    void typingIsNotAChoice()
    {
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.type(u"Lia"_qs);
        QCOMPARE(f.cbo_nomes.Text(), u"Lia"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), QString());

        chooseByMouse(h, f.cbo_nomes, 2);
        QCOMPARE(f.cbo_nomes.Text(), u"Murel"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Murel"_qs));

        // Typing after a choice leaves the label with that choice.
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.type(u"Dolvim"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Murel"_qs));
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.cbo_nomes.Text(), u"Dolvi"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Murel"_qs));

        // A choice replaces what was typed.
        chooseByMouse(h, f.cbo_nomes, 3);
        QCOMPARE(f.cbo_nomes.Text(), u"Cadrin"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Cadrin"_qs));
    }

    // Editing that ends on a text equal to an entry is no choice either: Enter, or the
    // window losing its activation to another one.
    void endingAnEditIsNotAChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter on the initial text") << QString() << true;
        QTest::newRow("Enter on a typed entry") << u"Tovan"_qs << true;
        QTest::newRow("Enter on a typed other text") << u"Lia"_qs << true;
        QTest::newRow("another window on the initial text") << QString() << false;
        QTest::newRow("another window on a typed entry") << u"Tovan"_qs << false;
    }

    void endingAnEditIsNotAChoice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        if (!typed.isNull()) {
            h.key(Qt::Key_A, Qt::ControlModifier);
            h.type(typed);
        }
        if (byEnter) {
            h.key(Qt::Key_Return);
        } else {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            h.processEvents();
            f.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window()));
            h.processEvents();
        }
        QCOMPARE(f.cbo_nomes.Text(), typed.isNull() ? u"Ferzo"_qs : typed);
        QCOMPARE(f.lbl_nomes.Caption(), QString());
        // A choice from the list is still written afterwards.
        h.key(Qt::Key_Down, Qt::AltModifier);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Return);
        QVERIFY(f.lbl_nomes.Caption().startsWith(u"Você escolheu "_qs));
        QCOMPARE(f.lbl_nomes.Caption(), chosen(f.cbo_nomes.Text()));
    }

    void theSameChoiceTwiceLeavesTheSameText()
    {
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        chooseByMouse(h, f.cbo_nomes, 2);
        chooseByMouse(h, f.cbo_nomes, 2);
        QCOMPARE(f.cbo_nomes.Text(), u"Murel"_qs);
        QCOMPARE(f.lbl_nomes.Caption(), chosen(u"Murel"_qs));
    }

    // The window is small: 198 x 73 pixels of client area, navy (and, as a small window is,
    // just its client area).
    void theWindowIsSmallAndNavy()
    {
        Harness h(programProject());
        FrmZinfaro& f = h.form<FrmZinfaro>();
        QCOMPARE(f.window()->client()->size(), QSize(rt::twipsToPixels(2970), rt::twipsToPixels(1095)));
        QCOMPARE(f.BackColor(), 0x00800000u);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        chooseByMouse(h, h.form<FrmZinfaro>().cbo_nomes, 0);
        h.closeWindow(h.form<FrmZinfaro>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestZinfaro)
#include "test_zinfaro.moc"
