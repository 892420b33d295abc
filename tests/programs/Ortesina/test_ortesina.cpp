/*
 * Drives the form with simulated keys and clicks and compares what its controls then show. The key
 * table feeds step(), which turns a token into a key press, a mouse paste or typed text, and the
 * state of the Executar button is recorded after every step. The date table is typed whole,
 * executed and read back through labels(), while rows() builds the expected captions. The regional
 * setting outlives a single test, so it is reset before each one.
 */
#include "frm_expressoesdatahora.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The order here (weekday, medium date, month, numeric date) is also that of the prefixes in
// rows() and of the texts in the date table; change all three together.
QStringList labels(FrmExpressoesdatahora& f)
{
    return {f.lbl_dddd.Caption(), f.lbl_mediumdate.Caption(), f.lbl_mmmm.Caption(), f.lbl_ddmmyyyy.Caption()};
}

QStringList rows(const QStringList& values)
{
    static const QStringList prefixes{u"Dia da semana: "_qs, u"Data Media: "_qs, u"Mês do Ano: "_qs,
                                      u"Data Normal: "_qs};
    QStringList out;
    // Prefixes are picked by position, so values may hold at most four entries; "domingo" in first
    // place becomes "Dia da semana: domingo".
    for (int i = 0; i < values.size(); ++i)
        out << prefixes[i] + values[i];
    return out;
}

// One step of typing: a character, or {BS}, {DEL}, {HOME}, {PASTE} (by the edit menu).
void step(Harness& h, FrmExpressoesdatahora& f, const QString& s)
{
    if (s == u"{BS}")
        h.key(Qt::Key_Backspace);
    else if (s == u"{DEL}")
        h.key(Qt::Key_Delete);
    else if (s == u"{HOME}")
        h.key(Qt::Key_Home);
    else if (s == u"{PASTE}") {
        QApplication::clipboard()->setText(u"2006"_qs);
        h.press(f.txt_data, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions()) {
            // Menu texts can carry a mnemonic mark and a shortcut after a tab: "&Paste\tCtrl+V" is
            // cut to "Paste" before the comparison.
            const QString caption = a->text().remove(u'&').section(u'\t', 0, 0);
            if (caption == u"Colar" || caption == u"Paste") {
                h.click(menu, menu->actionGeometry(a).center());
                return;
            }
        }
        QFAIL("no paste in the edit menu");
    } else
        h.type(s);
}
} // namespace

class TestOrtesina : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row too, so a row that switched to en_US does not affect
    // the next.
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithExecutarClosed()
    {
        Harness h(programProject());
        FrmExpressoesdatahora& f = h.form<FrmExpressoesdatahora>();
        QCOMPARE(f.Caption(), u"Ortesina"_qs);
        QCOMPARE(h.focusControl(), &f.txt_data);
        QVERIFY(!f.cmd_executar.Enabled());
        QCOMPARE(labels(f), QStringList(4, QString()));
        QCOMPARE(f.lbl_digitedata.Caption(), u"Digite Uma Data"_qs);
    }

    // "Executar" is open exactly when the last key typed was a digit.
    void theLastKeyDecides_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("states"); // E open, - closed, after each step
        QTest::newRow("a date as it is typed")
            << QStringList{"2", "5", "/", "1", "2", "/", "2", "0", "0", "6"} << "EE-EE-EEEE";
        QTest::newRow("the digits' edges and the signs beside them") << QStringList{"9", ":", "0", "/"} << "E-E-";
        QTest::newRow("separators") << QStringList{"1", "-", "1", "."} << "E-E-";
        // The text left is "2", which still ends in a digit, yet the button closes: the key
        // counts, not the text.
        QTest::newRow("Backspace after a digit") << QStringList{"2", "5", "{BS}"} << "EE-";
        // Home puts the caret before the 2 and Delete removes it, but the button keeps the state
        // the 5 gave it.
        QTest::newRow("Home and Delete type nothing") << QStringList{"2", "5", "{HOME}", "{DEL}"} << "EEEE";
        // The text then ends in 2006, but no key typed it, so the state left by the slash stands.
        QTest::newRow("a paste by mouse keeps it closed") << QStringList{"1", "/", "{PASTE}"} << "E--";
    }

    void theLastKeyDecides()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, states);
        Harness h(programProject());
        FrmExpressoesdatahora& f = h.form<FrmExpressoesdatahora>();
        QString seen;
        for (const QString& s : steps) {
            step(h, f, s);
            seen += f.cmd_executar.Enabled() ? u'E' : u'-';
        }
        QCOMPARE(seen, states);
        QCOMPARE(labels(f), QStringList(4, QString()));
    }

    // clang-format off
    void fourFormatsOfTheDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Christmas 2006")
            << "pt_BR"
            << "25/12/2006" << QStringList{"segunda-feira", "25-dez-2006", "dezembro", "25/12/2006"};
        QTest::newRow("short forms") << "pt_BR"
                                     << "1/2/07"
                                     << QStringList{"quinta-feira", "01-fev-2007", "fevereiro", "01/02/2007"};
        QTest::newRow("with a time") << "pt_BR"
                                     << "3/12/2006 18:45"
                                     << QStringList{"domingo", "03-dez-2006", "dezembro", "03/12/2006"};
        // 39076 counts the days from 30/12/1899 to 25/12/2006, so the captions equal those of the
        // first row.
        QTest::newRow("a day count") << "pt_BR"
                                     << "39076"
                                     << QStringList{"segunda-feira", "25-dez-2006", "dezembro", "25/12/2006"};
        QTest::newRow("the last day")
            << "pt_BR"
            << "31/12/9999" << QStringList{"sexta-feira", "31-dez-9999", "dezembro", "31/12/9999"};
        // 31/12/9999 is day 2958465; one more is no date, and the typed text comes back unchanged
        // in all four captions.
        QTest::newRow("a day count past the last day")
            << "pt_BR"
            << "2958466" << QStringList{"2958466", "2958466", "2958466", "2958466"};
        QTest::newRow("no such month")
            << "pt_BR"
            << "25/13/2006" << QStringList{"25/13/2006", "25/13/2006", "25/13/2006", "25/13/2006"};
        QTest::newRow("a partial date") << "pt_BR"
                                        << "25/12" << QStringList{"25/12", "25/12", "25/12", "25/12"};
        QTest::newRow("en Christmas 2006")
            << "en_US"
            << "12/25/2006" << QStringList{"Monday", "25-Dec-2006", "December", "25/12/2006"};
        // Read month first, 25 would be the month; the text is expected back as typed, not read
        // day first.
        QTest::newRow("en a Brazilian date")
            << "en_US"
            << "25/12/2006" << QStringList{"25/12/2006", "25/12/2006", "25/12/2006", "25/12/2006"};
    }
    // clang-format on

    void fourFormatsOfTheDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        rt::RegionalSettings::set(locale);
        Harness h(programProject());
        FrmExpressoesdatahora& f = h.form<FrmExpressoesdatahora>();
        h.type(typed);
        // Holds for all rows because every typed text ends in a digit, even those that are no
        // date.
        QVERIFY(f.cmd_executar.Enabled());
        h.click(f.cmd_executar);
        QCOMPARE(labels(f), rows(shown));
        QCOMPARE(f.txt_data.Text(), typed);
        QCOMPARE(rt::testing::accessibleName(f.lbl_dddd.widget()), rows(shown)[0]);
        // A second click must replace the captions, not add to them.
        h.click(f.cmd_executar);
        QCOMPARE(labels(f), rows(shown));
        QCOMPARE(h.boxes().size(), size_t(0));
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmExpressoesdatahora>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestOrtesina)
#include "test_ortesina.moc"
