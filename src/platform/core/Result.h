#pragma once
// One result type for operations that can fail with a reason the caller may show or log.
// Use std::optional where "absent" is the only failure, and KESTRUNE_ASSERT for programmer errors.
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Assert.h"

namespace kestrune::plat {

// The failure half of a Result: a reason, written for a person.
struct Error {
    std::string reason;
};

inline Error Fail(std::string reason) { return Error{std::move(reason)}; }

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error e) : error_(std::move(e.reason)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

    // Reading the value of a failed result is a programmer error: ask ok() first.
    T& value() & { return *Checked(); }
    const T& value() const& { return *Checked(); }
    T&& value() && { return std::move(*Checked()); }
    T* operator->() { return &*Checked(); }
    const T* operator->() const { return &*Checked(); }
    T& operator*() & { return *Checked(); }
    const T& operator*() const& { return *Checked(); }
    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T>& Checked() {
        KESTRUNE_ASSERT(value_.has_value(), "the value of a failed result was read");
        return value_;
    }
    const std::optional<T>& Checked() const {
        KESTRUNE_ASSERT(value_.has_value(), "the value of a failed result was read");
        return value_;
    }

    std::optional<T> value_;
    std::string error_;
};

// Success or a reason, for operations with nothing to return.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error e) : failed_(true), error_(std::move(e.reason)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

inline Status Ok() { return {}; }

}  // namespace kestrune::plat
