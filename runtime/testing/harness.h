#pragma once

#include "app/application.h"
#include "controls/control.h"
#include "controls/form.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>

class QAbstractItemView;
class QDialog;
class QLineEdit;
class QMenu;

namespace rt::testing {

// A modal box as the user saw it.
struct BoxSeen
{
    QString title;
    QString prompt;
    QStringList buttons;
    int icon = 0; // 0 none, 16 stop, 32 question, 48 warning, 64 information
    QString answeredWith;
    bool masked = false;
    QChar maskCharacter;    // what a masked input box shows for each typed character
    QString accessibleName; // what a screen reader announces for the box
    QString shownText;      // what an input box's field showed when it was answered
    QString accessibleText; // its value, "|", its text, as a screen reader got them
    bool formShown = false; // whether a form's window was on the screen behind the box
};

// A pop-up menu as the user saw it.
struct PopupSeen
{
    QPoint at;         // its top-left corner on the screen
    QStringList items; // the captions shown, "&" removed; "-" for a separator
    QString answeredWith;
};

// Starts a program's project inside the test process on Qt's offscreen platform, with the
// runtime's clock set, and drives it with real mouse and key events.
class Harness
{
public:
    explicit Harness(const Project& project, const QDateTime& clock = QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    // Leaves every box to someone else (a storm of input), from the very start.
    enum class Boxes { LeftOpen };
    Harness(const Project& project, Boxes);
    // For a program whose startup shows boxes before its window: their answers, in order
    // (button, then the text typed into an input box's field).
    Harness(const Project& project, const std::vector<std::pair<QString, QString>>& answersAtStart,
            const QDateTime& clock = QDateTime(QDate(2006, 11, 30), QTime(10, 0, 0)));
    // The same, the answers queued by a function that may act in each box first.
    Harness(const Project& project, const std::function<void(Harness&)>& queueAnswersAtStart);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    template <class T> T& form() { return Application::instance<T>(); }
    template <class T> bool isLoaded() { return Application::isLoaded(std::type_index(typeid(T))); }
    bool ended() const { return Application::ended(); }

    // Mouse: a click of the left button at the middle of the control (or at a point of it).
    void click(Control& control);
    void click(QWidget* widget, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void doubleClick(QWidget* widget, QPoint at = QPoint(-1, -1));
    // Only the press of a click: on a real screen the release of a click that opened a modal
    // box goes to the box, and the window never sees it.
    void press(Control& control, Qt::MouseButton button = Qt::LeftButton);
    // The pointer as the window system moves and clicks it: through the window that holds the
    // widget, to whatever lies at that point (a point outside the widget may be given). A button
    // pressed and not yet released is held during the moves.
    void moveMouse(QWidget* widget, QPoint at = QPoint(-1, -1), Qt::KeyboardModifiers modifiers = {});
    void pointerClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
                      QPoint at = QPoint(-1, -1));
    void pointerPress(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
                      QPoint at = QPoint(-1, -1));
    void pointerRelease(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
                        QPoint at = QPoint(-1, -1));
    // Keys go to the widget that has the focus, as a user's keys do.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    // A key going down and, apart, coming up, as a held key is: while it stays down the
    // keyboard repeats it, each repeat a release and a press both marked as repeated.
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int repeats = 0);
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Text as an input method commits it (a dead key, then the letter, gives "ã"): no key event
    // carries it, only the committed text sent to the focused widget.
    void compose(const QString& text);
    // Puts the text on the clipboard and pastes it with Ctrl+V into the focused control.
    void paste(const QString& text);
    // Alt with a letter, as a user reaches an access key.
    void accessKey(QChar letter);
    // Chooses a menu item by mouse: the menu bar item, then each sub-item.
    void chooseMenu(Form& form, const QStringList& captions);
    // Closes a form's window with its close box.
    void closeWindow(Form& form);
    // The desktop events that make a window draw itself afresh: minimise and restore; another
    // window lying over a part of the client area (pixels) and going away.
    void minimiseAndRestore(Form& form);
    void uncover(Form& form, const QRect& clientPart);
    // The client area's pixels as the screen shows them, printed lines included.
    static QImage grabClient(Form& form);
    // Whether the given line (0 the top one, in the form's line height) shows exactly this text
    // as the form prints it, and nothing else, where no control covers it. An empty text: the
    // line is bare.
    static bool showsPrintedLine(Form& form, int line, const QString& text);

    QWidget* focusWidget() const;
    Control* focusControl() const;

    // Moves the runtime's clock; timers fire for every interval it spans.
    void advance(qint64 ms);

    // Queues the button a user presses on the next modal box (by its text, "&" ignored);
    // a text for an input box's field can be given first. closeBox closes the box instead.
    void answerNextBox(const QString& button, const QString& typedText = QString());
    // Answers the next box with a key pressed in it (Esc, Enter) or with its close box. When the
    // box stays open (it has no Cancel answer), the next queued answer is tried on it.
    void answerNextBoxWithKey(Qt::Key key);
    void closeNextBox();
    // For a dialog with more in it than a field (the standard dialogs): first acts in it as a
    // user does (real clicks and keys, through the helpers below), then presses the button.
    void answerNextBox(const QString& button, std::function<void(QDialog&)> actFirst);
    // Inside a dialog: a click on the list item with this text, a field's text replaced by typing.
    static void clickItem(QAbstractItemView* view, const QString& text);
    static void retype(QLineEdit* field, const QString& text);
    const std::vector<BoxSeen>& boxes() const { return boxes_; }
    // Boxes that came with no queued answer (each was answered with its first button).
    int unexpectedBoxes() const { return unexpected_; }
    void clearBoxes() { boxes_.clear(); }

    // Queues the item a user chooses on the next pop-up menu (by its caption, "&" ignored);
    // an empty one dismisses it with Esc.
    void answerNextPopup(const QString& item);
    const std::vector<PopupSeen>& popups() const { return popups_; }

    static void processEvents();
    static const QString closeBox;
    // Answers with the button that declines (Cancel, else No, else the only one), whatever its text.
    static const QString declineButton;

private:
    void start(const Project& project);
    void answerModal();
    void answerPopup(QMenu* menu);
    void pointer(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 QPoint at);
    std::deque<QString> popupAnswers_;
    std::vector<PopupSeen> popups_;
    struct Answer
    {
        QString button;
        QString text;
        Qt::Key key = Qt::Key_unknown;
        bool close = false;
        std::function<void(QDialog&)> actFirst;
    };
    // Answering a box, step by step (harness_boxes.cpp).
    void watchBoxes();
    Answer takeAnswer(const BoxSeen& seen);
    void recordBox(BoxSeen& seen, const QString& answeredWith);
    void closeOrPressKey(QDialog* dialog, const Answer& answer);
    bool retrying_ = false; // the box on screen refused its last answer
    std::deque<Answer> answers_;
    std::vector<BoxSeen> boxes_;
    int unexpected_ = 0;
    bool answering_ = true;
    QObject* watcher_ = nullptr;
    friend class ModalWatcher;
};

// The accessible text of a widget, as a screen reader gets it.
QString accessibleName(QWidget* widget);

// The number of the runtime error that f raises; 0 if it raises none.
int errorOf(const std::function<void()>& f);

} // namespace rt::testing

// A test's main: offscreen platform, no desktop theme, the runtime's look, testing mode.
#define RT_TEST_MAIN(TestClass)                                                                                        \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        /* The colours of the desktop the tests are run from stay out of them. */                                      \
        qunsetenv("QT_QPA_PLATFORMTHEME");                                                                             \
        QApplication app(argc, argv);                                                                                  \
        rt::Application::setUpLook();                                                                                  \
        rt::Application::setTesting(true);                                                                             \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// The same on the platform the environment names: a test of what only a desktop has, run inside
// tests/desktop/session.
#define RT_DESKTOP_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        rt::Application::setUpLook();                                                                                  \
        rt::Application::setTesting(true);                                                                             \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
