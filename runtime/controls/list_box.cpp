#include "list_box.h"

#include "forms/units.h"
#include "values/error.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace rt {

namespace {
// Taking the focus selects nothing: the toolkit's list would make its first entry current.
// The user moves the selection but never removes it: the toolkit's Ctrl+Space and Ctrl+click
// on the selected entry, or a click below the entries, would leave it current but unselected.
class ListWidget : public QListWidget
{
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent)
    {
        connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (moving_)
                return;
            keepSelectionOnCurrent();
            kept_ = currentIndex();
        });
        // A move of the selection tells of the new selection, with the new current entry already
        // in place, and then of the new current entry: looked at once, not twice.
        connect(this, &QListWidget::currentRowChanged, this, [this] {
            // Told before Click: a handler's own moves are looked at again.
            if (moving_) {
                moving_ = false;
                return;
            }
            if (kept_.isValid() && kept_ == currentIndex()) {
                kept_ = QModelIndex();
                return;
            }
            keepSelectionOnCurrent();
        });
    }

    // Code's move to another entry: the toolkit selects exactly the entry it makes current, so
    // that there is nothing to look at (this runs at every ListIndex a program sets).
    void moveTo(int row)
    {
        moving_ = true;
        kept_ = QModelIndex();
        setCurrentRow(row);
        moving_ = false;
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        const auto flags = QListWidget::selectionCommand(index, event);
        if (!index.isValid() || (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
            return QItemSelectionModel::NoUpdate;
        return flags;
    }

    // Whatever path the toolkit takes, what the list shows selected is its current entry.
    void keepSelectionOnCurrent()
    {
        kept_ = QModelIndex();
        // Read from the selection's ranges: this runs at every move of the selection.
        const QModelIndex current = currentIndex();
        const QItemSelection selection = selectionModel()->selection();
        if (current.isValid() ? selection.size() == 1 && selection.front().height() == 1 &&
                                    selection.front().width() == 1 && selection.front().topLeft() == current
                              : selection.isEmpty())
            return;
        const QSignalBlocker block(this);
        clearSelection();
        if (QListWidgetItem* item = currentItem())
            item->setSelected(true);
    }

    // With nothing chosen yet, End goes to the last entry: the toolkit's list would go to the first.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action == MoveEnd && !currentIndex().isValid() && count() > 0)
            return model()->index(count() - 1, 0);
        return QListWidget::moveCursor(action, modifiers);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        const int before = currentRow();
        {
            const QSignalBlocker block(this);
            QListWidget::focusInEvent(e);
            if (before < 0 && currentRow() >= 0) {
                setCurrentRow(-1);
                clearSelection();
            }
        }
    }

private:
    // The current entry the selection was last found on, when told of a new selection.
    QModelIndex kept_;
    bool moving_ = false;
};

RuntimeError badIndex() { return RuntimeError(381, QStringLiteral("Índice de matriz de propriedade inválido")); }

} // namespace

ListBox::ListBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d, fieldColours), list_(new ListWidget(parent))
{
    setWidget(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFocusPolicy(Qt::StrongFocus);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sorted is decided by the description, before any entry is added.
    sorted_ = d.properties.value(QStringLiteral("Sorted")).toBool();
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { raise(EventId::Click); });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { raise(EventId::DblClick); });
}

bool ListBox::sortsBefore(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

int ListBox::placeOf(const QString& item, int index, int count, bool sorted, const std::function<QString(int)>& textAt,
                     bool ordered)
{
    if (index < -1 || index > count)
        throw RuntimeError::invalidArgument();
    if (!sorted)
        return index == -1 ? count : index;
    // Right after the last entry that does not sort after it. In a list still in order that
    // place is found by halving, so that filling a long sorted list does not grow as its square.
    if (ordered) {
        int low = 0, high = count;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (sortsBefore(item, textAt(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    }
    int place = 0;
    while (place < count && !sortsBefore(item, textAt(place)))
        ++place;
    return place;
}

void ListBox::AddItem(const QString& item, int index)
{
    index = placeOf(
        item, index, list_->count(), sorted_, [this](int i) { return list_->item(i)->text(); }, ordered_);
    // Inserting moves the selected entry down but keeps it selected: no Click. Nothing chosen
    // stays so, set again only if the toolkit chose an entry (at each entry it costs a change of
    // selection).
    const QSignalBlocker block(list_);
    const int selected = list_->currentRow();
    list_->insertItem(index, item);
    if (selected >= index)
        list_->setCurrentRow(selected + 1);
    else if (selected < 0 && (list_->currentRow() >= 0 || list_->selectionModel()->hasSelection()))
        list_->setCurrentRow(-1);
    newIndex_ = index;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= list_->count())
        throw RuntimeError::invalidArgument();
    const int selected = list_->currentRow();
    {
        const QSignalBlocker block(list_);
        delete list_->takeItem(index);
        // The toolkit moves the selection with the entries; only the removed selected entry
        // needs more: nothing is selected then.
        const int kept = selected == index ? -1 : selected > index ? selected - 1 : selected;
        if (list_->currentRow() != kept)
            list_->setCurrentRow(kept);
        if (kept < 0)
            list_->clearSelection();
    }
}

void ListBox::Clear()
{
    const QSignalBlocker block(list_);
    list_->clear();
    newIndex_ = -1;
    ordered_ = true;
}

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= list_->count())
        throw RuntimeError::invalidPropertyValue();
    if (index == list_->currentRow())
        return;
    if (index == -1) {
        {
            const QSignalBlocker block(list_);
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
        raise(EventId::Click);
    } else {
        static_cast<ListWidget*>(list_)->moveTo(index);
    }
}

int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const
{
    if (index < -1 || index >= 32768)
        throw badIndex();
    const QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    if (!item)
        throw badIndex();
    // A sorted list whose entry code renamed out of its place is no longer in order: new entries
    // then go where the plain scan from the top puts them.
    if (sorted_ && ordered_ &&
        ((index > 0 && sortsBefore(text, list_->item(index - 1)->text())) ||
         (index + 1 < list_->count() && sortsBefore(list_->item(index + 1)->text(), text))))
        ordered_ = false;
    item->setText(text);
}

QString ListBox::Text() const { return List(list_->currentRow()); }

int ListBox::TopIndex() const
{
    const QListWidgetItem* top = list_->itemAt(2, 2);
    return top ? list_->row(top) : 0;
}

void ListBox::applyPalette() { list_->setPalette(fieldPalette(list_->palette(), ForeColor(), BackColor())); }

void ListBox::geometryChanged()
{
    Control::geometryChanged();
    if (!integralHeight_)
        return;
    // Whole rows only: the box shrinks to the last row that fits entirely.
    // The rows as the list draws them (an entry's own height, else its font's).
    const int row = std::max(1, list_->count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height());
    const int frame = 2 * list_->frameWidth();
    const int h = twipsToPixels(height_);
    const int rows = std::max(1, (h - frame) / row);
    list_->resize(list_->width(), std::min(h, rows * row + frame));
}

void ListBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("List")) {
        for (const QString& item : value.toStringList())
            AddItem(item);
    } else if (name == QLatin1String("Sorted"))
        ; // decided at construction
    else if (name == QLatin1String("IntegralHeight"))
        integralHeight_ = value.toBool();
    else if (name == QLatin1String("MultiSelect") || name == QLatin1String("Columns"))
        ;
    else
        Control::applyProperty(name, value);
}

} // namespace rt
