// The growth benchmark's jobs written by hand in plain Qt, with the same widgets, sizes, face and
// colours as the runtime's forms: what lies between the two sides is the runtime's own cost.
#include "job.h"

#include "../startup/by_hand/common.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs one benchmark job per process on bare Qt widgets: main picks a job function by name and
// hands it the size. A widget job builds its window, shows it, and only then makes a growth::Job,
// whose constructor settles pending events and reads the starting memory, so the set-up stays out
// of the figures. The phases then run in order, each working on what the one before it left. Every
// job function finishes in Job::end, which exits the process: none returns, and locals captured by
// reference stay valid for as long as callbacks can run.
const QColor navy(0, 0, 0x80);

// The window has no parent and starts hidden: the caller has to show it, and children are given it
// as parent.
QWidget* newWindow(int width, int height)
{
    auto* w = new QWidget;
    w->setFixedSize(width, height);
    by_hand::paint(w, navy, Qt::white);
    return w;
}

// Lines drawn on a canvas the window shows below its children; a Print is one line on it.
class Slate : public QWidget
{
public:
    Slate() : canvas_(400, 300, QImage::Format_ARGB32_Premultiplied)
    {
        setFixedSize(400, 300);
        by_hand::paint(this, navy, Qt::white);
        // A new QImage holds undefined pixels; transparent ones let the widget's background show
        // between the letters.
        canvas_.fill(Qt::transparent);
    }
    void print(const QString& text)
    {
        QPainter p(&canvas_);
        // A painter on an image does not take up the widget's font, so it is set here, and the
        // metrics below come from the same font.
        p.setFont(font());
        p.setPen(Qt::white);
        const QFontMetrics metrics(font());
        // One widest character beyond the text's advance leaves room for a glyph that overhangs
        // it. The same rectangle bounds the drawing and the area marked for repainting.
        const QRect line(0, y_, metrics.horizontalAdvance(text) + metrics.maxWidth(), metrics.height());
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        p.end();
        // This only marks the area. Painting waits until events are processed, so the prints of
        // one phase are gathered into the painting that settle() brings.
        update(line);
        y_ += metrics.height();
    }

protected:
    // Copies finished pixels, clipped to the damaged region, instead of drawing the text again, so
    // the cost does not depend on how many lines were printed.
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setClipRegion(e->region());
        p.drawImage(0, 0, canvas_);
    }

private:
    QImage canvas_;
    int y_ = 0;
};

void listJob(bool sorted, int n)
{
    QWidget* window = newWindow(400, 300);
    auto* list = new QListWidget(window);
    list->setGeometry(16, 16, 177, 257);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view take one item's size for all of them instead of measuring each.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Set before the fill, so that with sorting on each addItem has to find its place among the
    // entries already there.
    list->setSortingEnabled(sorted);
    int clicks = 0;
    // Gives the signal a receiver, so that a change of row includes the cost of calling a handler.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [&clicks] { ++clicks; });
    window->show();
    growth::Job job;
    const QStringList items = growth::entries(n);
    const std::vector<int> hops = growth::hops(n);
    job.phase("fill", [&] {
        for (const QString& item : items)
            list->addItem(item);
    });
    job.phase("ListIndex", [&] {
        // With n = 10000 the rows run 0, 7919, 5838, 3757 and so on; up to n = 7919 they are
        // simply 0, 1, 2.
        for (int i : hops)
            list->setCurrentRow(i);
    });
    job.phase("RemoveItem", [&] {
        // takeItem gives the item up to the caller, hence the delete. Half the entries go, rounded
        // down, each time from the front: n = 5 removes two and leaves three for Clear.
        for (int i = 0; i < n / 2; ++i)
            delete list->takeItem(0);
    });
    job.phase("Clear", [&] { list->clear(); });
    job.end();
}

void comboJob(bool sorted, int n)
{
    QWidget* window = newWindow(400, 100);
    auto* combo = new QComboBox(window);
    combo->setGeometry(16, 16, 177, 21);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Making the box editable also gives it a completer, so this has to come after setEditable;
    // otherwise the completer would take part in the job.
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(8);
    int clicks = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [&clicks] { ++clicks; });
    window->show();
    growth::Job job;
    const QStringList items = growth::entries(n);
    const std::vector<int> hops = growth::hops(n);
    job.phase("fill", [&] {
        for (const QString& item : items) {
            if (!sorted) {
                combo->addItem(item);
                continue;
            }
            // The box keeps no order of its own: each entry goes where the order puts it.
            int low = 0, high = combo->count();
            // Binary search for the first entry greater than the new one. In a box holding a, c,
            // e, a second c gives mid 1, low 2, then mid 2, high 2, and goes in at 2.
            while (low < high) {
                const int mid = (low + high) / 2;
                // Counting equality as "go right" puts equal entries after those already there.
                // The comparison ignores case but goes by character code, not by language, so
                // "Óleo" lands after "sal".
                if (QString::compare(combo->itemText(mid), item, Qt::CaseInsensitive) <= 0)
                    low = mid + 1;
                else
                    high = mid;
            }
            combo->insertItem(low, item);
        }
    });
    job.phase("ListIndex", [&] {
        for (int i : hops)
            combo->setCurrentIndex(i);
    });
    job.phase("RemoveItem", [&] {
        for (int i = 0; i < n / 2; ++i)
            combo->removeItem(0);
    });
    job.phase("Clear", [&] { combo->clear(); });
    job.end();
}

// A window like the array's form: a menu bar over the client area.
struct MenuWindow
{
    // The members are initialised in the order they are declared, and each uses the one before it,
    // so the order must stay. The window owns the bar as its child; the struct deletes nothing.
    QWidget* window = newWindow(363, 200);
    QMenuBar* bar = new QMenuBar(window);
    QMenu* edit = bar->addMenu(QStringLiteral("Editar"));
    MenuWindow()
    {
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout manages nothing but the menu bar; the jobs place their other children by
        // fixed coordinates.
        layout->setMenuBar(bar);
        edit->addAction(QStringLiteral("Copiar"));
    }
};

void arrayJob(int n)
{
    MenuWindow w;
    auto* origin = new QPlainTextEdit(w.window);
    origin->setGeometry(32, 32, 145, 41);
    origin->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.window->show();
    growth::Job job;
    std::vector<QPlainTextEdit*> boxes;
    job.phase("Load", [&] {
        // The box made before the clock started counts as number 0, so n is the number of boxes
        // added.
        for (int i = 1; i <= n; ++i) {
            auto* box = new QPlainTextEdit(w.window);
            // Steps of 44 leave 3 pixels between boxes 41 high: the first is at 76, and from the
            // fourth, at 208, they lie below the 200-pixel window.
            box->setGeometry(184, 32 + 44 * i, 145, 41);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // A child created after its parent was shown stays hidden until it is shown itself.
            box->show();
            boxes.push_back(box);
        }
    });
    job.phase("Unload", [&] {
        while (!boxes.empty()) {
            // Only queues the deletion; the settle() at the end of the phase carries it out, so
            // its cost falls within Unload.
            boxes.back()->deleteLater();
            boxes.pop_back();
        }
    });
    job.end();
}

// The window owns the label. A caller that adds one to a window already on screen must also show
// it, as the Load phase does.
QLabel* newLabel(QWidget* window, const QString& text, const QRect& place)
{
    auto* label = new QLabel(window);
    // Set before the text, so that QLabel does not look through it for signs of rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    by_hand::paint(label, navy, QColor(0x80, 0x80, 0xff));
    label->setGeometry(place);
    return label;
}

void labelsJob(int n)
{
    QWidget* window = newWindow(363, 200);
    QLabel* name = newLabel(window, QStringLiteral("Nome:"), QRect(32, 32, 57, 17));
    auto* edit = new QLineEdit(window);
    edit->setGeometry(96, 32, 145, 19);
    name->setBuddy(edit);
    newLabel(window, QStringLiteral("Linha"), QRect(32, 64, 209, 17));
    window->show();
    growth::Job job;
    std::vector<QLabel*> labels;
    job.phase("Load", [&] {
        for (int i = 1; i <= n; ++i) {
            QLabel* label =
                newLabel(window, QStringLiteral("Linha ") + QString::number(i + 1), QRect(32, 64 + 20 * i, 209, 17));
            label->show();
            labels.push_back(label);
        }
    });
    job.phase("Unload", [&] {
        while (!labels.empty()) {
            labels.back()->deleteLater();
            labels.pop_back();
        }
    });
    job.end();
}

void menuJob(int n)
{
    MenuWindow w;
    w.window->show();
    growth::Job job;
    std::vector<QAction*> items;
    job.phase("Load", [&] {
        for (int i = 1; i <= n; ++i)
            items.push_back(w.edit->addAction(QStringLiteral("Copiar #") + QString::number(i + 1)));
    });
    job.phase("Unload", [&] {
        while (!items.empty()) {
            // Removing an action from a menu only detaches it; the menu would still own it as a
            // child, so it is deleted separately.
            w.edit->removeAction(items.back());
            items.back()->deleteLater();
            items.pop_back();
        }
    });
    job.end();
}

void childrenJob(int n)
{
    auto* window = new QMainWindow;
    auto* area = new QMdiArea;
    area->setBackground(QColor(0xab, 0xab, 0xab));
    window->setCentralWidget(area);
    window->menuBar()->addMenu(QStringLiteral("&Janela"))->addAction(QStringLiteral("Em Cascata"));
    // The menu bar's height is added so that about 800 by 600 remains for the area.
    window->resize(800, 600 + window->menuBar()->sizeHint().height());
    window->show();
    auto open = [area] {
        auto* child = new QWidget;
        child->resize(258, 171);
        auto* button = new QPushButton(QStringLiteral("Abrir Figura"), child);
        button->setGeometry(88, 32, 81, 33);
        auto* picture = new QFrame(child);
        picture->setFrameShape(QFrame::Box);
        picture->setGeometry(80, 72, 97, 65);
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->setWindowTitle(QStringLiteral("Formulário Filho"));
        sub->show();
        button->setFocus();
    };
    // The first child is opened before the clock starts, so the loop below starts at 1 and n
    // counts all the children: n = 10 times nine openings.
    open();
    growth::Job job;
    job.phase("open", [&] {
        for (int i = 1; i < n; ++i)
            open();
    });
    // The same cascade as the runtime's: the active child in front, each a title bar's step down
    // and right from the one before, all of one size (the area less the steps, at least half of
    // it). The toolkit's own cascade leaves each window at its size hint, smaller.
    job.phase("cascade", [&] {
        QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::CreationOrder);
        QMdiSubWindow* active = area->activeSubWindow();
        // Moved to the end, the active child is raised last and so ends up in front, at the last
        // place in the cascade.
        order.removeOne(active);
        order.append(active);
        const QRect r = area->viewport()->rect();
        const QStyle* style = active->style();
        const int step = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, active) +
                         style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, active);
        const int count = static_cast<int>(order.size());
        // With an area of 800 by 600 and a step of 24, five children get 704 by 504. A hundred
        // would leave less than nothing, so the floor of half the area gives 400 by 300.
        const int w = std::max(r.width() - (count - 1) * step, r.width() / 2);
        const int h = std::max(r.height() - (count - 1) * step, r.height() / 2);
        // How many steps fit before a window would pass the area's edge. In the example of a
        // hundred children, min(400, 300) / 24 + 1 = 13, so the fourteenth starts again at the
        // corner. The floor of 1 keeps the remainder below defined.
        const int fit = std::max(1, std::min(r.width() - w, r.height() - h) / step + 1);
        for (int i = 0; i < count; ++i) {
            const int at = i % fit * step;
            order[i]->setGeometry(at, at, w, h);
            order[i]->raise();
        }
    });
    // Taken once, outside the phases, in creation order: tiling ignores which child is active.
    const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::CreationOrder);
    // Each size is the difference between two rounded edges, so the tiles meet without gaps and
    // fill the area exactly: 600 pixels among seven rows give edges 0, 85, 171, 257 and heights
    // 85, 86, 86.
    auto tile = [&](bool rows) {
        const QRect r = area->viewport()->rect();
        const int count = static_cast<int>(frames.size());
        for (int i = 0; i < count; ++i) {
            if (rows)
                frames[i]->setGeometry(0, r.height() * i / count, r.width(),
                                       r.height() * (i + 1) / count - r.height() * i / count);
            else
                frames[i]->setGeometry(r.width() * i / count, 0, r.width() * (i + 1) / count - r.width() * i / count,
                                       r.height());
        }
    };
    job.phase("horizontal", [&] { tile(true); });
    job.phase("vertical", [&] { tile(false); });
    job.end();
}

void printJob(int n)
{
    auto* slate = new Slate;
    slate->show();
    growth::Job job;
    job.phase("Print", [&] {
        for (int i = 0; i < n; ++i)
            slate->print(QStringLiteral("Linha ") + QString::number(i + 1));
    });
    // repaint() draws at once instead of queueing, so this phase holds one full copy of the
    // canvas.
    job.phase("repaint", [&] { slate->repaint(); });
    job.end();
}

void valuesJob(int n)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QLocale plain = br;
    // The same Brazilian locale without thousands separators: 1490.4 with two decimals is
    // "1490,40" here and "1.490,40" from br.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QStringList numbers = growth::numberTexts(n);
    const QStringList dates = growth::dateTexts(n);
    // Texts and result vectors exist before the Job, so their memory belongs to the starting
    // figure.
    std::vector<double> x(static_cast<std::size_t>(n));
    std::vector<QDateTime> d(static_cast<std::size_t>(n));
    // Being volatile, the sum has to be written each time, which keeps the conversions from being
    // optimised away as unused.
    volatile qsizetype sink = 0;
    growth::Job job;
    job.phase("text to number", [&] {
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            x[static_cast<std::size_t>(i)] = br.toDouble(QStringView(numbers[i]).trimmed(), &ok);
        }
    });
    const QString pattern = QStringLiteral("dd/MM/yyyy");
    job.phase("text to date", [&] {
        // Entry 3661 is "22/11/1910" at 01:01:01; the remainder keeps the seconds within one day.
        for (int i = 0; i < n; ++i)
            d[static_cast<std::size_t>(i)] = QDateTime(br.toDate(dates[i], pattern), QTime(0, 0).addSecs(i % 86400));
    });
    job.phase("number to text", [&] {
        // Two texts a value, as on the runtime side: 74.52 gives "74,52" and then " 74,52", the
        // space standing where a minus would be.
        for (double v : x)
            sink = sink + plain.toString(v, 'g', 15).size() +
                   (v >= 0 ? QLatin1Char(' ') + plain.toString(v, 'g', 15) : plain.toString(v, 'g', 15)).size();
    });
    job.phase("number formats", [&] {
        // The five results match the runtime's five formats in order: fixed, standard, currency,
        // percent and three decimals with separators.
        for (double v : x)
            sink = sink + plain.toString(v, 'f', 2).size() + br.toString(v, 'f', 2).size() +
                   br.toCurrencyString(v, QString(), 2).size() +
                   (plain.toString(v * 100, 'f', 2) + br.percent()).size() + br.toString(v, 'f', 3).size();
    });
    const QString dateFormats[] = {QStringLiteral("dd/MM/yyyy"), QStringLiteral("dddd"), QStringLiteral("MMMM"),
                                   QStringLiteral("dd-MMM-yyyy"), QStringLiteral("HH:mm:ss")};
    job.phase("date formats", [&] {
        for (const QDateTime& v : d)
            for (const QString& f : dateFormats)
                sink = sink + br.toString(v, f).size();
    });
    job.phase("date to text", [&] {
        for (const QDateTime& v : d)
            sink = sink + br.toString(v, QLocale::ShortFormat).size();
    });
    job.end();
}

} // namespace

int main(int argc, char** argv)
{
    QString name;
    // Exits with a usage message unless there are exactly two arguments, so argv[1] can be used
    // below.
    const int n = growth::sizeArgument(argc, argv, &name);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    by_hand::setUp();
    // No else is needed between these tests, since a job that matches never comes back.
    if (name == QLatin1String("list") || name == QLatin1String("list-sorted"))
        listJob(name != QLatin1String("list"), n);
    if (name == QLatin1String("combo") || name == QLatin1String("combo-sorted"))
        comboJob(name != QLatin1String("combo"), n);
    if (name == QLatin1String("array"))
        arrayJob(n);
    if (name == QLatin1String("labels"))
        labelsJob(n);
    if (name == QLatin1String("menu"))
        menuJob(n);
    if (name == QLatin1String("children"))
        childrenJob(n);
    if (name == QLatin1String("print"))
        printJob(n);
    if (name == QLatin1String("values"))
        valuesJob(n);
    // Reached only when no job has the given name.
    std::fprintf(stderr, "no job %s\n", argv[1]);
    return 2;
}
