/*
 * Feeds JSON texts to rt::parseFormDescription and checks both outcomes: the tree of objects it
 * returns, and the rt::DescriptionError it throws. One test reads a valid form and checks typed
 * property values, indexes and nested menus. The other is driven by a table in which each row
 * pairs a faulty text with a piece of the message it must cause. Qt Test runs the _data function
 * first, then calls the test once per row, so a new fault needs only a new row.
 */
#include "forms/form_description.h"

#include <QTest>

// A description that cannot be read is an error that names the file, the object and the property.
class TestDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void readsAWellFormedDescription()
    {
        // The two lbl_x labels may share a name because each carries its own index.
        const rt::ObjectDescription d = rt::parseFormDescription(R"({
          "kind": "Form", "name": "frm_a",
          "properties": { "Caption": "Á", "Width": 4095, "BackColor": "&H80000005&", "MaxButton": false },
          "controls": [
            { "kind": "Label", "name": "lbl_x", "index": 32767,
              "properties": { "Font": { "Name": "Sans Serif", "Size": 8.25, "Bold": true }, "ForeColor": "&HfF" } },
            { "kind": "Label", "name": "lbl_x", "index": 0, "properties": { "BackColor": "&H1&" } },
            { "kind": "Menu", "name": "mnu_a", "controls": [ { "kind": "Menu", "name": "mnu_b" } ] }
          ] })",
                                                                 QStringLiteral("a.json"));
        QCOMPARE(d.properties.value("Caption").toString(), QStringLiteral("Á"));
        // The top bit is set, so the value does not fit a signed int and is read with toUInt.
        QCOMPARE(d.properties.value("BackColor").toUInt(), 0x80000005u);
        // Hex digits may mix upper and lower case: "fF" gives 255.
        QCOMPARE(d.children[0].properties.value("ForeColor").toUInt(), 0xFFu); // short, without the closing "&"
        QCOMPARE(d.children[1].properties.value("BackColor").toUInt(), 0x1u);  // one digit
        QCOMPARE(d.properties.value("MaxButton").toBool(), false);
        QCOMPARE(d.children.size(), 3);
        // The index is optional; -1 stands for a missing one, so a lost index fails here. Children
        // keep the order of the text, not of their indexes: 32767 comes before 0.
        QCOMPARE(d.children[0].index.value_or(-1), short(32767)); // the highest index there is
        const auto font = d.children[0].properties.value("Font").value<rt::FontSpec>();
        QCOMPARE(font.size, 8.25);
        QVERIFY(font.bold);
        QCOMPARE(d.children[2].children[0].name, QStringLiteral("mnu_b"));
    }

    // clang-format off
    void faultsNameFileObjectAndProperty_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        // Rows put their faulty control in place of %1, so the form around it is valid and the
        // fault lies in the control alone.
        const QString form = R"({"kind":"Form","name":"frm_a","controls":[%1]})";
        // Nothing could be read, so "?" takes the place of the object's name.
        QTest::newRow("not json") << "{ \"kind\": " << "b.json: ?: not valid JSON";
        QTest::newRow("unknown kind") << form.arg(R"({"kind":"Gauge","name":"x"})") << "b.json: x.kind: unknown kind";
        QTest::newRow("controls inside a label")
            << form.arg(R"({"kind":"Label","name":"lbl_a","controls":[{"kind":"Label","name":"lbl_b"}]})")
            << "lbl_a.controls: a Label holds no objects";
        QTest::newRow("unknown property")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Colour":1}})")
            << "b.json: lbl_a.Colour: a Label has no such property";
        QTest::newRow("text for a number")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Left":"10"}})")
            << "b.json: lbl_a.Left: expected a whole number";
        // 1e300 is valid JSON but far beyond an int, and converting such a double to int is
        // undefined in C++, so the range has to be checked first.
        QTest::newRow("huge number for a whole number")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Left":1e300}})") << "lbl_a.Left";
        QTest::newRow("huge index") << form.arg(R"({"kind":"Label","name":"x","index":-1e300})") << "x.index";
        QTest::newRow("fraction for a whole number")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Left":10.5}})") << "lbl_a.Left";
        QTest::newRow("number for a truth value")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"AutoSize":-1}})")
            << "lbl_a.AutoSize: expected true or false";
        QTest::newRow("number for a text")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Caption":12}})")
            << "lbl_a.Caption: expected a text";
        QTest::newRow("text for a timer's Interval")
            << form.arg(R"({"kind":"Timer","name":"tmr_a","properties":{"Interval":"mil"}})")
            << "tmr_a.Interval: expected a whole number";
        QTest::newRow("bad colour")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"BackColor":"navy"}})") << "lbl_a.BackColor";
        // In turn: no digits, nine digits (more than 32 bits hold), a letter that is not hex, no
        // leading "&", a small "h", and a space among the digits. Small letters pass as digits,
        // but not in the "&H" prefix.
        for (const char* colour : {"&H&", "&H123456789&", "&H00G00000&", "H00800000&", "&h00800000&", "&H0080 0000&"})
            QTest::newRow(colour) << form.arg(QStringLiteral(R"({"kind":"Label","name":"lbl_a","properties":{"BackColor":"%1"}})").arg(colour))
                                  << "lbl_a.BackColor: expected a colour value";
        QTest::newRow("number for a colour")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"BackColor":8388608}})") << "lbl_a.BackColor";
        QTest::newRow("number for a font")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Font":12}})")
            << "lbl_a.Font: expected a font object";
        // A fault inside the font object is reported with the path down to the inner key.
        QTest::newRow("bad font size")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":{"Font":{"Size":"big"}}})")
            << "lbl_a.Font.Size";
        // No font is drawn at 0 points or below, nor beyond 2048.
        for (const char* size : {"0", "-8", "2048.5"})
            QTest::newRow(qPrintable(u"font size "_qs + QLatin1String(size)))
                << form.arg(QStringLiteral(R"({"kind":"Label","name":"lbl_a","properties":{"Font":{"Size":%1}}})").arg(QLatin1String(size)))
                << "lbl_a.Font.Size: expected a size in points";
        QTest::newRow("text for a list")
            << form.arg(R"({"kind":"ListBox","name":"lst_a","properties":{"List":"um"}})")
            << "lst_a.List: expected a list of texts";
        QTest::newRow("number in a list")
            << form.arg(R"({"kind":"ListBox","name":"lst_a","properties":{"List":["um",2]}})")
            << "lst_a.List: expected a list of texts";
        // Without an index a name must be unique.
        QTest::newRow("same name twice")
            << form.arg(R"({"kind":"Label","name":"lbl_a"},{"kind":"Label","name":"lbl_a"})") << "lbl_a: the name is used twice";
        // Objects sharing a name through indexes must be of one kind. The message names the second
        // element, x(1), which differs from the first.
        QTest::newRow("array of two kinds")
            << form.arg(R"({"kind":"Label","name":"x","index":0},{"kind":"CommandButton","name":"x","index":1})")
            << "x(1)";
        // 40000 is above 32767, the highest index.
        QTest::newRow("index out of range")
            << form.arg(R"({"kind":"Label","name":"x","index":40000})") << "x.index";
        QTest::newRow("no name") << form.arg(R"({"kind":"Label"})") << "?.name";
        QTest::newRow("not a form at the top") << R"({"kind":"Label","name":"lbl_a"})" << "lbl_a.kind";
        // The fault is laid on the child's kind, since a menu may hold other menus; a label holds
        // nothing, so there its "controls" key is blamed.
        QTest::newRow("a label inside a menu")
            << form.arg(R"({"kind":"Menu","name":"mnu_a","controls":[{"kind":"Label","name":"lbl_a"}]})") << "lbl_a.kind";
        // A stray key beside "kind" and "name" gets a different message from an unknown name
        // within "properties".
        QTest::newRow("unknown key") << form.arg(R"({"kind":"Label","name":"lbl_a","colour":1})") << "lbl_a.colour: unknown key";
        QTest::newRow("a number for a control") << form.arg("1") << "expected an object";
        QTest::newRow("properties not an object")
            << form.arg(R"({"kind":"Label","name":"lbl_a","properties":["Caption"]})") << "lbl_a.properties: expected an object";
        // A shortcut is one key with its modifiers, as a menu item can take it.
        for (const char* shortcut : {"Ctrl!A", "Ctrl+", "Ctrl+E, Ctrl+F", "Menu Principal"})
            QTest::newRow(qPrintable(u"shortcut "_qs + QLatin1String(shortcut)))
                << form.arg(QStringLiteral(R"({"kind":"Menu","name":"mnu_a","properties":{"Shortcut":"%1"}})").arg(QLatin1String(shortcut)))
                << "mnu_a.Shortcut: expected a shortcut";
        // Written out in full because the template already supplies a list for "controls".
        QTest::newRow("controls not a list") << R"({"kind":"Form","name":"frm_a","controls":{}})" << "frm_a.controls: expected a list";
    }
    // clang-format on

    void faultsNameFileObjectAndProperty()
    {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        try {
            rt::parseFormDescription(json.toUtf8(), QStringLiteral("b.json"));
            QFAIL("the description was accepted");
        } catch (const rt::DescriptionError& e) {
            // Only a part of the message has to match, so a row may leave out the file name or the
            // wording. On failure the whole message is printed.
            QVERIFY2(QString::fromUtf8(e.what()).contains(expected), e.what());
        }
    }
};

// Runs with a QCoreApplication and no GUI application, so parsing must not come to need one.
QTEST_GUILESS_MAIN(TestDescriptions)
#include "test_descriptions.moc"
