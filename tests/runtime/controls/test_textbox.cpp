// Text boxes: typing, text and selection from code, limits, locking, masking.
#include "controls_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>

class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    // The edit menu a right click opens on a text box speaks the programs' language.
    void theEditMenuOfATextBoxIsInPortuguese()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.press(f.txt_nome, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a->text().remove(u'&').section(u'\t', 0, 0);
        menu->close();
        h.processEvents();
        QCOMPARE(items.join(u", "_qs), u"Desfazer, Refazer, Recortar, Copiar, Colar, Excluir, Selecionar tudo"_qs);
    }

    // Change from code and from typing, in a single-line box as in a multi-line one; the same
    // text again is no change.
    void codeSetsTextWithChangeButNoKeyPress_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("single-line") << u"txt_nome"_qs;
        QTest::newRow("multi-line") << u"txt_notas"_qs;
    }
    void codeSetsTextWithChangeButNoKeyPress()
    {
        QFETCH(QString, box);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& t = f.control<rt::TextBox>(box);
        taken(f);
        t.setText(u"Zé"_qs);
        t.setText(u"Zé"_qs);
        t.setText(QString());
        QCOMPARE(taken(f), (QStringList{box + u".Change Zé"_qs, box + u".Change "_qs}));
        focus(h, t);
        taken(f);
        h.type(u"ab"_qs);
        h.key(Qt::Key_Backspace);
        QCOMPARE(taken(f).filter(u".Change"_qs),
                 (QStringList{box + u".Change a"_qs, box + u".Change ab"_qs, box + u".Change a"_qs}));
    }

    // clang-format off
    void maxLengthRefusesTypingBeyondIt_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("limit"); // set from code first; -1: as described
        QTest::newRow("one line, 3") << "txt_curto" << "abcdef" << "abc" << -1;
        QTest::newRow("one line, exactly 3") << "txt_curto" << "abc" << "abc" << -1;
        QTest::newRow("several lines, 5") << "txt_notas" << "abcdefg" << "abcde" << -1;
        QTest::newRow("one line, 0 lifts the limit") << "txt_curto" << "abcdef" << "abcdef" << 0;
        QTest::newRow("several lines, 0 lifts the limit") << "txt_notas" << "abcdefg" << "abcdefg" << 0;
    }
    // clang-format on
    void maxLengthRefusesTypingBeyondIt()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, limit);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& t = f.control<rt::TextBox>(box);
        if (limit >= 0)
            t.setMaxLength(limit);
        focus(h, t);
        h.type(typed);
        QCOMPARE(t.Text(), kept);
        // Backspace still works at the limit, and then there is room again.
        h.key(Qt::Key_Backspace);
        h.type(u"z"_qs);
        QCOMPARE(t.Text(), kept.left(kept.size() - 1) + u"z"_qs);
        // A text from code is held to the same limit.
        t.setText(typed);
        QCOMPARE(t.Text(), kept);
    }

    void selectionProperties()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setText(u"Recife"_qs);
        f.txt_nome.setSelStart(2);
        f.txt_nome.setSelLength(3);
        QCOMPARE(f.txt_nome.SelText(), QStringLiteral("cif"));
        f.txt_nome.setSelText(u"-"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("Re-e"));
        QCOMPARE(f.txt_nome.SelStart(), 3);
        QCOMPARE(f.txt_nome.SelLength(), 0);
        // Beyond the end is the end.
        f.txt_nome.setSelStart(99);
        QCOMPARE(f.txt_nome.SelStart(), 4);
        // The whole text selected from its start, as a GotFocus handler does it.
        f.txt_nome.setSelStart(0);
        f.txt_nome.setSelLength(f.txt_nome.Text().size());
        QCOMPARE(f.txt_nome.SelText(), QStringLiteral("Re-e"));
    }

    void aMaskedBoxShowsItsCharacterButKeepsTheText()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setPasswordChar(u"*"_qs);
        h.type(u"abc"_qs);
        QCOMPARE(f.txt_nome.lineEdit()->displayText(), QStringLiteral("***"));
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("abc"));
        f.txt_nome.setPasswordChar(QString());
        QCOMPARE(f.txt_nome.lineEdit()->displayText(), QStringLiteral("abc"));
    }

    // A text box refuses a negative selection start or length: invalid argument, nothing moves;
    // 0 is taken, in a single-line box as in a multi-line one.
    void aNegativeSelectionIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        for (const QString& box : {u"txt_nome"_qs, u"txt_notas"_qs}) {
            QTest::addRow("%s SelStart -1", qPrintable(box)) << box << u"SelStart"_qs << -1 << 5;
            QTest::addRow("%s SelStart 0", qPrintable(box)) << box << u"SelStart"_qs << 0 << 0;
            QTest::addRow("%s SelLength -1", qPrintable(box)) << box << u"SelLength"_qs << -1 << 5;
            QTest::addRow("%s SelLength 0", qPrintable(box)) << box << u"SelLength"_qs << 0 << 0;
        }
    }
    void aNegativeSelectionIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& t = h.form<FrmCampos>().control<rt::TextBox>(box);
        t.setText(u"Ana"_qs);
        t.setSelStart(1);
        t.setSelLength(1);
        QCOMPARE(errorOf([&] { property == u"SelStart" ? t.setSelStart(value) : t.setSelLength(value); }), error);
        QCOMPARE(t.SelStart(), error == 0 && property == u"SelStart" ? value : 1);
        QCOMPARE(t.SelLength(), error == 0 ? 0 : 1);
    }

    // A line break typed from code into a multi-line box is one break, whichever form it takes.
    void aMultiLineBoxTakesLineBreaksFromCode()
    {
        Harness h({u"Propriedades"_qs, 1, 0, 0, {rt::formType<FrmPropriedades>()}});
        auto& varias = h.form<FrmPropriedades>().control<rt::TextBox>(u"txt_varias"_qs);
        varias.setText(QString());
        varias.setSelText(u"a\r\nb"_qs);
        QCOMPARE(varias.textEdit()->document()->blockCount(), 2);
        QCOMPARE(varias.Text(), u"a\r\nb"_qs);
        varias.setText(u"c\r\nd\re"_qs);
        QCOMPARE(varias.textEdit()->document()->blockCount(), 3);
    }

    // A locked box, single- or multi-line, keeps its text whatever is typed.
    void aLockedBoxTakesNoTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("single-line") << u"txt_nome"_qs;
        QTest::newRow("multi-line") << u"txt_notas"_qs;
    }
    void aLockedBoxTakesNoTyping()
    {
        QFETCH(QString, name);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& box = f.control<rt::TextBox>(name);
        box.setText(u"fixo"_qs);
        box.setLocked(true);
        focus(h, box);
        h.type(u"x"_qs);
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Delete);
        h.paste(u"colado"_qs);
        QCOMPARE(box.Text(), u"fixo"_qs);
    }

    // SelStart and SelLength from code choose the text that SelText gives, in either kind of box;
    // SelText from code replaces it, within MaxLength.
    // clang-format off
    void selectingFromCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filled"); // "d" replaced by "X", then "YZ" at the caret
        QTest::newRow("single-line") << u"txt_nome"_qs << u"abcXYZ"_qs;
        QTest::newRow("multi-line, 5 at most") << u"txt_notas"_qs << u"abcXY"_qs;
        QTest::newRow("single-line, 3 at most") << u"txt_curto"_qs << u"abc"_qs;
    }
    // clang-format on
    void selectingFromCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, filled);
        Harness h(fixture(), noon);
        auto& box = h.form<FrmCampos>().control<rt::TextBox>(name);
        box.setText(u"abcd"_qs);
        box.setSelStart(1);
        box.setSelLength(2);
        QCOMPARE((QList<int>{box.SelStart(), box.SelLength()}), (QList<int>{1, 2}));
        QCOMPARE(box.SelText(), u"bc"_qs);
        box.setSelStart(3);
        QCOMPARE(box.SelLength(), 0);
        box.setSelLength(1);
        box.setSelText(u"X"_qs);
        box.setSelText(u"YZ"_qs);
        QCOMPARE(box.Text(), filled);
    }

    // A double click on a word of a text box selects that word, as the toolkit's boxes do.
    void aDoubleClickSelectsAWord()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setText(u"Ana Maria"_qs);
        QLineEdit* line = f.txt_nome.lineEdit();
        // Over the "r" of "Maria".
        const QPoint inMaria(QFontMetrics(line->font()).horizontalAdvance(u"Ana Mar"_qs), line->height() / 2);
        h.click(line, inMaria);
        h.doubleClick(line, inMaria);
        QCOMPARE(f.txt_nome.SelText(), u"Maria"_qs);
    }
};

RT_TEST_MAIN(TestTextBox)
#include "test_textbox.moc"
