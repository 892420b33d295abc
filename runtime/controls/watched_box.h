#pragma once
// Boxes and dialogs that a handler opens over the program's windows.

#include <QPointer>
#include <QWidget>
#include <memory>

namespace rt {

// The window a box opens over: the active one while it is shown, else none. A box owned by a
// window on its way out (a handler has just hidden or unloaded it) would be destroyed with it
// while still open.
QWidget* boxOwner();

// A box on the heap, watched: should its window go while it is open (a timer's handler ended
// the program), the box goes with it and survived() says so, instead of its being freed twice.
template <typename Box> class WatchedBox
{
public:
    explicit WatchedBox(Box* box) : owned_(box), alive_(box) {}
    WatchedBox(const WatchedBox&) = delete;
    WatchedBox& operator=(const WatchedBox&) = delete;
    ~WatchedBox()
    {
        if (!alive_)
            (void)owned_.release();
    }
    Box& operator*() const { return *owned_; }
    bool survived() const { return bool(alive_); }

private:
    std::unique_ptr<Box> owned_;
    QPointer<Box> alive_;
};

} // namespace rt
