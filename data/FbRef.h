#pragma once
// A reference that frees a Firebird interface; declared apart from the client's
// headers so that the classes holding one need not include them.

#include <utility>

namespace db::fb {

// Disposes a builder or status, releases any other interface. Defined in FbApi.cpp
// for the interfaces the data module holds, so that holders need no complete type.
template <class T> void freeInterface(T* p);

// Holds one Firebird interface and frees it when it goes out of scope, so that no
// error path leaks it: builders and status vectors are disposed, the others released.
// A call that frees the interface itself when it succeeds (close, commit, rollback,
// detach, drop) is followed by freed(), which forgets it.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    ~Ref() { reset(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void freed() { p_ = nullptr; }
    void reset(T* p = nullptr) {
        if (p_) freeInterface(p_);
        p_ = p;
    }

private:
    T* p_ = nullptr;
};

}  // namespace db::fb
