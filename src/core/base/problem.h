#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"

namespace sorvanta {

// Why an operation failed, as a value the front shows in its own way: the
// desktop program as a message box (showProblem), the command-line tool as its
// error line. `text` is the message exactly as the desktop program shows it
// (code page 1252, line breaks kept); when it was made from a numbered string,
// `number` and `arguments` say which and with what, so that the text can be
// made again in another language.
struct Problem {
    std::string text;
    int number = 0;                      // 0: `text` is no numbered string
    std::vector<std::string> arguments;  // of `number`, in order, as text
    std::string fileName;                // the file concerned, when one is
    std::string systemError;             // the system's own words, when known
    MessageIcon icon = MessageIcon::Warning;
    bool beep = false;  // the warning beep comes before the message
};

// A problem of a fixed text.
inline Problem textProblem(std::string text, MessageIcon icon = MessageIcon::Warning) {
    Problem p;
    p.text = std::move(text);
    p.icon = icon;
    return p;
}

namespace detail {
inline std::string argumentText(const char* s) {
    return s;
}
inline std::string argumentText(const std::string& s) {
    return s;
}
template <typename T>
requires std::is_arithmetic_v<T> std::string argumentText(T v) {
    return std::to_string(v);
}
}  // namespace detail

// A problem of numbered string `id` formatted with `args` (printf style).
template <typename... Args>
Problem numberedProblem(MessageIcon icon, int id, Args... args) {
    Problem p;
    p.text = formatNumbered(id, args...);
    p.number = id;
    (p.arguments.push_back(detail::argumentText(args)), ...);
    p.icon = icon;
    return p;
}

// The common file-error report (strings 311, 310, 9 or 8 by what is known),
// with the beep that comes before it.
Problem fileProblem(const FileError& error);

// Shows `problem` as the engine showed its failures: the beep when it has one,
// then one message box.
void showProblem(UserPrompt& prompt, const Problem& problem);

// The result of an operation that can fail: a T, or the Problem why not.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(*-explicit-*)
    Expected(Problem problem)                                            // NOLINT(*-explicit-*)
        : v_(std::in_place_index<1>, std::move(problem)) {}

    bool hasValue() const { return v_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    // REQUIRES: hasValue()
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // REQUIRES: !hasValue()
    const Problem& problem() const { return std::get<1>(v_); }

private:
    std::variant<T, Problem> v_;
};

// The result of an operation that gives nothing but can fail.
template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Problem problem) : problem_(std::move(problem)) {}  // NOLINT(*-explicit-*)

    bool hasValue() const { return !problem_; }
    explicit operator bool() const { return hasValue(); }

    // REQUIRES: !hasValue()
    const Problem& problem() const { return *problem_; }

private:
    std::optional<Problem> problem_;
};

// True when `result` holds a value; else shows its problem and returns false.
template <typename T>
bool succeeded(UserPrompt& prompt, const Expected<T>& result) {
    if (result) return true;
    showProblem(prompt, result.problem());
    return false;
}
// For an operation that can also end without doing its work (a Cancel, a
// Stop): true when it did (the value is true); a problem is shown.
inline bool succeeded(UserPrompt& prompt, const Expected<bool>& result) {
    if (result) return *result;
    showProblem(prompt, result.problem());
    return false;
}

}  // namespace sorvanta
