// What a description sets reaches every kind of control.
#include "controls/dir_list_box.h"
#include "controls/file_list_box.h"
#include "controls/image.h"
#include "controls/masked_edit.h"
#include "controls/menu.h"
#include "controls/shape.h"
#include "controls/timer.h"
#include "controls_fixture.h"
#include "forms/form_description.h"
#include "forms/units.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

// Loads two forms through a harness and checks each described value twice where it can: by the
// control's own getter, and by the Qt widget, action or grabbed pixels behind it. The first slot
// walks one form control by control; a failing check returns from the slot, so the checks after it
// do not run. The second slot is run by Qt Test once per row of its _data slot, and takes its
// expected values from the form's embedded description instead of writing them out. Each slot
// builds its own harness, so no state passes between them.
class TestDescribedProperties : public QObject
{
    Q_OBJECT

private slots:
    // Each kind's own properties, as a description sets them, reach the control: as code reads
    // them and as the user meets them.
    void describedPropertiesReachTheirControls()
    {
        Harness h({u"Propriedades"_qs, 1, 0, 0, {rt::formType<FrmPropriedades>()}});
        auto& f = h.form<FrmPropriedades>();
        auto& lbl = f.control<rt::Label>(u"lbl_direita"_qs);
        auto* lblWidget = static_cast<QLabel*>(lbl.widget());
        QCOMPARE(lbl.Alignment(), 1);
        // The widget's alignment is a set of flags that can hold a vertical part too, so the
        // horizontal one is tested with & and not by equality.
        QVERIFY(lblWidget->alignment() & Qt::AlignRight);
        QVERIFY(lblWidget->frameShape() != QFrame::NoFrame);
        QCOMPARE(lbl.BackStyle(), 0);
        QVERIFY(!lblWidget->autoFillBackground());
        QCOMPARE(lbl.DragMode(), 1);
        auto& fitted = f.control<rt::Label>(u"lbl_ajustado"_qs);
        QVERIFY(fitted.AutoSize());
        // A label that kept a width of 3000 twips fails here. At 96 dots per inch that width is
        // 200 pixels, and the limit is 100.
        QVERIFY(fitted.widget()->width() < rt::twipsToPixels(3000) / 2);

        // Both properties are read on both buttons, so a value that lands on the wrong button, or
        // on both, is caught.
        QVERIFY(f.control<rt::CommandButton>(u"cmd_padrao"_qs).Default());
        QVERIFY(!f.control<rt::CommandButton>(u"cmd_padrao"_qs).Cancel());
        QVERIFY(f.control<rt::CommandButton>(u"cmd_cancela"_qs).Cancel());
        QVERIFY(!f.control<rt::CommandButton>(u"cmd_cancela"_qs).Default());

        auto& curto = f.control<rt::TextBox>(u"txt_curto"_qs);
        QCOMPARE(curto.Text(), u"abc"_qs);
        QCOMPARE(curto.MaxLength(), 3);
        QCOMPARE(curto.lineEdit()->maxLength(), 3);
        QVERIFY(curto.Locked());
        QVERIFY(curto.lineEdit()->isReadOnly());
        QCOMPARE(curto.Alignment(), 2);
        QVERIFY(curto.lineEdit()->alignment() & Qt::AlignHCenter);
        QCOMPARE(curto.PasswordChar(), u"*"_qs);
        // displayText() is what the line edit paints, while Text() above must still give the real
        // characters.
        QVERIFY(curto.lineEdit()->displayText() != u"abc"_qs);
        auto& varias = f.control<rt::TextBox>(u"txt_varias"_qs);
        QVERIFY(varias.MultiLine());
        // The checks below go through this pointer; a null one ends the test here.
        QVERIFY(varias.textEdit());
        QCOMPARE(varias.ScrollBars(), 3);
        QCOMPARE(varias.textEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(varias.textEdit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        {
            // With a horizontal bar a long line stays one line, and the bar reaches its end.
            const QString text = varias.Text();
            // 200 characters with no space, too long for the box. Layout and scroll range may
            // settle only once pending events have run, so they are read after processEvents().
            // The described text is put back at the end.
            varias.setText(QString(200, u'x'));
            QCoreApplication::processEvents();
            QCOMPARE(varias.textEdit()->document()->firstBlock().layout()->lineCount(), 1);
            QVERIFY(varias.textEdit()->horizontalScrollBar()->maximum() > 0);
            varias.setText(text);
        }

        auto& sim = f.control<rt::OptionButton>(u"opt_sim"_qs);
        QVERIFY(sim.Value());
        QVERIFY(static_cast<QAbstractButton*>(sim.widget())->isChecked());
        auto& cinza = f.control<rt::CheckBox>(u"chk_cinza"_qs);
        QCOMPARE(cinza.Value(), 2);
        // checkState() is compared because isChecked() cannot tell a partial check from a full
        // one.
        QCOMPARE(static_cast<QCheckBox*>(cinza.widget())->checkState(), Qt::PartiallyChecked);

        auto& lista = f.control<rt::ListBox>(u"lst_ordenada"_qs);
        QVERIFY(lista.Sorted());
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its own arguments.
        QCOMPARE((QStringList{lista.List(0), lista.List(1), lista.List(2)}),
                 (QStringList{u"Angico"_qs, u"braúna"_qs, u"cedro"_qs}));
        QCOMPARE(lista.list()->item(0)->text(), u"Angico"_qs);
        // Red is in the lowest byte: 0x00C0FFFF is red FF, green FF and blue C0.
        QCOMPARE(lista.BackColor(), 0x00C0FFFFu);
        {
            // Its entries on a light yellow, as described.
            const QImage image = lista.list()->viewport()->grab().toImage();
            // A point three pixels in from the bottom right corner, to stay clear of the entries'
            // text. Grabbing the viewport leaves out the list's frame and scroll bars.
            QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), rt::colourFromValue(0x00C0FFFF));
        }
        auto& combo = f.control<rt::ComboBox>(u"cbo_ordenada"_qs);
        QCOMPARE(combo.List(0), u"Angico"_qs);
        // The chosen text differs from the first entry, so a combo that simply fell back to its
        // first entry would fail.
        QCOMPARE(combo.Text(), u"braúna"_qs);
        QCOMPARE(static_cast<QComboBox*>(combo.widget())->currentText(), u"braúna"_qs);
        QVERIFY(!combo.TabStop());
        // Locked: its text part takes no typing.
        focus(h, combo);
        h.type(u"x"_qs);
        QCOMPARE(combo.Text(), u"braúna"_qs);
        // Deleting is tried apart from typing: with the cursor at the start, Delete would leave
        // "raúna" if the text part took it.
        h.key(Qt::Key_Home);
        h.key(Qt::Key_Delete);
        QCOMPARE(combo.Text(), u"braúna"_qs);

        auto& mascara = f.control<rt::MaskedEdit>(u"msk_solta"_qs);
        QCOMPARE(mascara.InputMask(), u"##-##"_qs);
        // The text follows the mask place by place: the four # places each read as * and the dash
        // stays.
        QCOMPARE(mascara.Text(), u"**-**"_qs);
        QVERIFY(!mascara.lineEdit()->hasFrame());

        auto& colorida = f.control<rt::Frame>(u"fra_colorida"_qs);
        QCOMPARE((QList<quint32>{colorida.ForeColor(), colorida.BackColor()}),
                 (QList<quint32>{0x000000FF, 0x00C0FFC0}));
        {
            // A light green inside, its caption drawn in red.
            QWidget* w = colorida.widget();
            // The picture is taken from the parent and cut to the frame's place, so whatever shows
            // through the frame is in it as well.
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 6), rt::colourFromValue(0x00C0FFC0));
            // Looks through the left half of the top third, where the caption is, and stops at the
            // first hit. Smoothed letter edges mix with the background, so the test is for nearly
            // red: 255, 0, 0 passes, while the light green background fails on its green of 255.
            bool red = false;
            for (int y = 0; y < image.height() / 3 && !red; ++y)
                for (int x = 0; x < image.width() / 2 && !red; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red = c.red() > 160 && c.green() < 90 && c.blue() < 90;
                }
            QVERIFY2(red, "no red in the caption");
        }
        auto& cheia = f.control<rt::ShapeControl>(u"shp_cheia"_qs);
        QCOMPARE((QList<quint32>{quint32(cheia.Shape()), cheia.BorderColor(), quint32(cheia.BorderWidth()),
                                 quint32(cheia.FillStyle()), cheia.FillColor(), quint32(cheia.BackStyle()),
                                 cheia.BackColor()}),
                 (QList<quint32>{3, 0x000000FF, 3, 0, 0x0000FF00, 1, 0x00FF0000}));
        {
            // Filled in green inside its red outline, as the user sees it.
            QWidget* w = cheia.widget();
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            // The back colour 0x00FF0000 is blue, so a green centre also shows that the fill wins
            // over the back colour.
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0));
        }

        // (A folder that is no drive: a drive's text goes to that drive's current folder.)
        QCOMPARE(f.control<rt::DirListBox>(u"dir_raiz"_qs).Path(), u"/usr/share"_qs);
        QCOMPARE(f.control<rt::FileListBox>(u"fil_raiz"_qs).Path(), u"/usr/share"_qs);
        QCOMPARE(f.control<rt::FileListBox>(u"fil_raiz"_qs).Pattern(), u"*.nada"_qs);

        auto& parado = f.control<rt::Timer>(u"tmr_parado"_qs);
        // The interval must be kept even though the timer is off.
        QCOMPARE(parado.Interval(), 250);
        QVERIFY(!parado.Enabled());

        auto& imagem = f.control<rt::Image>(u"img_esticada"_qs);
        QVERIFY(imagem.Stretch());
        QVERIFY(static_cast<QLabel*>(imagem.widget())->frameShape() != QFrame::NoFrame);

        auto& marcado = f.control<rt::Menu>(u"mnu_marcado"_qs);
        QVERIFY(marcado.Checked() && marcado.action()->isChecked());
        auto& apagado = f.control<rt::Menu>(u"mnu_apagado"_qs);
        QVERIFY(!apagado.Enabled() && !apagado.action()->isEnabled());
        auto& oculto = f.control<rt::Menu>(u"mnu_oculto"_qs);
        // Not among what its menu shows.
        const QList<QAction*> shown = f.control<rt::Menu>(u"mnu_menu"_qs).subMenu()->actions();
        // Passes both when the entry is absent from the menu's actions and when it is there but
        // invisible.
        QVERIFY(!oculto.Visible() && std::none_of(shown.begin(), shown.end(), [](QAction* a) {
            return a->isVisible() && a->text() == u"Oculto"_qs;
        }));
        QCOMPARE(f.control<rt::Menu>(u"mnu_atalho"_qs).action()->shortcut(), QKeySequence(u"Ctrl+T"_qs));

        QVERIFY(f.KeyPreview());
        QCOMPARE(f.DrawStyle(), 2);
        QVERIFY(!f.ShowInTaskbar());
        QCOMPARE(f.BorderStyle(), 1);
    }

    // What a description says of a control's place, tag, tip and state reaches the control of
    // every kind, as the user sees it.
    void everyKindTakesItsPlaceAndCommonSettings_data()
    {
        QTest::addColumn<QString>("name");
        // The kind labels the row in the test's output, and its lower case form gives the
        // control's name: "ListBox" becomes "obj_listbox". A kind added here needs a control of
        // that name directly on the form, and a widget.
        for (const char* kind :
             {"Label", "CommandButton", "TextBox", "OptionButton", "CheckBox", "Frame", "ListBox", "ComboBox",
              "MaskedEdit", "Shape", "Image", "PictureBox", "DriveListBox", "DirListBox", "FileListBox"})
            QTest::newRow(kind) << u"obj_"_qs + QString::fromLatin1(kind).toLower();
    }
    void everyKindTakesItsPlaceAndCommonSettings()
    {
        QFETCH(QString, name);
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        const rt::ObjectDescription d = rt::embeddedFormDescription(u"frm_lugares"_qs);
        // Only the form's direct children are searched, so a control placed inside another one
        // would not be found.
        const auto described = std::find_if(d.children.begin(), d.children.end(),
                                            [&](const rt::ObjectDescription& c) { return c.name == name; });
        QVERIFY(described != d.children.end());
        // Each of the four measures is converted from twips by itself, the width and height
        // included, not worked out from converted edges.
        const auto twips = [&](const char* p) { return rt::twipsToPixels(described->properties.value(p).toInt()); };
        rt::Control& c = h.form<FrmLugares>().controlNamed(name);
        QWidget* w = c.widget();
        QVERIFY(w);
        const QRect place(twips("Left"), twips("Top"), twips("Width"), twips("Height"));
        if (name == u"obj_filelistbox") {
            // A file list shows whole rows only: its height is cut to the last whole one.
            QCOMPARE(w->geometry().topLeft(), place.topLeft());
            QCOMPARE(w->width(), place.width());
            // The cut must be less than one row plus 4 pixels. With a described height of 100
            // pixels and rows of 16, heights from 81 to 100 pass.
            QVERIFY(w->height() <= place.height() &&
                    w->height() > place.height() - QFontMetrics(w->font()).height() - 4);
        } else {
            QCOMPARE(w->geometry(), place);
        }
        QCOMPARE(c.Tag(), described->properties.value("Tag").toString());
        // A described tip also marks the controls expected to be disabled; for a control without
        // one, neither the tip nor the enabled state is checked.
        if (described->properties.contains("ToolTipText")) {
            QCOMPARE(w->toolTip(), described->properties.value("ToolTipText").toString());
            QVERIFY(!c.Enabled());
            QVERIFY(!w->isEnabled());
        }
        // Holds only if the form itself is shown too, since Qt counts a widget as visible only
        // when its ancestors are.
        QVERIFY(w->isVisible());
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
RT_TEST_MAIN(TestDescribedProperties)
#include "test_described_properties.moc"
