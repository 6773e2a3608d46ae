#pragma once
// A CUPS scheduler of the test's own, with its configuration, spool, logs
// and socket in one folder, and a PDF queue: print tests reach it through
// CUPS_SERVER and never touch the machine's printers. The scheduler dies
// with the test process.
#include <QString>

#include <sys/types.h>

namespace metafile::test {

class PrivateCups {
public:
    explicit PrivateCups(QString folder);
    ~PrivateCups();

    // The test process's scheduler, in a folder of its own under the one its
    // build names in SV_CUPS_DIR. The binary's CUPS clients point at it from before main().
    static PrivateCups& shared();

    // The scheduler's folder, this process's alone while it runs.
    QString folder() const { return folder_; }
    QString socketPath() const;
    // Points this process's CUPS clients at the private scheduler; call
    // before Qt first asks for printers.
    void pointClientsHere() const;

    // Starts the scheduler and adds the queue `QueueName`; false with the
    // reason in error() when it fails.
    bool start();
    void stop();
    // Adds one more PDF queue besides `QueueName`; false with the reason in
    // error() when it fails.
    bool addQueue(const QString& name);
    QString error() const { return error_; }

    // Where the PDF queue writes a job of this process's user, and the file
    // a job of `title` became there (empty while there is none).
    static QString pdfFolder();
    static QString pdfFileOf(const QString& title);
    // Waits until a job of `title` has become a PDF with content; empty when
    // none has within `timeoutMs`.
    static QString waitForPdf(const QString& title, int timeoutMs);
    // Waits until every job of every queue has been processed.
    bool waitForJobs(int timeoutMs) const;

    static const char* const QueueName;

private:
    bool writeConfiguration();
    bool waitForScheduler(int timeoutMs);
    bool runClient(const QString& program, const QStringList& args, QString* output = nullptr) const;

    QString folder_;
    pid_t pid_ = -1;
    QString error_;
};

}  // namespace metafile::test
