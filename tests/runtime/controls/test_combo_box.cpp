// Combo boxes: choosing from the list, editing the text part, the dropped list.
#include "controls_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    // An entry added at a place goes there, the place after the last one included.
    void anEntryAddedAtAPlaceGoesThere()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().cbo_cidade;
        c.AddItem(u"Caruaru"_qs, 3);
        c.AddItem(u"Olinda"_qs, 0);
        c.AddItem(u"Sobral"_qs, 2);
        const QStringList want{u"Olinda"_qs, u"Recife"_qs, u"Sobral"_qs, u"Natal"_qs, u"Belém"_qs, u"Caruaru"_qs};
        QCOMPARE(c.ListCount(), int(want.size()));
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(c.List(i), want[i]);
        QCOMPARE(c.NewIndex(), 2);
    }

    // A combo box that is a list alone takes from code only a text its list holds, and shows it.
    void aListOnlyComboBoxTakesOnlyItsEntries()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto& c = h.form<FrmLugares>().control<rt::ComboBox>(u"cbo_escolha"_qs);
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(c.Text(), QString());
        c.setText(u"Recife"_qs);
        QCOMPARE(c.ListIndex(), 0);
        QCOMPARE(c.Text(), u"Recife"_qs);
        c.setText(u"Natal"_qs);
        QCOMPARE(c.ListIndex(), 1);
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentText(), u"Natal"_qs);
        QCOMPARE(errorOf([&] { c.setText(u"Olinda"_qs); }), 383);
        QCOMPARE(c.Text(), u"Natal"_qs);
    }

    // Leaving a combo box whose text equals an entry chooses nothing, by Tab or by a click
    // elsewhere; Enter in it neither.
    void leavingAComboBoxIsNoChoice()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        focus(h, f.cbo_cidade);
        h.key(Qt::Key_Return);
        h.key(Qt::Key_Tab);
        focus(h, f.cbo_cidade);
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.type(u"Recife"_qs);
        h.click(f.txt_nome);
        QCOMPARE(f.log.filter(QRegularExpression(u"^cbo_cidade.Click"_qs)), QStringList());
        QCOMPARE(f.cbo_cidade.Text(), u"Recife"_qs);
    }

    void comboBoxChoosingAndEditing()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& c = f.cbo_cidade;
        QCOMPARE(c.Text(), QStringLiteral("Natal"));
        QCOMPARE(c.ListCount(), 3);
        QCOMPARE(c.ListIndex(), -1);
        focus(h, c);
        taken(f);
        // Arrow keys choose from the list: Click, no Change.
        h.key(Qt::Key_Down);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Click Recife"_qs});
        QCOMPARE(c.ListIndex(), 0);
        // Typing edits the text part: Change, no Click; the choice is gone.
        h.key(Qt::Key_End);
        h.type(u"s"_qs);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change Recifes"_qs});
        QCOMPARE(c.ListIndex(), -1);
        c.setText(u"Olinda"_qs);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change Olinda"_qs});
        c.setListIndex(2);
        QCOMPARE(taken(f), (QStringList{u"cbo_cidade.Change Belém"_qs, u"cbo_cidade.Click Belém"_qs}));
        // No choice at all: one Change, to the empty text.
        c.setListIndex(-1);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change "_qs});
        c.setListIndex(0);
        QCOMPARE(taken(f), (QStringList{u"cbo_cidade.Change Recife"_qs, u"cbo_cidade.Click Recife"_qs}));
    }

    // Opening the list from the keyboard raises DropDown before it shows; closing it with Esc
    // chooses nothing.
    void openingAComboBoxListRaisesDropDown()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        focus(h, f.cbo_cidade);
        taken(f);
        h.key(Qt::Key_F4);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.DropDown"_qs});
        QVERIFY(combo->view()->isVisible());
        h.key(Qt::Key_Escape);
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(taken(f), QStringList());
        QCOMPARE(f.cbo_cidade.Text(), u"Natal"_qs);
    }

    // The dropped list is in the box's font, whether the font came before the list was first
    // dropped or after.
    void aComboBoxListTakesTheBoxFont()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        focus(h, f.cbo_cidade);
        for (const float points : {14.0f, 20.0f}) {
            f.cbo_cidade.setFontSize(points);
            h.key(Qt::Key_F4);
            QVERIFY(combo->view()->isVisible());
            QCOMPARE(combo->view()->font().pointSizeF(), double(points));
            QCOMPARE(combo->view()->font().family(), combo->font().family());
            QVERIFY(combo->view()->visualRect(combo->model()->index(0, 0)).height() >=
                    QFontMetrics(combo->font()).height());
            h.key(Qt::Key_Escape);
            QVERIFY(!combo->view()->isVisible());
        }
    }

    // The size a combo box asks for follows its font, before its list was ever made as after.
    void aComboBoxSizeFollowsItsFont()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        const int small = combo->sizeHint().height();
        f.cbo_cidade.setFontSize(24);
        const int large = combo->sizeHint().height();
        QVERIFY2(large > small, qPrintable(QStringLiteral("%1 then %2").arg(small).arg(large)));
        f.cbo_cidade.setFontSize(8);
        QCOMPARE(combo->sizeHint().height(), small);
    }

    // Removing entries keeps the choice on the same entry, or ends it when the chosen entry goes;
    // List reads any index of the 16-bit range, and refuses what lies outside it.
    void comboBoxListEditing()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().cbo_cidade;
        c.setListIndex(1);
        c.RemoveItem(0);
        QCOMPARE(c.ListIndex(), 0);
        QCOMPARE(c.Text(), u"Natal"_qs);
        c.RemoveItem(0);
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(c.Text(), QString());
        QCOMPARE(c.ListCount(), 1);
        // The open list highlights nothing either.
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentIndex(), -1);
        QCOMPARE(c.List(-1), QString());
        QCOMPARE(c.List(32767), QString());
        for (int outside : {-2, 32768}) {
            QCOMPARE(errorOf([&] { c.List(outside); }), 381);
        }
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, c.RemoveItem(1));
        c.AddItem(u"Caruaru"_qs);
        QCOMPARE(c.NewIndex(), 1);
        // Clear empties the list and the text part; no entry is the newest.
        c.setText(u"Olinda"_qs);
        c.Clear();
        QCOMPARE(c.ListCount(), 0);
        QCOMPARE(c.NewIndex(), -1);
        QCOMPARE(c.Text(), QString());
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentText(), QString());
        // The first entry of an empty box is not chosen by being added.
        c.AddItem(u"Olinda"_qs);
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentIndex(), -1);
        QCOMPARE(c.Text(), QString());
        // Entries added or removed while the user types leave the text, its caret and its
        // selection as they were.
        h.click(c);
        h.type(u"Reci"_qs);
        h.key(Qt::Key_Left, Qt::ShiftModifier);
        c.AddItem(u"Recife"_qs);
        c.RemoveItem(0);
        QCOMPARE(c.Text(), u"Reci"_qs);
        QCOMPARE(c.combo()->lineEdit()->cursorPosition(), 3);
        QCOMPARE(c.combo()->lineEdit()->selectedText(), u"i"_qs);
    }

    // Alt+Down opens the list, raising DropDown; the arrow keys move in it from the chosen entry
    // and Enter chooses, one Click for the entry chosen.
    void theOpenListChoosesFromTheKeyboard()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        f.cbo_cidade.setListIndex(0);
        focus(h, f.cbo_cidade);
        taken(f);
        h.key(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(combo->view()->isVisible());
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Return);
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(f.cbo_cidade.ListIndex(), 2);
        QCOMPARE(taken(f).filter(QRegularExpression(u"^cbo_cidade.(DropDown|Click)"_qs)),
                 (QStringList{u"cbo_cidade.DropDown"_qs, u"cbo_cidade.Click Belém"_qs}));
    }
};

RT_TEST_MAIN(TestComboBox)
#include "test_combo_box.moc"
