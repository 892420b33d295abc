// The codes KeyPress, KeyDown and KeyUp hand.
#include "controls/key_codes.h"
#include "controls_fixture.h"

#include <QKeyEvent>

// Checks the numbers key events carry, in two ways: by calling the runtime's code functions
// directly, and by sending keys through a Harness to a form and comparing the lines it logs. The
// tests characterCodes and keyCodes run once per row of the _data slot that bears their name,
// fetching the columns by name, so columns and fetches must agree in name and type. The remaining
// tests cover what single rows can't: the range of codes over whole blocks of keys, and a key
// whose sign changes between press and release.
class TestKeyCodes : public QObject
{
    Q_OBJECT

private slots:
    // The code rule: the first UTF-16 unit as a signed 16-bit number.
    void characterCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << 97;
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
        // Qt names the key by its capital, 0xC7 (199), while the code comes from the typed text,
        // "ç", which is 231.
        QTest::newRow("c cedilla") << 0xC7 << 0 << "ç" << 231;
        // 0xAC00 is 44032, and 44032 - 65536 = -21504 as a signed 16-bit number.
        QTest::newRow("above 0x7FFF is negative") << int(Qt::Key_unknown) << 0 << QString(QChar(0xAC00)) << -21504;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("esc") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
        // The text here is a plain "v" (118), so the control code must be worked out: V is the
        // 22nd letter, hence 22.
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << 22;
        // The event does carry a text, 0x7F, and still must give 0, so a result taken from the
        // text alone would fail here with 127.
        QTest::newRow("delete types nothing") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
        QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << 0 << "" << 0;
        // Alt suppresses the "n" (110) that the event carries.
        QTest::newRow("alt+letter types nothing") << int(Qt::Key_N) << int(Qt::AltModifier) << "n" << 0;
    }
    void characterCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        // The event is only built and handed to the function, never sent, so no focus or window
        // plays a part.
        const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(int(rt::characterCodeOf(e)), code);
    }

    // The codes KeyDown and KeyUp hand, with the state of Shift, Ctrl and Alt; a Shift, Ctrl or
    // Alt key counts itself as held on the way down and no longer on the way up.
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // The state is a sum of 1 for Shift, 2 for Ctrl and 4 for Alt, on the way down here and on
        // the way up in the next column.
        QTest::addColumn<int>("downShift");
        QTest::addColumn<int>("upShift");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13 << 0 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13 << 0 << 0;
        // Ctrl and Shift are held throughout, so both events give 2 + 1 = 3.
        QTest::newRow("Ctrl+Shift+Enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << 13 << 3 << 3;
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48 << 0 << 0;
        // Qt gives the same key value for both zeros; only the keypad modifier tells 96 from 48.
        // Keypad digits run on from there, so 9 is 96 + 9 = 105.
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96 << 0 << 0;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105 << 0 << 0;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106 << 0 << 0;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 107 << 0 << 0;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 109 << 0 << 0;
        QTest::newRow("keypad separator") << int(Qt::Key_Comma) << keypad << 108 << 0 << 0;
        QTest::newRow("keypad decimal") << int(Qt::Key_Period) << keypad << 110 << 0 << 0;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 111 << 0 << 0;
        // Without Num Lock the keypad key arrives as Key_Home and gives the same 36 as the
        // separate Home key, despite the keypad modifier.
        QTest::newRow("keypad 7 without Num Lock") << int(Qt::Key_Home) << keypad << 36 << 0 << 0;
        QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << keypad << 12 << 0 << 0;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189 << 0 << 0;
        // Each digit key shifted gives its sign, with the digit's code.
        const Qt::Key shiftedDigits[] = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
                                         Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                         Qt::Key_Asterisk,   Qt::Key_ParenLeft};
        // The index in the array is the digit: entry 0, ")", expects 48 and entry 9, "(", expects
        // 57. The order of the array must therefore stay 0 to 9.
        for (int digit = 0; digit < 10; ++digit)
            QTest::addRow("Shift+%d gives its sign", digit)
                << int(shiftedDigits[digit]) << shift << 48 + digit << 1 << 1;
        QTest::newRow("Shift+[ gives {") << int(Qt::Key_BraceLeft) << shift << 219 << 1 << 1;
        QTest::newRow("Shift+, gives <") << int(Qt::Key_Less) << shift << 188 << 1 << 1;
        // Key_Plus has two codes: 187 when it comes from the = key, 107 with the keypad modifier.
        QTest::newRow("Shift+= gives +") << int(Qt::Key_Plus) << shift << 187 << 1 << 1;
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << 65 << 1 << 1;
        // Every sign key, alone and shifted, gives its key's code.
        const struct
        {
            // Used only in the row names.
            const char* signs;
            Qt::Key plain, shifted;
            int code;
        } signKeys[] = {
            {"; :", Qt::Key_Semicolon, Qt::Key_Colon, 186},      {"= +", Qt::Key_Equal, Qt::Key_Plus, 187},
            {", <", Qt::Key_Comma, Qt::Key_Less, 188},           {"- _", Qt::Key_Minus, Qt::Key_Underscore, 189},
            {". >", Qt::Key_Period, Qt::Key_Greater, 190},       {"/ ?", Qt::Key_Slash, Qt::Key_Question, 191},
            {"` ~", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, 192}, {"[ {", Qt::Key_BracketLeft, Qt::Key_BraceLeft, 219},
            {"\\ |", Qt::Key_Backslash, Qt::Key_Bar, 220},       {"] }", Qt::Key_BracketRight, Qt::Key_BraceRight, 221},
            {"' \"", Qt::Key_Apostrophe, Qt::Key_QuoteDbl, 222},
        };
        // Two rows for each key, differing in the Qt key and the Shift state but expecting one
        // code.
        for (const auto& k : signKeys) {
            QTest::addRow("sign key %s alone", k.signs) << int(k.plain) << none << k.code << 0 << 0;
            QTest::addRow("sign key %s shifted", k.signs) << int(k.shifted) << shift << k.code << 1 << 1;
        }
        // The named keys, each with its code.
        const struct
        {
            const char* name;
            Qt::Key key;
            int code;
        } namedKeys[] = {
            {"Backspace", Qt::Key_Backspace, 8},
            {"Caps Lock", Qt::Key_CapsLock, 20},
            {"Esc", Qt::Key_Escape, 27},
            {"Space", Qt::Key_Space, 32},
            {"Page Up", Qt::Key_PageUp, 33},
            {"Page Down", Qt::Key_PageDown, 34},
            {"End", Qt::Key_End, 35},
            {"Home", Qt::Key_Home, 36},
            {"Left", Qt::Key_Left, 37},
            {"Up", Qt::Key_Up, 38},
            {"Right", Qt::Key_Right, 39},
            {"Down", Qt::Key_Down, 40},
            {"Print", Qt::Key_Print, 44},
            {"Insert", Qt::Key_Insert, 45},
            {"Menu", Qt::Key_Menu, 93},
            {"Num Lock", Qt::Key_NumLock, 144},
            {"Scroll Lock", Qt::Key_ScrollLock, 145},
            {"left logo key", Qt::Key_Super_L, 91},
            {"right logo key", Qt::Key_Super_R, 92},
        };
        for (const auto& k : namedKeys)
            QTest::addRow("%s", k.name) << int(k.key) << none << k.code << 0 << 0;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 90 << 0 << 0;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57 << 0 << 0;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123 << 0 << 0;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112 << 0 << 0;
        // Function keys count up from F1 at 112, so F24 is 112 + 23 = 135.
        QTest::newRow("F24") << int(Qt::Key_F24) << none << 135 << 0 << 0;
        // Letters of their own keys beyond A-Z (the Brazilian keyboard's Ç) give their Latin-1 code.
        QTest::newRow("Ç") << int(Qt::Key_Ccedilla) << none << 199 << 0 << 0;
        // 192 is also the code of the ` ~ key, so a code does not identify a single Qt key.
        QTest::newRow("À, the first") << int(Qt::Key_Agrave) << none << 192 << 0 << 0;
        QTest::newRow("ÿ, the last") << int(Qt::Key_ydiaeresis) << none << 255 << 0 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46 << 0 << 0;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 19 << 0 << 0;
        QTest::newRow("Shift key") << int(Qt::Key_Shift) << none << 16 << 1 << 0;
        QTest::newRow("Ctrl key") << int(Qt::Key_Control) << none << 17 << 2 << 0;
        QTest::newRow("Alt key") << int(Qt::Key_Alt) << none << 18 << 4 << 0;
        // Shift adds 1 to both events and Alt adds its own 4 only on the way down: 5, then 1.
        QTest::newRow("Alt key with Shift held") << int(Qt::Key_Alt) << shift << 18 << 5 << 1;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, downShift);
        QFETCH(int, upShift);
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        // Press and release get the row's modifiers unchanged. The Shift, Ctrl and Alt rows pass
        // none for the key itself, so its own bit in downShift has to come from the key.
        h.keyDown(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        h.keyUp(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Keys that type a character also log a KeyPress, which the rows leave out.
        f.log.removeIf([](const QString& line) { return line.startsWith(u"KeyPress"); });
        // Comparing the whole log also proves that each event came exactly once, in this order.
        QCOMPARE(f.log,
                 (QStringList{u"KeyDown %1 %2"_qs.arg(code).arg(downShift), u"KeyUp %1 %2"_qs.arg(code).arg(upShift)}));
    }

    // The keys held down are kept by their codes in a set of 256: a code outside it would never
    // come up. Every key the toolkit names, on the keypad or not.
    void everyKeyCodeFitsTheKeysHeldDown()
    {
        // Half-open ranges of key values: characters by their code point first, then special keys
        // from Key_Escape at 0x01000000. Values that name no key are swept too, and must also stay
        // within 0 to 255.
        const std::pair<int, int> named[] = {
            {0, 0x10000}, {0x01000000, 0x01010000}, {0x01100000, 0x01110000}, {0x01200000, 0x01210000}};
        for (const auto& [from, to] : named)
            for (int key = from; key < to; ++key)
                for (const Qt::KeyboardModifiers mods :
                     {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)})
                    if (const short code = rt::keyCodeOf(key, mods); code < 0 || code > 255)
                        QFAIL(qPrintable(u"key %1 has code %2"_qs.arg(key, 0, 16).arg(code)));
    }

    // Shift let go before the digit: the digit comes up as itself, and still gets its KeyUp.
    void aShiftedKeyComesUpWithTheCodeItWentDownWith()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.keyDown(Qt::Key_Shift, Qt::ShiftModifier);
        h.keyDown(Qt::Key_Exclam, Qt::ShiftModifier);
        // Shift is still among the modifiers passed here, yet the log must show 0, since a
        // released Shift no longer counts itself.
        h.keyUp(Qt::Key_Shift, Qt::ShiftModifier);
        // The press was Key_Exclam and the release is Key_1. Both give 49, which pairs them; a
        // KeyUp whose KeyDown was not seen is not raised.
        h.keyUp(Qt::Key_1);
        // The "!" appears as 49 in KeyDown, the key's code, and as 33 in KeyPress, the
        // character's.
        QCOMPARE(f.log.join(u" | "), u"KeyDown 16 1 | KeyDown 49 1 | KeyPress 33 | KeyUp 16 0 | KeyUp 49 0"_qs);
    }
};

// A Q_OBJECT class declared in a .cpp file needs the .moc include that follows, or its meta-object
// code is missing at link time.
RT_TEST_MAIN(TestKeyCodes)
#include "test_key_codes.moc"
