#pragma once

#include <stdexcept>
#include <string>

namespace tessel {

// The library's errors. Inside the core they are thrown as typed exceptions;
// the function table turns them into "<kind>: <message>" and an abort.
class Error : public std::runtime_error {
public:
    Error(const char* kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    const char* kind() const { return kind_; }

private:
    const char* kind_;
};

struct ArgumentError : Error {
    explicit ArgumentError(const std::string& message) : Error("ArgumentError", message) {}
};
struct IndexError : Error {
    explicit IndexError(const std::string& message) : Error("IndexError", message) {}
};
struct NullPointerError : Error {
    explicit NullPointerError(const std::string& message) : Error("NullPointerError", message) {}
};
// A handle that was released, or that this library never returned.
struct InvalidHandleError : Error {
    explicit InvalidHandleError(const std::string& message) : Error("InvalidHandleError", message) {}
};
struct MutationError : Error {
    explicit MutationError(const std::string& message) : Error("MutationError", message) {}
};
struct TypeMismatchError : Error {
    explicit TypeMismatchError(const std::string& message) : Error("TypeMismatchError", message) {}
};
// Reading stored data: a required element is missing, or the data names an
// element the stored form does not have.
struct MissingFieldError : Error {
    explicit MissingFieldError(const std::string& message) : Error("MissingFieldError", message) {}
};
struct UnknownFieldError : Error {
    explicit UnknownFieldError(const std::string& message) : Error("UnknownFieldError", message) {}
};
struct NotImplementedError : Error {
    explicit NotImplementedError(const std::string& reason = "Not implemented yet!")
        : Error("NotImplementedError", "An operation is not implemented: " + reason) {}
};

} // namespace tessel
