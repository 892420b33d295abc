// Labels: Change with the caption, and the values their properties take.
#include "controls_fixture.h"

#include <QFontMetrics>
#include <QImage>

class TestLabel : public QObject
{
    Q_OBJECT

private slots:
    // A label's Change comes with each new caption from code, not with the same caption again.
    void aLabelChangesWithItsCaption()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.log.clear();
        f.lbl_nome.setCaption(u"Apelido"_qs);
        f.lbl_nome.setCaption(u"Apelido"_qs);
        f.lbl_nome.setCaption(u"Nome"_qs);
        QCOMPARE(f.log, (QStringList{u"lbl_nome.Change Apelido"_qs, u"lbl_nome.Change Nome"_qs}));
    }

    // A label's own properties at the edges of what they take; a refused value keeps the label
    // as it was.
    // clang-format off
    void labelEdges_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("error"); // 0: taken
        QTest::newRow("DragMode 0") << u"DragMode"_qs << u"0"_qs << 0;
        QTest::newRow("DragMode 1") << u"DragMode"_qs << u"1"_qs << 0;
        QTest::newRow("DragMode 2") << u"DragMode"_qs << u"2"_qs << 380;
        QTest::newRow("DragMode -1") << u"DragMode"_qs << u"-1"_qs << 380;
        QTest::newRow("FontSize 2048") << u"FontSize"_qs << u"2048"_qs << 0;
        QTest::newRow("FontSize beyond 2048") << u"FontSize"_qs << u"2048.5"_qs << 380;
        QTest::newRow("FontSize 0") << u"FontSize"_qs << u"0"_qs << 380;
        QTest::newRow("FontSize below 0") << u"FontSize"_qs << u"-1"_qs << 380;
        QTest::newRow("FontSize not a number") << u"FontSize"_qs << u"nan"_qs << 380;
        QTest::newRow("FontName empty") << u"FontName"_qs << QString() << 380;
        QTest::newRow("FontName blank") << u"FontName"_qs << u"  "_qs << 380;
    }
    // clang-format on
    void labelEdges()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lbl_nome;
        l.setDragMode(1);
        l.setFontSize(10);
        const QString face = l.FontName();
        const int raised = errorOf([&] {
            if (property == u"DragMode")
                l.setDragMode(value.toInt());
            else if (property == u"FontSize")
                l.setFontSize(value.toFloat());
            else
                l.setFontName(value);
        });
        QCOMPARE(raised, error);
        if (error == 0) {
            if (property == u"DragMode")
                QCOMPARE(l.DragMode(), value.toInt());
            else
                QCOMPARE(l.FontSize(), value.toFloat());
            return;
        }
        QCOMPARE(l.DragMode(), 1);
        QCOMPARE(l.FontSize(), 10.0f);
        QCOMPARE(l.FontName(), face);
    }

    // A screen reader reads a label's caption without the access key's "&" ("&&" reads "&"),
    // also after a caption that had one.
    // clang-format off
    void aLabelIsReadByItsCaption_data()
    {
        QTest::addColumn<QStringList>("captions"); // given in turn; the last is read
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << QStringList{u"Apelido"_qs} << u"Apelido"_qs;
        QTest::newRow("an access key") << QStringList{u"&Apelido"_qs} << u"Apelido"_qs;
        QTest::newRow("a doubled ampersand") << QStringList{u"A && B"_qs} << u"A & B"_qs;
        QTest::newRow("plain after an access key") << QStringList{u"&Apelido"_qs, u"Sobrenome"_qs} << u"Sobrenome"_qs;
        QTest::newRow("an access key after plain") << QStringList{u"Sobrenome"_qs, u"Ape&lido"_qs} << u"Apelido"_qs;
        QTest::newRow("empty after an access key") << QStringList{u"&Apelido"_qs, QString()} << QString();
    }
    // clang-format on
    void aLabelIsReadByItsCaption()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, read);
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lbl_nome;
        for (const QString& caption : captions)
            l.setCaption(caption);
        h.processEvents();
        QCOMPARE(rt::testing::accessibleName(l.widget()), read);
    }

    // The letter after "&" is drawn underlined and the "&" is not drawn ("&&" draws one):
    // below the baseline (no letter of these captions reaches there) only that letter has ink.
    // clang-format off
    void aLabelUnderlinesItsAccessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("before"); // what is drawn before the marked letter
        QTest::addColumn<QString>("letter");
        QTest::newRow("the first letter") << u"&Nome"_qs << QString() << u"N"_qs;
        QTest::newRow("within a word") << u"Nom&e"_qs << u"Nom"_qs << u"e"_qs;
        QTest::newRow("after an ampersand") << u"A && &Cor"_qs << u"A & "_qs << u"C"_qs;
    }
    // clang-format on
    void aLabelUnderlinesItsAccessKey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, before);
        QFETCH(QString, letter);
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lbl_nome;
        l.setCaption(caption);
        h.processEvents();
        QWidget* label = l.widget();
        const QImage shot = label->grab().toImage();
        const QColor back = shot.pixelColor(shot.width() - 1, 0);
        const QFontMetrics fm(label->font());
        const int from = fm.horizontalAdvance(before);
        const int to = fm.horizontalAdvance(before + letter);
        int inside = 0;
        int outside = 0;
        for (int y = fm.ascent() + 1; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != back)
                    ++(x >= from - 1 && x <= to ? inside : outside);
        QVERIFY2(inside > 0, "the letter is not underlined");
        QCOMPARE(outside, 0);
    }
};

RT_TEST_MAIN(TestLabel)
#include "test_label.moc"
