/*
 * Each dialog method first records a Call with its arguments, then takes its answer from the front
 * of that kind's queue. When the queue is empty it falls back to the cancel answer. The four file
 * dialogs share one queue through NextFileName. Progress boxes skip the call record and add every
 * step to one total kept by the service.
 */
#include "gui/ScriptedDialogs.h"

#include <stdexcept>

#include <QPrinter>
#include <QStringList>

namespace gui {
namespace {

// Moves the front element out and pops it, so each queued answer is used once. An empty queue
// gives nullopt, which each caller maps to its cancel answer.
template <typename T>
std::optional<T> TakeFirst(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

// Answers Cancel at a given report, or never (cancelAt 0).
class ScriptedProgressBox : public ProgressBox {
public:
    // steps_ refers to the service's counter, so the service must outlive every box it handed out.
    ScriptedProgressBox(int cancelAt, int& steps) : cancelAt_(cancelAt), steps_(steps) {}
    bool Step(int) override
    {
        ++steps_;
        ++mySteps_;
        // With cancelAt 3, the first two Step calls return true and the third returns false. Every
        // call counts into both totals, the cancelling one too.
        return cancelAt_ == 0 || mySteps_ < cancelAt_;
    }

private:
    int cancelAt_;
    int& steps_;
    int mySteps_ = 0;
};

}  // namespace

void ScriptedDialogs::QueueConfirm(bool ok) { confirms_.push_back(ok); }
void ScriptedDialogs::QueueInput(const QString& text) { inputs_.push_back({true, text}); }
void ScriptedDialogs::QueueInputCancel() { inputs_.push_back({false, QString()}); }
void ScriptedDialogs::QueueFileName(const QString& fileName) { fileNames_.push_back(fileName); }
void ScriptedDialogs::QueuePrint(bool ok, const QString& pdfFile, std::function<void(QPrinter&)> userChanges)
{
    prints_.push_back({ok, pdfFile, std::move(userChanges)});
}
void ScriptedDialogs::QueueColor(const QColor& color) { colors_.push_back(color); }
void ScriptedDialogs::QueueColorCancel() { colors_.push_back(std::nullopt); }
void ScriptedDialogs::QueueProgressCancel(int step) { progressCancels_.push_back(step); }

const ScriptedDialogs::Call& ScriptedDialogs::Last() const
{
    if (calls_.empty())
        throw std::out_of_range("no dialog was shown");
    return calls_.back();
}

QStringList ScriptedDialogs::Texts(Kind kind) const
{
    QStringList texts;
    for (const Call& call : calls_)
        if (call.kind == kind)
            texts << call.text;
    return texts;
}

ScriptedDialogs::Call& ScriptedDialogs::Record(Kind kind, const QString& title, const QString& text)
{
    // Fields the dialog kind does not use stay empty, and orientation stays Portrait, so a test
    // comparing them sees defaults.
    calls_.push_back(Call{kind, title, text, {}, {}, {}, {}, {}, {}, {}, QPageLayout::Portrait});
    // The reference stays valid only until the next Record, because push_back can move the
    // vector's elements; callers therefore fill it at once.
    return calls_.back();
}

QString ScriptedDialogs::NextFileName()
{
    if (fileNames_.empty())
        return QString();
    const QString name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

void ScriptedDialogs::Error(const QString& text) { Record(Kind::Error, QStringLiteral("Error"), text); }

void ScriptedDialogs::Warning(const QString& text) { Record(Kind::Warning, QStringLiteral("Warning"), text); }

void ScriptedDialogs::Information(const QString& text)
{
    Record(Kind::Information, QStringLiteral("Information"), text);
}

void ScriptedDialogs::Address(const QString& text, const QString& address)
{
    Record(Kind::Address, QStringLiteral("Information"), text).address = address;
}

bool ScriptedDialogs::Confirm(const QString& text)
{
    Record(Kind::Confirm, QStringLiteral("Confirm"), text);
    return TakeFirst(confirms_).value_or(false);
}

QString ScriptedDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    Record(Kind::InputBox, caption, prompt).defaultText = defaultText;
    const std::optional<InputAnswer> answer = TakeFirst(inputs_);
    // A queued cancel and an empty queue both return the default text, as the real input box does
    // on Cancel.
    if (!answer || !answer->ok)
        return defaultText;
    return answer->text;
}

QString ScriptedDialogs::SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                                      const QString& initialName)
{
    Call& call = Record(Kind::SaveFileName, title, QString());
    call.filter = filter;
    call.defaultSuffix = defaultSuffix;
    call.initialName = initialName;
    return NextFileName();
}

QString ScriptedDialogs::OpenFileName(const QString& title, const QString& filter)
{
    Record(Kind::OpenFileName, title, QString()).filter = filter;
    return NextFileName();
}

QString ScriptedDialogs::OpenPictureFileName(const QString& title, const QString& filter)
{
    Record(Kind::OpenPictureFileName, title, QString()).filter = filter;
    return NextFileName();
}

QString ScriptedDialogs::SavePictureFileName(const QString& title, const QString& filter,
                                             const QString& defaultSuffix)
{
    Call& call = Record(Kind::SavePictureFileName, title, QString());
    call.filter = filter;
    call.defaultSuffix = defaultSuffix;
    return NextFileName();
}

bool ScriptedDialogs::Print(QPrinter& printer)
{
    Call& call = Record(Kind::Print, QStringLiteral("Print"), QString());
    // The name and orientation are noted before userChanges runs, so the call shows the printer as
    // the dialog opened it.
    call.printerName = printer.printerName();
    call.orientation = printer.pageLayout().orientation();
    const std::optional<PrintAnswer> answer = TakeFirst(prints_);
    // userChanges runs before the ok check, so a cancelled answer still leaves its changes on the
    // printer.
    if (answer && answer->userChanges)
        answer->userChanges(printer);
    if (!answer || !answer->ok)
        return false;
    if (!answer->pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer->pdfFile);
    }
    return true;
}

std::optional<QColor> ScriptedDialogs::ChooseColor(const QColor& initial)
{
    Record(Kind::ChooseColor, QString(), QString()).initialColor = initial;
    // The queue holds optionals so that a queued cancel (nullopt) differs from an empty queue,
    // although both end as no colour.
    const std::optional<std::optional<QColor>> answer = TakeFirst(colors_);
    if (!answer)
        return std::nullopt;
    return *answer;
}

ScriptedDialogsScope::ScriptedDialogsScope()
{
    // The raw pointer is taken before ownership moves into SetDialogs, so the scope can still hand
    // it out.
    auto scripted = std::make_unique<ScriptedDialogs>();
    scripted_ = scripted.get();
    previous_ = SetDialogs(std::move(scripted));
}

ScriptedDialogsScope::~ScriptedDialogsScope()
{
    // The returned scripted service is discarded here and destroyed, so pointers taken through
    // operator-> must not be used after the scope ends.
    SetDialogs(std::move(previous_));
}

std::unique_ptr<ProgressBox> ScriptedDialogs::Progress(const QString& text, int)
{
    progressTexts_.append(text);
    // Each box takes the next queued cancel step, or 0 for never, and adds its reports to
    // progressSteps_, which all boxes share.
    return std::make_unique<ScriptedProgressBox>(TakeFirst(progressCancels_).value_or(0), progressSteps_);
}

}  // namespace gui
