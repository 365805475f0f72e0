/*
 * Opening a job appends a record to the printer's list, and the handle given to the caller writes
 * its lines and closed flag back into that record. The printer must outlive the handle, which
 * holds references to it. The failure settings are read at each call, so a test can change them
 * while a job is open.
 */
#include "recordingprinter.h"

namespace karven::test {

namespace {

class RecordedJob final : public PrintJob
{
public:
    RecordedJob(RecordingPrinter& printer, QList<RecordingPrinter::Job>& jobs, qsizetype index)
        : m_printer(printer), m_jobs(jobs), m_index(index)
    {
    }

    Status writeLine(const QString& line) override
    {
        RecordingPrinter::Job& job = m_jobs[m_index];
        // The count so far is the number, from 0, of the line about to be written: with failAtLine
        // 2, two lines are kept and the third fails. A failed line is not stored, so trying again
        // fails too.
        if (job.lines.size() == m_printer.failAtLine)
            return Status::failure(QStringLiteral("The printer is out of paper"));
        job.lines.append(line);
        return Status::success();
    }

    Status close() override
    {
        if (m_printer.failClose)
            return Status::failure(QStringLiteral("The printer went away"));
        m_jobs[m_index].closed = true;
        return Status::success();
    }

private:
    RecordingPrinter& m_printer;
    QList<RecordingPrinter::Job>& m_jobs;
    qsizetype m_index;
};

} // namespace

Status RecordingPrinter::open(const PrinterChoice& printer, const QString& title,
                              std::unique_ptr<PrintJob>& job)
{
    job.reset();
    if (onOpen)
        onOpen();
    if (failOpen)
        return Status::failure(*failOpen);
    m_jobs.append(Job{printer, title, {}, false});
    // An index stays valid when a later open() makes the list reallocate; a reference to the
    // record would not.
    job = std::make_unique<RecordedJob>(*this, m_jobs, m_jobs.size() - 1);
    return Status::success();
}

QStringList RecordingPrinter::printed() const
{
    QStringList lines;
    int sent = 0;
    for (const Job& job : m_jobs) {
        if (job.closed) {
            lines = job.lines;
            ++sent;
        }
    }
    return sent == 1 ? lines : QStringList();
}

} // namespace karven::test
