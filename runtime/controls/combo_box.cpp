#include "combo_box.h"

#include "controls/list_box.h"
#include "forms/units.h"
#include "values/error.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace rt {

namespace {
// The toolkit also reports an activation when editing ends (Enter, the focus or the window
// leaving) on a text equal to an entry; only a choice from the list is one.
class ComboWidget : public QComboBox
{
public:
    ComboWidget(ComboBox* owner, QWidget* parent) : QComboBox(parent), owner_(owner) {}

    void showPopup() override
    {
        owner_->raise(QStringLiteral("DropDown"));
        QComboBox::showPopup();
    }
    QSize sizeHint() const override
    {
        const_cast<ComboWidget*>(this)->catchUpOnFont();
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const_cast<ComboWidget*>(this)->catchUpOnFont();
        return QComboBox::minimumSizeHint();
    }

    bool editingEnds() const { return editingEnds_ > 0; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        editingEnds_ += enter;
        QComboBox::keyPressEvent(e);
        editingEnds_ -= enter;
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        ++editingEnds_;
        QComboBox::focusOutEvent(e);
        --editingEnds_;
    }
    // The toolkit makes the drop-down list at any change of font, to pass the font on; every
    // control gets its font when made, and most lists are never dropped. Made when first
    // needed, the list takes the box's font then; the size the box asks for is caught up when
    // next asked.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && !findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            fontPending_ = true;
            QWidget::changeEvent(e);
            return;
        }
        QComboBox::changeEvent(e);
    }

private:
    void catchUpOnFont()
    {
        if (!fontPending_)
            return;
        fontPending_ = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }

    ComboBox* owner_;
    int editingEnds_ = 0;
    bool fontPending_ = false;
};
} // namespace

ComboBox::ComboBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d, fieldColours), combo_(new ComboWidget(this, parent))
{
    setWidget(combo_);
    style_ = d.properties.value(QStringLiteral("Style")).toInt();
    sorted_ = d.properties.value(QStringLiteral("Sorted")).toBool();
    combo_->setFocusPolicy(Qt::StrongFocus);
    combo_->setMaxVisibleItems(8);
    if (style_ != 2) {
        // Given its own line edit, the box does not make its drop-down list before it is first
        // needed, as making it editable would.
        auto* edit = new QLineEdit(combo_);
        edit->setPalette(combo_->palette());
        combo_->setLineEdit(edit);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setCompleter(nullptr);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this] { raise(QStringLiteral("Change")); });
        QObject::connect(combo_->lineEdit(), &QLineEdit::textChanged, this, [this] { nameTextPart(); });
    }
    // Nothing is chosen until the user or code chooses.
    combo_->setCurrentIndex(-1);
    QObject::connect(combo_, &QComboBox::activated, this, [this] {
        if (!static_cast<ComboWidget*>(combo_)->editingEnds())
            raise(QStringLiteral("Click"));
    });
}

void ComboBox::AddItem(const QString& item, int index)
{
    index = ListBox::placeOf(item, index, combo_->count(), sorted_, [this](int i) { return combo_->itemText(i); });
    // Adding an entry leaves the text part and the choice as they were.
    const QSignalBlocker block(combo_);
    const QString text = Text();
    const int chosen = combo_->currentIndex();
    combo_->insertItem(index, item);
    // The toolkit moves the choice with the entries, but chooses the first entry of an empty box.
    if (const int kept = chosen >= index ? chosen + 1 : chosen; combo_->currentIndex() != kept)
        combo_->setCurrentIndex(kept);
    // Put back only if the toolkit changed it: the caret and the edit history stay as they were.
    if (combo_->isEditable() && combo_->lineEdit()->text() != text)
        combo_->lineEdit()->setText(text);
    newIndex_ = index;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= combo_->count())
        throw RuntimeError::invalidArgument();
    const QSignalBlocker block(combo_);
    const QString text = Text();
    const int chosen = combo_->currentIndex();
    combo_->removeItem(index);
    // The toolkit moves the choice with the entries; setting it anew would rewrite the text part.
    if (const int kept = chosen == index ? -1 : chosen > index ? chosen - 1 : chosen; combo_->currentIndex() != kept)
        combo_->setCurrentIndex(kept);
    if (const QString kept = chosen == index ? QString() : text;
        combo_->isEditable() && combo_->lineEdit()->text() != kept)
        combo_->lineEdit()->setText(kept);
}

void ComboBox::Clear()
{
    const QSignalBlocker block(combo_);
    combo_->clear();
    if (combo_->isEditable())
        combo_->lineEdit()->clear();
    newIndex_ = -1;
}

int ComboBox::ListIndex() const
{
    // An edited text that no longer matches the chosen entry leaves nothing chosen.
    const int i = combo_->currentIndex();
    if (i >= 0 && combo_->isEditable() && combo_->lineEdit()->text() != combo_->itemText(i))
        return -1;
    return i;
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= combo_->count())
        throw RuntimeError::invalidPropertyValue();
    const QString before = Text();
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
        if (index == -1 && combo_->isEditable())
            combo_->lineEdit()->clear();
    }
    if (Text() != before)
        raise(QStringLiteral("Change"));
    if (index >= 0)
        raise(QStringLiteral("Click"));
}

int ComboBox::ListCount() const { return combo_->count(); }

QString ComboBox::List(int index) const
{
    if (index < -1 || index >= 32768)
        throw RuntimeError(381, QStringLiteral("Índice de matriz de propriedade inválido"));
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}

QString ComboBox::Text() const
{
    if (combo_->isEditable())
        return combo_->lineEdit()->text();
    return combo_->currentIndex() >= 0 ? combo_->currentText() : QString();
}

void ComboBox::setText(const QString& text)
{
    if (!combo_->isEditable()) {
        // A list alone can show only one of its entries.
        const int i = combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i < 0)
            throw RuntimeError(383, QStringLiteral("A propriedade Text é somente leitura"));
        setListIndex(i);
        return;
    }
    if (text == combo_->lineEdit()->text())
        return;
    {
        const QSignalBlocker block(combo_);
        const int i = combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        combo_->setCurrentIndex(i);
        combo_->lineEdit()->setText(text);
    }
    raise(QStringLiteral("Change"));
}

void ComboBox::setAccessibleName(const QString& name)
{
    Control::setAccessibleName(name);
    nameTextPart();
}

// The text part takes the focus and the keys, so a screen reader reads it, not the combo: it
// carries the combo's name, its label's or, with none, the combo's own, which the toolkit makes
// its text (and so follows the text).
void ComboBox::nameTextPart()
{
    if (!combo_->isEditable())
        return;
    QLineEdit* edit = combo_->lineEdit();
    const QString name = combo_->accessibleName().isEmpty() ? edit->text() : combo_->accessibleName();
    if (edit->accessibleName() != name)
        edit->setAccessibleName(name);
}

void ComboBox::applyPalette()
{
    QPalette p = fieldPalette(combo_->palette(), ForeColor(), BackColor());
    // A box the user cannot type in draws its text as a button's.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, colourFromValue(ForeColor()));
    combo_->setPalette(p);
}

void ComboBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Text")) {
        if (combo_->isEditable()) {
            const QSignalBlocker block(combo_);
            combo_->lineEdit()->setText(value.toString());
        }
    } else if (name == QLatin1String("List")) {
        for (const QString& item : value.toStringList())
            AddItem(item);
    } else if (name == QLatin1String("Style") || name == QLatin1String("Sorted"))
        ; // decided at construction
    else if (name == QLatin1String("Locked")) {
        if (combo_->isEditable())
            combo_->lineEdit()->setReadOnly(value.toBool());
    } else
        Control::applyProperty(name, value);
}

} // namespace rt
