/*
 * Runs a CUPS scheduler that belongs to one test process. writeConfiguration lays out a fresh
 * folder with a cupsd.conf and a cups-files.conf that root every writable path inside it. start
 * then forks and execs cupsd on those files, polls until lpstat answers on the socket, adds the
 * PDF queue and makes it the default. runClient runs each CUPS command-line tool with CUPS_SERVER
 * set to the socket, and pointClientsHere sets that variable for this process's own CUPS calls.
 * stop ends the child and deletes the folder, and the destructor calls it. The static helpers find
 * the files the cups-pdf driver writes by reading its Out setting.
 */
#include "PrivateCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace metafile::test {

// The queue start creates and then makes the default destination.
const char* const PrivateCups::QueueName = "PDF";

namespace {

// Every queue addQueue creates uses this PPD; pdfFolder reads the driver's output folder from
// CupsPdfConfig.
const char* const PpdFile = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const CupsPdfConfig = "/etc/cups/cups-pdf.conf";

// Truncates any earlier file; false only when the file cannot be opened.
bool writeText(const QString& fileName, const QString& text)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream(&f) << text;
    return true;
}

// Takes the home folder from the password entry of the real user id, falling back to Qt's home
// path when there is no entry.
QString homeFolder()
{
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
}

}  // namespace

// Only stores the folder: nothing is written or started until start().
PrivateCups::PrivateCups(QString folder) : folder_(std::move(folder)) {}

PrivateCups& PrivateCups::shared()
{
    // ctest runs each test of a binary as a process of its own, several at
    // once: each process has a scheduler, socket and spool of its own.
    static PrivateCups scheduler(QString(SV_CUPS_DIR) + "/" + QString::number(getpid()));
    return scheduler;
}

namespace {

// Before main(): the CUPS client reads CUPS_SERVER once, when Qt's print
// support first asks for printers.
const bool clientsPointed = [] {
    // Calling shared() here builds the singleton during static initialisation, with this process's
    // pid in its folder name; it only sets the environment variable and does not start the
    // scheduler.
    PrivateCups::shared().pointClientsHere();
    return true;
}();

}  // namespace

// For the shared instance this runs at static destruction, so the child is ended and the folder
// removed when the test process exits normally.
PrivateCups::~PrivateCups()
{
    stop();
}

QString PrivateCups::socketPath() const
{
    // The same path is cupsd's Listen address, so the scheduler and its clients meet on one
    // socket.
    return folder_ + "/cups.sock";
}

void PrivateCups::pointClientsHere() const
{
    // The final 1 overwrites any CUPS_SERVER the process inherited.
    setenv("CUPS_SERVER", socketPath().toLocal8Bit().constData(), 1);
}

bool PrivateCups::writeConfiguration()
{
    // Any earlier contents are wiped so the scheduler starts with an empty spool, state and log.
    QDir(folder_).removeRecursively();
    QDir dir(folder_);
    // mkpath also creates folder_ itself; spool/tmp serves both RequestRoot and TempDir.
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "ppd"}) {
        if (!dir.mkpath(sub)) {
            error_ = "cannot make " + folder_ + "/" + sub;
            return false;
        }
    }
    // The scheduler listens only on the Unix socket. The Location and default Policy grant every
    // request, and DefaultAuthType None applies, so lpadmin can run without credentials.
    const QString conf = QString(R"(Listen %1
LogLevel warn
WebInterface No
Browsing Off
DefaultAuthType None
JobRetryLimit 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)").arg(socketPath());
    // Writable paths all sit under folder_, while ServerBin and DataDir point at the system
    // installation, where the filters and backends live.
    const QString files = QString(R"(ServerRoot %1
RequestRoot %1/spool
TempDir %1/spool/tmp
CacheDir %1/cache
StateDir %1/state
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
)").arg(folder_);
    // If cupsd.conf cannot be written, cups-files.conf is not attempted.
    if (!writeText(folder_ + "/cupsd.conf", conf) || !writeText(folder_ + "/cups-files.conf", files)) {
        error_ = "cannot write the configuration in " + folder_;
        return false;
    }
    return true;
}

bool PrivateCups::start()
{
    // A second start ends the earlier scheduler and wipes its folder before writeConfiguration
    // recreates it.
    stop();
    if (!writeConfiguration())
        return false;
    // The paths are converted before fork, so between fork and execl the child only uses buffers
    // that already exist.
    const QByteArray conf = (folder_ + "/cupsd.conf").toLocal8Bit();
    const QByteArray files = (folder_ + "/cups-files.conf").toLocal8Bit();
    // Taken before fork so the child can tell whether the parent already died before the death
    // signal was armed.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        error_ = "fork failed";
        return false;
    }
    if (pid_ == 0) {
        // The scheduler must not outlive a test process that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died between fork and prctl, no death signal would ever come; the child
        // then has another parent and quits.
        if (getppid() != parent)
            _exit(1);
        // Puts cupsd in a session of its own, away from the test's process group and terminal.
        setsid();
        // -f keeps cupsd in the foreground, so pid_ is cupsd itself and waitpid sees it end.
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.constData(), "-s", files.constData(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails.
        _exit(127);
    }
    if (!waitForScheduler(20000))
        return false;
    QString output;
    if (!addQueue(QueueName))
        return false;
    // -d makes QueueName the default destination, so a print with no printer named goes to it.
    if (!runClient("lpadmin", {"-d", QueueName}, &output)) {
        error_ = "lpadmin failed: " + output;
        return false;
    }
    return true;
}

bool PrivateCups::addQueue(const QString& name)
{
    QString output;
    // -v cups-pdf:/ routes jobs to the cups-pdf backend, and -E enables the queue and lets it
    // accept jobs.
    if (!runClient("lpadmin", {"-p", name, "-v", "cups-pdf:/", "-E", "-P", PpdFile}, &output)) {
        error_ = "lpadmin failed: " + output;
        return false;
    }
    return true;
}

bool PrivateCups::waitForScheduler(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        int status = 0;
        // With WNOHANG, a return of pid_ means cupsd has already exited, so the error log gives
        // the reason.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            QFile log(folder_ + "/log/error_log");
            log.open(QIODevice::ReadOnly);
            error_ = "cupsd ended at start: " + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QString output;
        // The socket's existence is checked first so lpstat is not started before cupsd binds.
        // Each lpstat may take up to runClient's 20 s, so the loop can run past timeoutMs.
        if (QFile::exists(socketPath()) && runClient("lpstat", {"-r"}, &output) &&
            output.contains("scheduler is running"))
            return true;
        QThread::msleep(100);
    }
    error_ = "cupsd did not answer on " + socketPath();
    return false;
}

void PrivateCups::stop()
{
    // pid_ is -1 when no scheduler was started or it has already been reaped.
    if (pid_ <= 0)
        return;
    // SIGTERM first, then polling for up to 100 × 50 ms = 5 s; after that SIGKILL and a blocking
    // wait, so no zombie is left.
    kill(pid_, SIGTERM);
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
        if (!ended)
            QThread::msleep(50);
    }
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    // The folder is this process's alone.
    QDir(folder_).removeRecursively();
}

bool PrivateCups::runClient(const QString& program, const QStringList& args, QString* output) const
{
    QProcess p;
    // The child's own CUPS_SERVER points at this scheduler even if pointClientsHere was never
    // called.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", socketPath());
    p.setProcessEnvironment(env);
    // Merged channels let output carry the tool's error messages for error_.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(20000);
    if (output != nullptr)
        *output = QString::fromLocal8Bit(p.readAll());
    // Success needs a finish within 20 s, a normal exit and exit code 0; a program that cannot
    // start gives false.
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PrivateCups::waitForJobs(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QString output;
        // Every queue's jobs: a test may print on another queue than QueueName.
        if (runClient("lpstat", {"-o"}, &output) && output.trimmed().isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

// The queue's driver writes to the folder its configuration names
// (${HOME} standing for the user's home), by default ~/PDF.
QString PrivateCups::pdfFolder()
{
    QString out = "${HOME}/PDF";
    QFile conf(CupsPdfConfig);
    if (conf.open(QIODevice::ReadOnly)) {
        // MultilineOption makes ^ and $ match per line, so the first uncommented "Out <folder>"
        // line wins; "#Out …" does not match because # is not whitespace.
        static const QRegularExpression line("^\\s*Out\\s+(\\S+)\\s*$", QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = line.match(QString::fromLocal8Bit(conf.readAll()));
        if (m.hasMatch())
            out = m.captured(1);
    }
    // For example "${HOME}/PDF" becomes "<home>/PDF".
    return out.replace("${HOME}", homeFolder());
}

// The driver names the file after the job's title, adding a suffix of its
// own for jobs that arrive as PDF.
QString PrivateCups::pdfFileOf(const QString& title)
{
    const QDir folder(pdfFolder());
    // Matches files starting with the title; QDir::Time sorts newest first, so front() is the
    // latest job's file.
    const QStringList found = folder.entryList({title + "*.pdf"}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QString() : folder.filePath(found.front());
}

QString PrivateCups::waitForPdf(const QString& title, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const QString pdf = pdfFileOf(title);
        // A file that exists but is still empty keeps the wait going.
        if (!pdf.isEmpty() && QFile(pdf).size() > 0)
            return pdf;
        QThread::msleep(200);
    }
    return {};
}

}  // namespace metafile::test
