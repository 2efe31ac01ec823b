// Puts a value back when the scope it guards is left by an exception (a hang-up read
// by the keyboard, say), so that what the program saves on its way out is not a value
// meant to live only inside that scope. A normal exit leaves the value as it is.
#pragma once

#include <exception>
#include <utility>

namespace tvx {

template <class T>
class RestoreOnUnwind {
  public:
    explicit RestoreOnUnwind(T& value)
        : value_(value), saved_(value), exceptions_(std::uncaught_exceptions()) {}
    ~RestoreOnUnwind() {
        if (std::uncaught_exceptions() > exceptions_) value_ = std::move(saved_);
    }
    RestoreOnUnwind(const RestoreOnUnwind&) = delete;
    RestoreOnUnwind& operator=(const RestoreOnUnwind&) = delete;

  private:
    T& value_;
    T saved_;
    int exceptions_;
};

}  // namespace tvx
