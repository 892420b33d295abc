// A form's controls by name, and the names assistive technology reads for them.
#include "controls_fixture.h"

#include <functional>
#include <stdexcept>

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    // A program that names a control its form does not have, or takes it for another kind,
    // learns so when the form is made, with both names.
    void aControlNamedWronglyFailsWithItsName()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        const auto failure = [](const std::function<void()>& look) {
            try {
                look();
            } catch (const std::logic_error& e) {
                return QString::fromStdString(e.what());
            }
            return QString();
        };
        QCOMPARE(failure([&] { f.controlNamed(u"txt_nenhum"_qs); }), u"form frm_campos has no control txt_nenhum"_qs);
        QCOMPARE(failure([&] { f.controlNamed(u"opt_cor"_qs, 7); }), u"form frm_campos has no control opt_cor"_qs);
        QCOMPARE(failure([&] { f.control<rt::Label>(u"txt_nome"_qs); }), u"frm_campos.txt_nome is a TextBox"_qs);
    }

    // A field without a caption is named by the label that stands before it on screen, the
    // access key's "&" left out; a new caption renames it; a field with no label stays unnamed.
    void fieldsAreNamedByTheirLabels()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), QString());
        f.lbl_nome.setCaption(u"Nome && &Sobrenome"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome & Sobrenome"_qs);
        f.lbl_nome.setCaption(u"Nome &&"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome &"_qs);
        f.lbl_nome.setCaption(u"Nome && &Sobrenome"_qs);
        // Moved away from its field, the label names it no more; moved to the next row, it
        // names the field there.
        f.lbl_nome.setTop(4200);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        f.lbl_nome.setTop(480);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // A field moved beside a label takes its name, and moved away leaves it.
        f.txt_nome.setTop(480);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome & Sobrenome"_qs);
        f.txt_nome.setTop(120);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // A label hidden by code names nothing once names are next set: a field placed anywhere.
        f.lbl_nome.setVisible(false);
        f.txt_notas.setTop(f.txt_notas.Top());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), QString());
        f.lbl_nome.setVisible(true);
        f.txt_nome.setTop(120);
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // Above a field means over its columns: a label ending where they begin, a row up, is not.
        f.lbl_nome.Move(f.txt_curto.Left() - f.lbl_nome.Width(), f.txt_curto.Top() - f.lbl_nome.Height() - 30,
                        f.lbl_nome.Width(), f.lbl_nome.Height());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), QString());
        f.lbl_nome.setLeft(f.lbl_nome.Left() + 15);
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // Captions are names, without the access key's mark.
        QCOMPARE(rt::testing::accessibleName(f.cmd_sair.widget()), u"Sair"_qs);
        QCOMPARE(rt::testing::accessibleName(f.chk_lembrar.widget()), u"Lembrar"_qs);
    }
};

RT_TEST_MAIN(TestForm)
#include "test_form.moc"
