// Test doubles of the platform layer.
//
// ScriptedPlatform records every message box and dialog and answers from
// queues the test fills beforehand:
//   platform.answer(Answer::Yes);            // next question (Yes/No, OK/Cancel)
//   platform.answerFile("/tmp/x/PROVA.CHS"); // next file dialog (nullopt = cancel)
//   platform.answerFont(FontChoice{...});    // next font dialog (nullopt = cancel)
// OK-only boxes never consume an answer. A question or dialog that comes
// without a scripted answer fails the test; answers left unused at the end
// fail it too.
#pragma once

#include <QDateTime>
#include <deque>
#include <vector>

#include "platform/platform.h"

namespace ondara::testing {

using platform::Answer;
using platform::FontChoice;

struct PrintedItem {
    double x = 0, y = 0;
    QString text;
    FontChoice font;
};

struct PrintedPage {
    std::vector<PrintedItem> items;
};

struct PrintJob {
    QString name;
    std::vector<PrintedPage> pages;
    bool ended = false;
};

// Keeps each job as pages of positioned text. Metrics are synthetic and
// exact: average width = size / 2 (x 1.1 when bold), line height = size x 1.2.
class RecordingPrinter : public platform::Printer {
public:
    bool beginJob(const QString& documentName, QString* errorText) override;
    void setFont(const QString& name, double size, bool bold, bool italic) override;
    double averageCharWidth() const override;
    double lineHeight() const override;
    double pageWidth() const override { return width; }
    double pageHeight() const override { return height; }
    void drawText(double x, double y, const QString& text) override;
    void newPage() override;
    void endJob() override;
    // An aborted job is dropped from jobs, as nothing of it is printed.
    void abortJob() override;

    // 1-based character column of an item, from the font it was drawn in.
    static int columnOf(const PrintedItem& item);

    std::vector<PrintJob> jobs;
    bool failNextBegin = false;
    // The printable area in points; a test of a report's own paging makes
    // it large enough that no line spills over the bottom.
    double width = 540, height = 770;
    FontChoice font{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
};

class FixedClock : public platform::Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2026, 5, 17), QTime(14, 5, 0)};
};

class ScriptedPlatform : public platform::Platform {
public:
    ~ScriptedPlatform() override;

    platform::Answer message(const platform::MessageRequest& request) override;
    std::optional<QString> fileDialog(const platform::FileDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const QString& title, const FontChoice& initial) override;
    platform::Printer& printer() override { return printerDevice; }
    const platform::Clock& clock() const override { return fixedClock; }
    bool startProgram(const QString& program, const QString& workingFolder) override;
    void setBusy(bool busy) override { busyCalls.push_back(busy); }

    void answer(Answer a) { answers.push_back(a); }
    void answerFile(std::optional<QString> path) { fileAnswers.push_back(std::move(path)); }
    void answerFont(std::optional<FontChoice> f) { fontAnswers.push_back(std::move(f)); }

    QStringList messageTexts() const;
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }
    void clearMessages() { messages.clear(); }

    std::vector<platform::MessageRequest> messages;
    std::vector<platform::FileDialogRequest> fileRequests;
    std::vector<std::pair<QString, FontChoice>> fontRequests;
    std::vector<std::pair<QString, QString>> startedPrograms;
    std::vector<bool> busyCalls;
    bool startSucceeds = true;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;

    RecordingPrinter printerDevice;
    FixedClock fixedClock;
};

}  // namespace ondara::testing
