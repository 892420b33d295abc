// The growth benchmark's jobs done by the runtime, as a program's handlers would do them.
#include "job.h"

#include "app/application.h"
#include "controls/combo_box.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/mdi_form.h"
#include "controls/menu.h"
#include "controls/textbox.h"
#include "values/conversions.h"
#include "values/format.h"
#include "values/regional_settings.h"
#include "values/value.h"

#include <QApplication>

namespace {

// Runs the same jobs, with the same phase names and order, through the runtime's own forms and
// controls, so that each line printed can be set against its hand-written counterpart. The form
// classes tie members to controls by name; started() launches a project with the forms a job needs
// and returns the startup form. main then makes the growth::Job, after the form is up, and runs
// the phases on those controls. Each branch that matches ends in Job::end, which exits the
// process, so control gets past it only when the name did not match.
class FrmLista : public rt::Form
{
public:
    FrmLista() : rt::Form(u"frm_lista"_qs) {}
    // A reference bound while the form is constructed: the base class is complete by then, so
    // control() can be called on it.
    rt::ListBox& lst_itens = control<rt::ListBox>(u"lst_itens"_qs);
    rt::ListBox& lst_ordenada = control<rt::ListBox>(u"lst_ordenada"_qs);
};

class FrmCombinacao : public rt::Form
{
public:
    FrmCombinacao() : rt::Form(u"frm_combinacao"_qs) {}
    rt::ComboBox& cbo_itens = control<rt::ComboBox>(u"cbo_itens"_qs);
    rt::ComboBox& cbo_ordenada = control<rt::ComboBox>(u"cbo_ordenada"_qs);
};

// Serves two jobs: "array" loads and unloads elements of txt_buffer, "menu" those of mnu_copiar.
class FrmMatriz : public rt::Form
{
public:
    FrmMatriz() : rt::Form(u"frm_matriz"_qs) {}
    rt::ControlArray<rt::TextBox>& txt_buffer = controlArray<rt::TextBox>(u"txt_buffer"_qs);
    rt::ControlArray<rt::Menu>& mnu_copiar = controlArray<rt::Menu>(u"mnu_copiar"_qs);
};

class FrmRotulos : public rt::Form
{
public:
    FrmRotulos() : rt::Form(u"frm_rotulos"_qs) {}
    rt::ControlArray<rt::Label>& lbl_linha = controlArray<rt::Label>(u"lbl_linha"_qs);
};

class FrmFilho : public rt::Form
{
public:
    FrmFilho() : rt::Form(u"frm_filho"_qs) {}
};

// Never asked for through started(): the children job lists it beside FrmFilho and reaches it as
// the MDI parent.
class FrmPai : public rt::MDIForm
{
public:
    FrmPai() : rt::MDIForm(u"frm_pai"_qs) {}
};

class FrmLousa : public rt::Form
{
public:
    FrmLousa() : rt::Form(u"frm_lousa"_qs) {}
};

// T has to be among the forms passed in; every call here puts it first, as the startup form. The
// result is a reference to the runtime's instance, which the caller does not own.
template <class T> T& started(std::vector<rt::FormType> forms)
{
    rt::Application::start(rt::Project{u"Escala"_qs, 1, 0, 0, std::move(forms)});
    return rt::Application::instance<T>();
}

// One body for list and combo boxes, which share these four member names without needing a common
// base here. Unlike valuesJob it neither makes nor ends the Job: the caller does both.
template <class Box> void listJob(growth::Job& job, Box& box, int n)
{
    const QStringList items = growth::entries(n);
    const std::vector<int> hops = growth::hops(n);
    job.phase("fill", [&] {
        for (const QString& item : items)
            box.AddItem(item);
    });
    job.phase("ListIndex", [&] {
        for (int i : hops)
            box.setListIndex(i);
    });
    job.phase("RemoveItem", [&] {
        // Removes the first entry each time, n / 2 rounded down, so that Clear still has the other
        // half to drop.
        for (int i = 0; i < n / 2; ++i)
            box.RemoveItem(0);
    });
    job.phase("Clear", [&] { box.Clear(); });
}

void valuesJob(int n)
{
    rt::RegionalSettings::set(u"pt_BR"_qs);
    const QStringList numbers = growth::numberTexts(n);
    const QStringList dates = growth::dateTexts(n);
    // Dates are kept as plain doubles here, where the hand-written side keeps QDateTime. Both
    // vectors exist before the Job, so they count as starting memory.
    std::vector<double> x(static_cast<std::size_t>(n)), d(static_cast<std::size_t>(n));
    volatile qsizetype sink = 0;
    growth::Job job;
    job.phase("text to number", [&] {
        for (int i = 0; i < n; ++i)
            x[static_cast<std::size_t>(i)] = rt::toDouble(numbers[i]);
    });
    job.phase("text to date", [&] {
        // The time of day is added as a fraction of a day: entry 21600 adds 0.25, six in the
        // morning. The divisor must stay a floating one, since whole-number division would give 0.
        for (int i = 0; i < n; ++i)
            d[static_cast<std::size_t>(i)] = rt::toDate(dates[i]) + (i % 86400) / 86400.0;
    });
    job.phase("number to text", [&] {
        for (double v : x)
            sink = sink + rt::toText(v).size() + rt::toSignedText(v).size();
    });
    const QString numberFormats[] = {u"fixed"_qs, u"standard"_qs, u"currency"_qs, u"percent"_qs, u"#,##0.000"_qs};
    job.phase("number formats", [&] {
        // Each format gets a Value built anew, so that cost is part of the phase.
        for (double v : x)
            for (const QString& f : numberFormats)
                sink = sink + rt::format(rt::Value(v), f).size();
    });
    // Months are written mm here but MM in the hand-written list, where Qt reads mm as minutes.
    // The two lists must keep the same order and meaning.
    const QString dateFormats[] = {u"dd/mm/yyyy"_qs, u"dddd"_qs, u"mmmm"_qs, u"medium date"_qs, u"long time"_qs};
    job.phase("date formats", [&] {
        // Value::date marks the number as a date; v alone is just a double.
        for (double v : d)
            for (const QString& f : dateFormats)
                sink = sink + rt::format(rt::Value::date(v), f).size();
    });
    job.phase("date to text", [&] {
        for (double v : d)
            sink = sink + rt::dateToText(v).size();
    });
    job.end();
}

} // namespace

int main(int argc, char** argv)
{
    QString name;
    const int n = growth::sizeArgument(argc, argv, &name);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Escala"_qs);
    QApplication::setQuitOnLastWindowClosed(false);
    // Done before any branch starts a form.
    rt::Application::setUpLook();

    if (name == QLatin1String("list") || name == QLatin1String("list-sorted")) {
        auto& form = started<FrmLista>({rt::formType<FrmLista>()});
        growth::Job job;
        // Both operands are list boxes of the same type, so the choice yields a reference to the
        // control itself, not a copy.
        listJob(job, name == QLatin1String("list") ? form.lst_itens : form.lst_ordenada, n);
        job.end();
    }
    if (name == QLatin1String("combo") || name == QLatin1String("combo-sorted")) {
        auto& form = started<FrmCombinacao>({rt::formType<FrmCombinacao>()});
        growth::Job job;
        listJob(job, name == QLatin1String("combo") ? form.cbo_itens : form.cbo_ordenada, n);
        job.end();
    }
    if (name == QLatin1String("array")) {
        auto& form = started<FrmMatriz>({rt::formType<FrmMatriz>()});
        growth::Job job;
        job.phase("Load", [&] {
            for (short i = 1; i <= n; ++i) {
                rt::TextBox& box = form.txt_buffer.Load(i);
                // Fifteen times the hand-written pixel figures, 32 + 44 * i: the first box gets
                // 1140 here and 76 there.
                box.setTop(480 + 660 * i); // one below the other, most beyond the edge
                box.setVisible(true);
            }
        });
        job.phase("Unload", [&] {
            // Last loaded, first unloaded, as the hand-written side empties its vector. Stopping
            // at 1 covers just the elements that Load added.
            for (short i = static_cast<short>(n); i >= 1; --i)
                form.txt_buffer.Unload(i);
        });
        job.end();
    }
    if (name == QLatin1String("labels")) {
        auto& form = started<FrmRotulos>({rt::formType<FrmRotulos>()});
        growth::Job job;
        job.phase("Load", [&] {
            for (short i = 1; i <= n; ++i) {
                rt::Label& label = form.lbl_linha.Load(i);
                // Again fifteen times the other side's 64 + 20 * i: 1260 against 84 for the first
                // label.
                label.setTop(960 + 300 * i); // one below the other, most beyond the edge
                label.setCaption(u"Linha "_qs + QString::number(i + 1));
                label.setVisible(true);
            }
        });
        job.phase("Unload", [&] {
            for (short i = static_cast<short>(n); i >= 1; --i)
                form.lbl_linha.Unload(i);
        });
        job.end();
    }
    if (name == QLatin1String("menu")) {
        auto& form = started<FrmMatriz>({rt::formType<FrmMatriz>()});
        growth::Job job;
        job.phase("Load", [&] {
            for (short i = 1; i <= n; ++i) {
                rt::Menu& item = form.mnu_copiar.Load(i);
                // Numbered from 2, as on the other side: the first item loaded is "Copiar #2".
                item.setCaption(u"Copiar #"_qs + QString::number(i + 1));
                item.setVisible(true);
            }
        });
        job.phase("Unload", [&] {
            for (short i = static_cast<short>(n); i >= 1; --i)
                form.mnu_copiar.Unload(i);
        });
        job.end();
    }
    if (name == QLatin1String("children")) {
        // The first child is the startup form: making it makes and shows the parent.
        started<FrmFilho>({rt::formType<FrmFilho>(), rt::formType<FrmPai>()});
        // The cast holds because FrmPai is the only MDI form in this project.
        auto& parent = static_cast<FrmPai&>(rt::Application::mdiParent());
        growth::Job job;
        job.phase("open", [&] {
            // Starts at 1 because the startup child counts as one of the n. newInstance makes a
            // further form each time, where instance would name the existing one.
            for (int i = 1; i < n; ++i)
                rt::Application::newInstance<FrmFilho>().Show();
        });
        // The three arrangements follow one another on the same children, so each starts from the
        // positions the last one left. Their order has to match the hand-written side.
        job.phase("cascade", [&] { parent.Arrange(0); });
        job.phase("horizontal", [&] { parent.Arrange(1); });
        job.phase("vertical", [&] { parent.Arrange(2); });
        job.end();
    }
    if (name == QLatin1String("print")) {
        auto& form = started<FrmLousa>({rt::formType<FrmLousa>()});
        growth::Job job;
        job.phase("Print", [&] {
            for (int i = 0; i < n; ++i)
                form.Print(u"Linha "_qs + QString::number(i + 1));
        });
        // Paints the client widget at once instead of waiting for the event loop, like the
        // repaint() of the hand-written side.
        job.phase("repaint", [&] { form.window()->client()->repaint(); });
        job.end();
    }
    if (name == QLatin1String("values")) {
        // Makes and ends its own Job, so it does not return here.
        valuesJob(n);
    }
    // sizeArgument has already insisted on two arguments, so argv[1] exists. The exit status 2 is
    // the same as for wrong usage.
    std::fprintf(stderr, "no job %s\n", argv[1]);
    return 2;
}
