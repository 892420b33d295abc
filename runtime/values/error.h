/*
 * Declares the exception that carries a runtime error's number and description, with factories
 * that return ready-made errors by value for the caller to throw.
 */
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace rt {

// The one error type of the runtime: a number and a Portuguese description.
class RuntimeError : public std::exception
{
public:
    RuntimeError(int number, QString description);

    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    // The text is built in the constructor, so nothing can fail here; the pointer lasts as long as
    // the object.
    const char* what() const noexcept override { return what_.c_str(); }

    static RuntimeError invalidArgument();      // 5
    static RuntimeError overflow();             // 6
    static RuntimeError typeMismatch();         // 13
    static RuntimeError fileNotFound();         // 53
    static RuntimeError deviceUnavailable();    // 68
    static RuntimeError pathFileAccess();       // 75
    static RuntimeError pathNotFound();         // 76
    static RuntimeError invalidPropertyValue(); // 380
    static RuntimeError invalidPicture();       // 481

private:
    // Initialisation follows this order, and what_ is made from the two members above it.
    int number_;
    QString description_;
    std::string what_;
};

} // namespace rt
