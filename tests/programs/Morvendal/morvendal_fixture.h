#pragma once

// What the Morvendal tests share: the program's folder, its child windows, its window list.

#include "frm_filho.h"
#include "frm_pai.h"
#include "testing/harness.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>

rt::Project programProject();

namespace morvendal {

using rt::testing::Harness;

// A GIF written by hand (Qt reads GIF but does not write it): four colours, codes kept three
// bits wide by a clear code before every second pixel. Red on the left half, blue on the right.
inline QByteArray gifPicture(int width, int height)
{
    QByteArray out("GIF89a");
    auto word = [&](int v) {
        out += char(v & 0xff);
        out += char((v >> 8) & 0xff);
    };
    word(width);
    word(height);
    out += char(0x81); // a global palette of 4 entries
    out += char(0);
    out += char(0);
    out += QByteArray::fromHex("ff0000"
                               "0000ff"
                               "00ff00"
                               "ffffff");
    out += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    out += char(0);
    out += char(2); // minimum code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 3;
        while (count >= 8) {
            data += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (n++ % 2 == 0)
                code(4);
            code(x < width / 2 ? 0 : 1);
        }
    code(5);
    if (count > 0)
        data += char(bits & 0xff);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    out += ';';
    return out;
}

// The current folder of the program, with or without "BRAZIL.GIF".
struct Folder
{
    QTemporaryDir tmp;
    QString previous = QDir::currentPath();
    explicit Folder(bool withPicture)
    {
        if (withPicture) {
            QFile f(tmp.path() + "/BRAZIL.GIF");
            if (f.open(QIODevice::WriteOnly))
                f.write(gifPicture(200, 100));
        }
        QDir::setCurrent(tmp.path());
    }
    ~Folder() { QDir::setCurrent(previous); }
};

inline std::vector<FrmFilho*> childWindows(FrmPai& pai)
{
    std::vector<FrmFilho*> out;
    for (rt::Form* f : pai.childForms())
        out.push_back(dynamic_cast<FrmFilho*>(f));
    return out;
}

inline QRect frameGeometry(FrmPai& pai, rt::Form& child) { return pai.frameOf(child)->geometry(); }

inline QRect clientArea(FrmPai& pai) { return pai.area()->viewport()->rect(); }

// The entries the window list shows below its three items: caption and check mark. Anything
// else above the separator comes first, marked, so that a stale entry left there fails.
inline QStringList windowList(Harness& h, FrmPai& pai)
{
    h.chooseMenu(pai, {"&Janela"});
    QMenu* menu = pai.mnu_janela.subMenu();
    QStringList out;
    bool below = false;
    int above = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            below = true;
            continue;
        }
        if (below)
            out << (a->isChecked() ? "✓ " : "") + a->text();
        else if (++above > 3)
            out.prepend(u"above the list: "_qs + a->text());
    }
    menu->close();
    h.processEvents();
    return out;
}

inline void chooseFromWindowList(Harness& h, FrmPai& pai, int entry)
{
    h.chooseMenu(pai, {"&Janela"});
    QMenu* menu = pai.mnu_janela.subMenu();
    const QList<QAction*> actions = menu->actions();
    const qsizetype first =
        actions.indexOf(*std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); })) + 1;
    h.click(menu, menu->actionGeometry(actions[first + entry]).center());
}

inline void openNew(Harness& h, FrmPai& pai, int times)
{
    for (int i = 0; i < times; ++i)
        h.chooseMenu(pai, {"&Arquivo", "Novo Arquivo"});
}

// Where a child's frame draws one of its title bar's buttons, as the style lays them out.
inline QPoint titleBarButton(QMdiSubWindow* frame, QStyle::SubControl button)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border,
                        frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = int(frame->windowState());
    option.subControls = QStyle::SC_All;
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, button, frame).center();
}

inline const QString filho = QStringLiteral("Formulário Filho");

} // namespace morvendal
