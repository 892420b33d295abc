#include "application.h"

#include "app/first_show_exit.h"
#include "app/folder_icon.h"
#include "app/icon_pixels.h"
#include "app/message_box.h"
#include "controls/form.h"
#include "controls/program_host.h"
#include "forms/units.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QLibraryInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <cstring>
#include <mutex>

namespace rt {

namespace {
struct State
{
    Project project;
    bool ended = false;
    bool testing = false;
    std::vector<std::pair<std::type_index, Form*>> forms;
    std::vector<Form*> extraInstances; // made by newInstance: never a type's default instance
};

State& state()
{
    static State s;
    return s;
}

// The controls ask the host whether the program has ended: it keeps the same flag.
void setEnded(State& s, bool ended)
{
    s.ended = ended;
    programHost().setEnded(ended);
}

// A run leaves nothing behind and finds nothing of an earlier one: the toolkit's own dialogs
// keep their history, last folder, view and custom colours in user settings, shared with every
// other program on the toolkit, and would open the next run on them. User settings go to a
// folder that cannot exist, so none is read and none written.
void keepNoUserSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}
} // namespace

namespace {
// An icon of the style's own, read when it is first drawn: the toolkit reads it from a file of
// unknown format, which loads every image plugin.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }
    bool isNull() override { return false; }

private:
    const QIcon& icon()
    {
        if (!loaded_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

// The toolkit's own texts in Portuguese, read when a control first asks for one (a text box's
// edit menu, a dialog's buttons), which most starts never do.
class ControlTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // Asked by the toolkit whenever the language changes; Portuguese reads left to right.
        if (std::strcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        std::call_once(loaded_, [this] {
            (void)texts_.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return texts_.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    mutable std::once_flag loaded_;
    mutable QTranslator texts_;
};

// A text box's frame lies in its outer pixels (two; three allow for a scaled screen's rounding).
// A caret moved or a few letters typed repaint only the text inside, where the frame's
// antialiased strokes, most of such a repaint's cost, would all be clipped away: they are left
// out when the region being painted misses the frame.
bool frameClippedAway(const QRect& rect, const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    constexpr int depth = 3;
    if (painted.isEmpty() || rect.width() <= 2 * depth || rect.height() <= 2 * depth)
        return false;
    const QRegion frame = QRegion(rect).subtracted(QRegion(rect.adjusted(depth, depth, -depth, -depth)));
    return !painter->deviceTransform().map(frame).intersects(painted);
}

// The programs' look. Every menu bar asks for its overflow arrow when it is made, though it is
// drawn only when the bar cannot show all its items, and every child window for the pictures of
// its window menu, drawn only when that menu opens: those are read when drawn. Folders are
// drawn unless the user has an icon theme of their own. A button in
// the graphical style has a flat face in its BackColor exactly (the toolkit's shading would
// lighten a designed colour).
//
// Every widget asks its style dozens of questions a paint (a text box's frame width, its margins),
// and the base style asks them again of this one: those this style leaves alone go straight to
// the base style, without the proxy's own check for one on every call. A text box's frame is
// drawn only where the region being painted meets it.
class LookStyle : public QProxyStyle
{
public:
    LookStyle() : QProxyStyle(Application::newBaseStyle()), base_(baseStyle()) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameLineEdit && frameClippedAway(option->rect, painter))
            return;
        if (element != PE_PanelButtonCommand || !widget || !widget->property(flatFaceProperty).toBool()) {
            base_->drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor face = option->palette.color(QPalette::Button);
        const bool down = option->state & (State_Sunken | State_On);
        const bool focused = option->state & State_HasFocus;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(focused ? option->palette.color(QPalette::Highlight) : face.darker(170), 1));
        painter->setBrush(down ? face.darker(120) : face);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton ||
            (which >= SP_TitleBarMenuButton && which <= SP_TitleBarContextHelpButton))
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        if ((which == SP_DirOpenIcon || which == SP_DirClosedIcon || which == SP_DirIcon) && !userHasIconTheme())
            return drawnFolderIcon(which == SP_DirOpenIcon);
        return QProxyStyle::standardIcon(which, option, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return base_->pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return base_->styleHint(hint, option, widget, returned);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return base_->subElementRect(element, option, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        return base_->subControlRect(control, option, sub, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        return base_->sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        base_->drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        base_->drawComplexControl(control, option, painter, widget);
    }

private:
    // Owned by the proxy, and never replaced.
    const QStyle* base_;
};
} // namespace

QStyle* Application::newBaseStyle() { return QStyleFactory::create(QStringLiteral("Fusion")); }

void Application::setUpLook()
{
    QApplication::setStyle(new LookStyle);
    // "Sans Serif" 8.25 is the face every form is designed in.
    QApplication::setFont(fontFromSpec(FontSpec{}));
    QApplication::setWindowIcon(windowSystemIcon());
    // The programs speak Brazilian Portuguese: so do the menus and texts that the controls
    // bring of their own (a text box's edit menu).
    static QTranslator* controlTexts = nullptr;
    if (!controlTexts) {
        controlTexts = new ControlTexts(qApp);
        QApplication::installTranslator(controlTexts);
    }
}

int Application::run(int& argc, char** argv, const Project& project, const DesktopIdentity& identity)
{
    QApplication app(argc, argv);
    // Read by the window system when the first window is made: its class on X11.
    QApplication::setApplicationName(identity.name.isEmpty() ? project.title : identity.name);
    QApplication::setDesktopFileName(identity.desktopEntry);
    QApplication::setQuitOnLastWindowClosed(false);
    exitOnFirstShowIfAsked(&app);
    setUpLook();
    start(project);
    if (state().ended)
        return 0;
    return QApplication::exec();
}

void Application::start(const Project& project)
{
    keepNoUserSettings();
    state().project = project;
    setEnded(state(), false);
    if (project.forms.empty())
        throw std::logic_error("a project needs a startup form");
    const std::type_index startup = project.forms.front().type;
    runHandler([&] {
        Form& form = instanceOf(startup);
        if (!state().ended && form.isLoaded())
            form.Show();
    });
}

const Project& Application::project() { return state().project; }

void Application::End()
{
    State& s = state();
    if (!s.ended) {
        setEnded(s, true);
        // Every form closes at once, with no further events.
        auto forms = std::move(s.forms);
        s.forms.clear();
        s.extraInstances.clear();
        for (auto& [type, form] : forms) {
            if (form->window())
                form->window()->hide();
            form->deleteLater();
        }
        if (!s.testing)
            QCoreApplication::exit(0);
    }
    throw EndRequest{};
}

void End()
{
    Application::End();
    throw EndRequest{}; // not reached: End always leaves by EndRequest
}

bool Application::ended() { return state().ended; }

void Application::runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EndRequest&) {
    } catch (const RuntimeError& e) {
        showError(e);
    } catch (const std::exception& e) {
        showError(RuntimeError(51, QStringLiteral("Erro interno: %1").arg(QString::fromUtf8(e.what()))));
    }
}

void Application::showError(const RuntimeError& error)
{
    if (state().ended)
        return;
    try {
        MsgBox(QStringLiteral("Erro em tempo de execução '%1':\n\n%2").arg(error.Number()).arg(error.Description()),
               16);
    } catch (const EndRequest&) {
    }
}

Form& Application::instanceOf(std::type_index type)
{
    State& s = state();
    for (auto& [t, form] : s.forms)
        if (t == type && std::find(s.extraInstances.begin(), s.extraInstances.end(), form) == s.extraInstances.end())
            return *form;
    if (s.ended)
        throw EndRequest{};
    for (const FormType& ft : s.project.forms)
        if (ft.type == type) {
            Form* form = ft.create();
            s.forms.emplace_back(type, form);
            form->load();
            if (s.ended)
                throw EndRequest{};
            return *form;
        }
    throw std::logic_error("the form is not part of the project");
}

Form& Application::newInstanceOf(std::type_index type)
{
    State& s = state();
    if (s.ended)
        throw EndRequest{};
    for (const FormType& ft : s.project.forms)
        if (ft.type == type) {
            Form* form = ft.create();
            s.forms.emplace_back(type, form);
            s.extraInstances.push_back(form);
            form->load();
            if (s.ended)
                throw EndRequest{};
            return *form;
        }
    throw std::logic_error("the form is not part of the project");
}

Form& Application::mdiParent()
{
    for (const FormType& ft : state().project.forms)
        if (ft.mdiParent) {
            Form& parent = instanceOf(ft.type);
            if (!parent.Visible())
                parent.Show();
            return parent;
        }
    throw std::logic_error("a child window needs a parent window (an MDIForm) in its project");
}

bool Application::isLoaded(std::type_index type)
{
    for (auto& [t, form] : state().forms)
        if (t == type)
            return true;
    return false;
}

std::vector<Form*> Application::loadedForms()
{
    std::vector<Form*> out;
    for (auto& [t, form] : state().forms)
        out.push_back(form);
    return out;
}

void Application::formUnloaded(Form* form)
{
    State& s = state();
    std::erase_if(s.forms, [form](const auto& entry) { return entry.second == form; });
    std::erase(s.extraInstances, form);
    form->deleteLater();
    if (s.forms.empty())
        End();
}

void Application::userClosed(Form* form)
{
    form->Unload();
    // A program whose last visible window the user closed ends, rather than living on unseen.
    for (Form* f : loadedForms())
        if (f->Visible())
            return;
    End();
}

QIcon Application::windowSystemIcon()
{
    // Pixels made at build time: decoding a PNG here would load every image plugin at start.
    // They stay in the window system's own format (straight alpha), so that handing them over
    // converts nothing (a conversion would also set up the toolkit's thread pool).
    static const QIcon icon = [] {
        QIcon i;
        for (int n = 0; n < iconPictureCount; ++n) {
            const IconPicture& p = iconPictures[n];
            i.addPixmap(QPixmap::fromImage(
                QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, p.width * 4, QImage::Format_ARGB32),
                Qt::NoFormatConversion));
        }
        return i;
    }();
    return icon;
}

QIcon Application::programIcon()
{
    // Scaling blends neighbouring pixels, which is only right with premultiplied alpha (straight,
    // the edges would take the colour of their transparent neighbours). Premultiplied here, pixel
    // by pixel, for the same reason as above.
    static const QIcon icon = [] {
        QIcon i;
        for (int n = 0; n < iconPictureCount; ++n) {
            const IconPicture& p = iconPictures[n];
            QImage picture(p.width, p.height, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < p.height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < p.width; ++x)
                    line[x] = qPremultiply(p.pixels[y * p.width + x]);
            }
            i.addPixmap(QPixmap::fromImage(picture));
        }
        return i;
    }();
    return icon;
}

// The program as the forms and controls below see it.
class ApplicationHost final : public ProgramHost
{
public:
    void runHandler(const std::function<void()>& handler) override { Application::runHandler(handler); }
    QString title() const override { return Application::project().title; }
    QIcon programIcon() const override { return Application::programIcon(); }
    QIcon windowSystemIcon() const override { return Application::windowSystemIcon(); }
    QStyle* newBaseStyle() const override { return Application::newBaseStyle(); }
    Form& mdiParent() override { return Application::mdiParent(); }
    void formUnloaded(Form* form) override { Application::formUnloaded(form); }
    void userClosed(Form* form) override { Application::userClosed(form); }
};

namespace {
// In place as the runtime is loaded, before any form can be made.
ApplicationHost host;
const bool hostSet = (setProgramHost(host), true);
} // namespace

void Application::setTesting(bool testing) { state().testing = testing; }

bool Application::testing() { return state().testing; }

void Application::reset()
{
    State& s = state();
    for (auto& [t, form] : s.forms) {
        if (form->window())
            form->window()->hide();
        delete form;
    }
    s.forms.clear();
    s.extraInstances.clear();
    setEnded(s, false);
}

} // namespace rt
