#include "x_selections.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace rt::testing {

namespace {
const char* selectionName(QClipboard::Mode mode) { return mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD"; }

// Whoever holds the selection, as the X server says; 0 for nobody.
xcb_window_t owner(QClipboard::Mode mode)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return 0;
    xcb_connection_t* c = x11->connection();
    const char* name = selectionName(mode);
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    if (!atom)
        return 0;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    free(atom);
    const xcb_window_t w = reply ? reply->owner : 0;
    free(reply);
    return w;
}

// The xclip holding each selection; it ends once another client takes the selection.
QPointer<QProcess> holders[2];

void waitForHolderToGo(QClipboard::Mode mode)
{
    if (QProcess* p = holders[mode == QClipboard::Selection])
        p->waitForFinished();
}
} // namespace

bool holdSelection(QClipboard::Mode mode, const QString& text)
{
    // In the foreground, so that it ends when it loses the selection and not before.
    const QPointer<QProcess> previous = holders[mode == QClipboard::Selection];
    auto* xclip = new QProcess(qApp);
    QObject::connect(xclip, &QProcess::finished, xclip, &QObject::deleteLater);
    holders[mode == QClipboard::Selection] = xclip;
    xclip->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                           QString::fromLatin1(selectionName(mode)).toLower(), QStringLiteral("-i")});
    if (!xclip->waitForStarted())
        return false;
    const xcb_window_t before = owner(mode);
    xclip->write(text.toUtf8());
    xclip->waitForBytesWritten();
    xclip->closeWriteChannel();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto ours = [&] {
        return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    };
    const bool held = QTest::qWaitFor([&] {
        const xcb_window_t now = owner(mode);
        return now != 0 && now != before && !ours() && clipboard->text(mode) == text;
    });
    if (previous)
        previous->waitForFinished();
    return held;
}

bool emptySelection(QClipboard::Mode mode)
{
    // Only its holder can let a selection go: take it first, then let it go.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("-"), mode);
    if (!QTest::qWaitFor([&] { return owner(mode) != 0 && clipboard->text(mode) == QStringLiteral("-"); }))
        return false;
    waitForHolderToGo(mode);
    clipboard->clear(mode);
    return QTest::qWaitFor([&] { return owner(mode) == 0; });
}

} // namespace rt::testing
