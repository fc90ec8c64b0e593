/*
 * Remembers a variable's state on construction and puts it back on destruction, so nested objects
 * must end in reverse order.
 */
#pragma once

#include <QByteArray>

// Sets (or, given nothing, unsets) an environment variable for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name) {
        saved_ = qgetenv(name);
        // qgetenv returns an empty value for unset and empty variables alike; this flag tells them
        // apart.
        wasSet_ = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    explicit ScopedVariable(const char* name) : name_(name) {
        saved_ = qgetenv(name);
        wasSet_ = qEnvironmentVariableIsSet(name);
        qunsetenv(name);
    }
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object.
    const char* name_;
    QByteArray saved_;
    bool wasSet_ = false;
};
