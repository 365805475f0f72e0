#pragma once

#include <QString>
#include <utility>

namespace karven {

// The outcome of an operation that can fail: success, or the message text that the user
// is shown. Core functions return it instead of throwing; the commands decide where the
// message goes.
class [[nodiscard]] Status
{
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(std::move(message)); }

    bool isOk() const { return !m_failed; }
    explicit operator bool() const { return isOk(); }
    const QString& message() const { return m_message; }

private:
    Status() = default;
    explicit Status(QString message) : m_failed(true), m_message(std::move(message)) {}

    bool m_failed = false;
    QString m_message;
};

} // namespace karven
