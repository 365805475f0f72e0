#pragma once

#include "commands/printing/textprinter.h"

#include <QList>
#include <functional>
#include <optional>

namespace karven::test {

// The printer text device for tests: keeps every job with its lines, and fails on demand
// where a real printer can (opening, a line, closing).
class RecordingPrinter : public TextPrinter
{
public:
    struct Job
    {
        PrinterChoice printer;
        QString title;
        QStringList lines;
        bool closed = false; // sent; an unclosed job was thrown away
    };

    QStringList installed{QStringLiteral("Office")}; // what printerNames() answers
    std::optional<QString> failOpen;                 // open() fails with this reason
    int failAtLine = -1;                             // the n-th line (from 0) of a job fails
    bool failClose = false;
    std::function<void()> onOpen; // runs as a job opens: what the window shows while printing

    QStringList printerNames() const override { return installed; }
    Status open(const PrinterChoice& printer, const QString& title,
                std::unique_ptr<PrintJob>& job) override;

    const QList<Job>& jobs() const { return m_jobs; }
    // The lines of the only job sent; empty when none or several were sent.
    QStringList printed() const;

private:
    QList<Job> m_jobs;
};

} // namespace karven::test
